/*
 * Draws samples of the kit's widgets and glyphs and returns them as PNG items, ready to be laid
 * out like pictures from a bundle. Each widget entry pairs a label with a drawing, which gets a
 * fresh canvas of one common size; small widgets share a canvas through the draw functions below,
 * larger ones have it to themselves. The glyphs come from a table of names and shapes and are
 * rendered by glyphPicture instead. Widgets come first, then glyphs, both in the order of their
 * tables.
 */
#include "pack/specimen.h"

#include "kit/kit.h"

namespace content {
namespace {

// Makes the label and the function from one word, so they cannot drift apart: NAMED(gold) becomes
// {"gold", goldGlyph}. The pair's type is spelled out because the array deduces its element type
// from the entries, which must all agree.
#define NAMED(name) \
    std::pair<const char*, Glyph> { #name, name##Glyph }
constexpr std::array kGlyphs = {
    NAMED(gold),         NAMED(pop),        NAMED(note),       NAMED(heart),   NAMED(star),      NAMED(exp),
    NAMED(fame),         NAMED(crown),      NAMED(trophy),     NAMED(medal),   NAMED(gift),      NAMED(rose),
    NAMED(ticket),       NAMED(coupon),     NAMED(pouch),      NAMED(chest),   NAMED(capsule),   NAMED(cards),
    NAMED(flame),        NAMED(bolt),       NAMED(sparkle),    NAMED(clover),  NAMED(flag),      NAMED(headphones),
    NAMED(glass),        NAMED(bottle),     NAMED(shoe),       NAMED(dancer),  NAMED(disc),      NAMED(mirrorBall),
    NAMED(speaker),      NAMED(microphone), NAMED(musicBox),   NAMED(stage),   NAMED(popper),    NAMED(balloon),
    NAMED(chair),        NAMED(table),      NAMED(plant),      NAMED(bulb),    NAMED(tile),      NAMED(wall),
    NAMED(door),         NAMED(expand),     NAMED(shop),       NAMED(home),    NAMED(tower),     NAMED(moon),
    NAMED(sun),          NAMED(palm),       NAMED(planet),     NAMED(person),  NAMED(friends),   NAMED(addFriend),
    NAMED(female),       NAMED(male),       NAMED(smile),      NAMED(sad),     NAMED(angry),     NAMED(sleep),
    NAMED(thumb),        NAMED(hand),       NAMED(lips),       NAMED(bowTie),  NAMED(shirt),     NAMED(mail),
    NAMED(chat),         NAMED(book),       NAMED(megaphone),  NAMED(bell),    NAMED(siren),     NAMED(camera),
    NAMED(photo),        NAMED(arrowLeft),  NAMED(arrowRight), NAMED(arrowUp), NAMED(arrowDown), NAMED(chevronLeft),
    NAMED(chevronRight), NAMED(check),      NAMED(cross),      NAMED(plus),    NAMED(minus),     NAMED(menu),
    NAMED(play),         NAMED(pause),      NAMED(stop),       NAMED(info),    NAMED(question),  NAMED(alert),
    NAMED(lock),         NAMED(unlock),     NAMED(rotate),     NAMED(refresh), NAMED(back),      NAMED(fastForward),
    NAMED(swap),         NAMED(ban),        NAMED(power),      NAMED(key),     NAMED(clock),     NAMED(stopwatch),
    NAMED(hourglass),    NAMED(calendar),   NAMED(gear),       NAMED(search),  NAMED(hammer),    NAMED(pencil),
    NAMED(roller),       NAMED(trash),      NAMED(crate),      NAMED(save),    NAMED(quest),     NAMED(chart),
    NAMED(target),       NAMED(globe),      NAMED(gamepad),    NAMED(sound),   NAMED(mute)};
#undef NAMED

// Leaves a margin of 15 on all sides: the middle is (155, 110), and kitSpecimens doubles it to a
// canvas of 310x220. Changing this rectangle therefore resizes the canvas too, but not the fixed
// points in drawRoundControls.
constexpr Rect kArea{15, 15, 280, 190};
constexpr Point kMiddle = kArea.center();

constexpr Rect row(int index) { return kArea.cell(0, 1, index, 3).inset(4); }

void drawButtons(Canvas& canvas) {
    constexpr std::array kColors = {kConfirmColor, kCancelColor, kActionColor, kDisabledColor, kBlue, kViolet};
    // Fills two columns and three rows from left to right: i = 3 lands in column 1, row 1. The
    // count must stay equal to the number of colours.
    for (int i = 0; i < 6; ++i) button(canvas, kArea.cell(i % 2, 2, i / 2, 3).inset(3), kColors[i], "확인");
}

void drawRoundControls(Canvas& canvas) {
    roundButton(canvas, {55, 60}, 38, kBlue, gearGlyph);
    closeButton(canvas, {150, 60});
    // This one takes a box rather than a centre. Its middle, (200 + 50, 10 + 50) = (250, 60),
    // lines up with the centres of its neighbours.
    menuIcon(canvas, {200, 10, 100, 100}, shopGlyph, "상점");
    checkbox(canvas, {55, 160});
    badge(canvas, {150, 160}, 20, kRed, "N");
    burstBadge(canvas, {250, 160}, 46, kRed, "SALE");
}

void drawInsets(Canvas& canvas) {
    canvas.fill(kCream);
    well(canvas, row(0));
    darkWell(canvas, row(1));
    gaugeTrack(canvas, row(2).inset(0, 14));
    // Inset by 3 more than the track on each axis, so that the track shows around the fill, and
    // cut to a width of 170 so that the gauge looks partly full.
    gaugeFill(canvas, row(2).inset(3, 17).leftPart(170), kLime);
}

void drawLabels(Canvas& canvas) {
    titleBar(canvas, row(0), "파티 목록");
    ribbon(canvas, row(1), kRed, "오늘의 선물");
    tab(canvas, row(2).cell(0, 3).inset(2), "친구", true);
    tab(canvas, row(2).cell(1, 3).inset(2), "이웃", false);
    tag(canvas, row(2).cell(2, 3).inset(4, 12), kOrange, "HOT");
}

void drawLetters(Canvas& canvas) {
    canvas.fill(kNight);
    headline(canvas, "LEVEL UP", row(0).center(), 50);
    neonText(canvas, "파티 타임", row(1).center(), 46);
    canvas.drawCentered(digitStrip(22, 32), row(2).center());
}

void drawLights(Canvas& canvas) {
    // The backdrop covers the whole canvas and has to come first, or it would hide the lights.
    nightBackdrop(canvas, canvas.bounds());
    rays(canvas, kMiddle, 110, kYellow);
    sparkles(canvas, kArea, 10, 16);
    confetti(canvas, kArea, 24);
}

}  // namespace

std::vector<Item> kitSpecimens() {
    const std::vector<std::pair<const char*, Drawing>> widgets = {
        {"panel", [](Canvas& canvas) { panel(canvas, kArea, "알림"); }},
        {"nightPanel", [](Canvas& canvas) { nightPanel(canvas, kArea); }},
        {"card", [](Canvas& canvas) { card(canvas, kArea, kPink, 44); }},
        {"bubble", [](Canvas& canvas) { bubble(canvas, kArea.topPart(150), kArea.at(0.4, 1)); }},
        {"stamp", [](Canvas& canvas) { stamp(canvas, kMiddle, 80, kRed, "완료"); }},
        {"button", drawButtons},
        {"roundButton closeButton menuIcon checkbox badge burstBadge", drawRoundControls},
        {"well darkWell gaugeTrack gaugeFill", drawInsets},
        {"titleBar ribbon tab tag", drawLabels},
        {"headline neonText digitStrip", drawLetters},
        {"nightBackdrop rays sparkles confetti", drawLights},
        {"clubScene", [](Canvas& canvas) { clubScene(canvas, canvas.bounds()); }},
    };
    std::vector<Item> items;
    for (const auto& [name, draw] : widgets) {
        Canvas canvas(2 * kMiddle.x, 2 * kMiddle.y);
        draw(canvas);
        // Only name and bytes are set. That is enough for findPictures, which returns these items
        // before it matches or sorts, so the order here is the order on the sheet.
        items.push_back({.name = name, .bytes = canvas.png()});
    }
    for (const auto& [name, shape] : kGlyphs) items.push_back({.name = name, .bytes = glyphPicture(shape, 96).png()});
    return items;
}

}  // namespace content
