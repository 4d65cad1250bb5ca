/*
 * Shows gains in three ways: numbers that float up, icons that burst out and fly to their
 * counters, and the swelling of a counter when an icon arrives. The set functions only fill a free
 * slot of a pool; the draw functions advance the ticks, draw, and free the slot again. An icon
 * that lands in fly starts a bump in xBonusEff, and drawDropIcon shows it in the same frame, after
 * the icons that are still in the air.
 */
#include "club/effects/rewards.h"

#include "club/effects/particles.h"
#include "club/effects/pool.h"
#include "club/world_map.h"
#include "runtime/text.h"

namespace {

// Of a floating number, in pixels by tick.
constexpr std::array kRises{0,  20, 30, 37, 43, 48, 53, 57, 60, 63, 66, 69, 71, 73, 75, 77, 78, 80,
                            81, 82, 84, 85, 85, 86, 87, 88, 88, 89, 89, 90, 90, 90, 90, 90, 91};
constexpr int kLastRiseTick = countOf(kRises) - 1;

constexpr std::array kBumpPercents{100, 140, 159, 171, 180, 186, 190, 193, 195, 196};
constexpr int kBumpSparks = 15;
constexpr int kTrailPercent = 30;  // the chance, each tick, that a flying icon leaves a sparkle

// How each of a drop's icons is thrown out and bounces, by tick. They lie still until the burst is over.
constexpr std::array<std::array<Point, 32>, 3> kBurstArcs{{
    {{{0, 0},    {1, -2},   {6, -7},   {14, -13}, {26, -21}, {38, -23}, {58, -23}, {78, -19},
      {92, -14}, {109, -3}, {122, 6},  {135, 20}, {146, 33}, {157, 54}, {162, 66}, {166, 76},
      {169, 82}, {170, 84}, {170, 84}, {170, 84}, {173, 84}, {180, 83}, {185, 85}, {188, 88},
      {192, 92}, {194, 95}, {194, 96}, {195, 96}, {195, 96}, {195, 96}, {195, 96}, {195, 96}}},
    {{{0, 0},     {0, -1},     {0, -6},    {-4, -22},  {-10, -34}, {-18, -45}, {-24, -51}, {-30, -56},
      {-37, -60}, {-44, -62},  {-51, -62}, {-61, -59}, {-67, -55}, {-73, -51}, {-81, -44}, {-87, -37},
      {-94, -26}, {-100, -14}, {-110, 7},  {-116, 24}, {-123, 43}, {-127, 57}, {-129, 65}, {-130, 66},
      {-131, 65}, {-135, 60},  {-140, 56}, {-142, 56}, {-144, 62}, {-150, 71}, {-152, 74}, {-153, 74}}},
    {{{0, 0},    {0, 0},    {0, 0},    {0, 0},    {3, -3},   {13, -8},  {21, -12}, {33, -15},
      {43, -17}, {51, -17}, {60, -15}, {65, -13}, {75, -7},  {80, -3},  {85, 1},   {88, 4},
      {91, 9},   {94, 14},  {95, 17},  {97, 21},  {98, 23},  {99, 23},  {100, 23}, {103, 22},
      {105, 22}, {107, 23}, {108, 25}, {110, 28}, {110, 28}, {111, 29}, {111, 29}, {111, 29}}},
}};
constexpr int kBurstTicks = 46;
constexpr int kTakeOffSpeed = 2;

// Which of the given icons takes each arc.
constexpr std::array<std::array<int, 3>, 3> kArcOrders{{{0, 1, 2}, {0, 2, 1}, {2, 0, 1}}};

void drawFloatingValue(const FloatingNumber& number, int y) {
    const auto write = [&](Anchor anchor, int size, Color color, Color outline) {
        gDrawStringBold(number.at.x, y, format("%+d", number.value), anchor, size, color, outline);
    };
    switch (number.kind) {
        case Icon::Gold: return write(Anchor::Left, 24, kWhite, {107, 89, 5});
        case Icon::Beat: return write(Anchor::Left, 24, kWhite, {39, 107, 5});
        case Icon::Pop:
        case Icon::Heart:
        case Icon::Exp:
        case Icon::Intimacy: return write(Anchor::Left, 24, kWhite, {107, 5, 5});
        case Icon::PartyScore: return write(Anchor::Center, 30, {144, 255, 0}, {55, 96, 1});
        default: return;
    }
}

// In a friend's club only intimacy has a counter.
bool counterHidden(Icon kind) { return xWorldMap.visiting && kind != Icon::Intimacy; }

// A hidden counter still has a goal, (lcdW, 0), so icons in a friend's club fly off to that
// corner. They start a bump there as well, which drawBumps counts down without drawing it.
Point counterOf(Icon kind) {
    if (counterHidden(kind)) return {lcdW, 0};
    switch (kind) {
        case Icon::Gold: return {lcdW - 237, 30};
        case Icon::Beat: return {cx + 2, 30};
        case Icon::Heart: return {743, 30};
        case Icon::Exp: return {160, 38};
        case Icon::PartyScore: return {50, 60};
        case Icon::Intimacy: return {150, 90};
        default: return {0, 0};
    }
}

void fly(const XDROPICON& drop, XDROPICON::Place& icon) {
    const Point from{drop.at.x + icon.offset.x, drop.at.y + icon.offset.y};
    const Point goal = counterOf(icon.drop.kind);
    if (ranDom(0, 100) < kTrailPercent) makeBlinkEff(from, Twinkle::Falling);
    // Landing is checked before the step, so an icon this close vanishes where it is and makes no
    // last step. The new bump replaces one still running for the same kind, which starts the
    // swelling again from tick 0.
    if (getRadiusSpeed(from.x, from.y, goal.x, goal.y) < drop.speed) {
        icon.active = false;
        if (CounterBump* bump = elementAt(xBonusEff.bumps, toInt(icon.drop.kind))) *bump = {.active = true};
        return;
    }
    const Point step = stepToward(from, goal, drop.speed);
    icon.offset = {icon.offset.x + step.x, icon.offset.y + step.y};
}

// Ticks 0 to 46 set the offsets from the arcs; the flight then starts from the last of these
// offsets, since fly only adds to them.
void prcDrop(XDROPICON& drop) {
    if (drop.ticks <= kBurstTicks) {
        for (int i = 0; i < countOf(drop.places); ++i) drop.places[i].offset = curveAt(kBurstArcs[i], drop.ticks);
        ++drop.ticks;
        return;
    }
    // Grows by half each tick, in whole numbers: from 2 to 3, 4, 6, 9, 13 and so on. The first
    // tick of flight thus already goes at 3.
    drop.speed = drop.speed * 3 / 2;
    for (XDROPICON::Place& icon : drop.places) {
        if (icon.active) fly(drop, icon);
    }
    // The slot is freed when the last icon has landed. A drop made from an empty list has no
    // active icon and ends here on its first tick after the burst.
    drop.active = std::ranges::any_of(drop.places, &XDROPICON::Place::active);
}

void drawBump(Icon kind, int ticks) {
    const Point at = counterOf(kind);
    const bool currency = kind == Icon::Gold || kind == Icon::Beat || kind == Icon::Heart;
    if (ticks == 0) makeFire({at.x, currency ? 40 : at.y}, kBumpSparks);

    // An icon of a fixed size ignores the drawing scale, so the two are multiplied here.
    constexpr int kIconPercent = 60;
    // Over ticks 0 to 9 the icon fades from full to a tenth, while its scale grows from 100 * 60 /
    // 100 = 60 to 196 * 60 / 100 = 117. The index into kBumpPercents is not checked here:
    // drawBumps ends a bump before its ticks leave the table.
    ScopedAlpha alpha(255 * (100 - 10 * ticks) / 100);
    ScopedScale scale(kBumpPercents[ticks] * kIconPercent / 100);
    drawIcon(at.x, at.y, kind, IconSize::Full);
}

void drawBumps() {
    for (int kind = 0; kind < countOf(xBonusEff.bumps); ++kind) {
        CounterBump& bump = xBonusEff.bumps[kind];
        if (!bump.active) continue;
        if (!counterHidden(iconOf(kind))) drawBump(iconOf(kind), bump.ticks);
        bump.ticks += xGame.ticks;
        bump.active = inRange(bump.ticks, kBumpPercents);
    }
}

}  // namespace

void setBonus(Point at, Icon kind, int value) {
    if (FloatingNumber* number = freeSlotOf(xBonusEff.numbers)) *number = {true, at, 0, kind, value};
}

void drawBonusEff() {
    for (FloatingNumber& number : xBonusEff.numbers) {
        if (!number.active) continue;
        const int y = number.at.y - curveAt(kRises, number.ticks);
        // Full strength up to tick 25, then a tenth less each tick: 9 tenths at tick 26, 1 at tick
        // 34. The lower bound matters when a frame of several ticks steps past the end, such as
        // from 33 to 36, as the number is then drawn once more.
        const int tenths = std::clamp(kLastRiseTick + 1 - number.ticks, 1, 10);
        ScopedAlpha alpha(255 * tenths / 10);
        // The icon ends at the x where the value begins, so the two stand side by side. A party
        // score is centered there instead and has no icon.
        if (number.kind != Icon::PartyScore) drawIcon(number.at.x, y, number.kind, IconSize::Small, Anchor::Right);
        drawFloatingValue(number, y);
        number.active = number.ticks < kLastRiseTick;
        number.ticks += xGame.ticks;
    }
}

void setDropIcon(Point at, std::initializer_list<Drop> drops) {
    XDROPICON* slot = freeSlotOf(xDropIcon);
    if (!slot) return;
    *slot = {.active = true, .at = at, .speed = kTakeOffSpeed};
    const std::span<const Drop> given(drops);
    const auto& order = randomElement(kArcOrders);
    for (int i = 0; i < countOf(order); ++i) {
        // With fewer than three drops some places stay empty: one drop in the order {2, 0, 1}
        // takes only the second arc. A fourth drop would be ignored, as the orders hold just 0 to
        // 2.
        if (const Drop* drop = elementAt(given, order[i])) slot->places[i] = {.active = true, .drop = *drop};
    }
}

void drawDropIcon() {
    for (XDROPICON& drop : xDropIcon) {
        runTicks(drop, prcDrop);
        // No check of drop.active is needed, because a slot that is not in use has no active place
        // either.
        for (const auto& [active, icon, offset] : drop.places) {
            if (active) drawIcon(drop.at.x + offset.x, drop.at.y + offset.y, icon.kind, IconSize::Small);
        }
    }
    drawBumps();
}

int flyingAmount(Icon kind) {
    int sum = 0;
    for (const XDROPICON& drop : xDropIcon) {
        for (const XDROPICON::Place& icon : drop.places) {
            // An icon counts from setDropIcon until it lands, so also during the burst.
            if (icon.active && icon.drop.kind == kind) sum = saturatedSum(sum, icon.drop.amount);
        }
    }
    return sum;
}
