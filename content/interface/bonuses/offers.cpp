// The hot deal, the subscription and the advertisements for packages.
#include "base/text.h"
#include "interface/bonuses/posters.h"
#include "tables/table.h"

namespace content {
namespace {

void drawHotDeal(Canvas& canvas) {
    poster(canvas, {-400, -310, 800, 610}, kRed);
    closeButton(canvas, {358, -268});
    headline(canvas, "오늘의 핫딜", {0, -236}, 70, kOrange);
    sticker(canvas, flameGlyph, {-240, -240}, 92);
    sticker(canvas, stopwatchGlyph, {240, -240}, 84);
    ribbon(canvas, Rect::around({0, -136}, 640, 70), kRed);

    // The dark panels hold only fixed labels and decoration. No goods, price or number in stock is
    // painted here.
    nightPanel(canvas, {-360, -96, 312, 266}, kOrange);
    text(canvas, "남은 수량", {-312, -68}, {.size = 16, .paint = kLavender});
    divider(canvas, {-340, -42}, {-68, -42}, kViolet);
    rays(canvas, {-204, 40}, 84, kGold.alpha(0.7));
    nightPanel(canvas, {136, -58, 226, 170}, kViolet);
    text(canvas, "정가", {224, -36}, {.size = 16, .paint = kLavender});
    button(canvas, {-120, 202, 240, 76}, kActionColor, "구매하기");
}

// The two tilted pieces go first so that the upright one covers their inner edges. All offsets
// grow with the size: at 116 the side pieces are about 49 to the left and right, 19 lower and 70
// big.
void drawPopPile(Canvas& canvas, Point at, double size) {
    rays(canvas, at, size, kCyan.alpha(0.7));
    glyph(canvas, popGlyph, at + Point{-0.42, 0.16} * size, size * 0.6, {}, -18);
    glyph(canvas, popGlyph, at + Point{0.42, 0.16} * size, size * 0.6, {}, 18);
    glyph(canvas, popGlyph, at, size);
}

void drawSubscriptionOffer(Canvas& canvas) {
    poster(canvas, {-460, -338, 920, 686}, kViolet);
    closeButton(canvas, {380, -292});
    headline(canvas, "매일매일 팝!", {0, -262}, 72, kCyan);

    // Both steps share this layout around their middle x. At -210 and 210 the panels of 320 leave
    // 100 pixels between them, where the plus sign goes.
    const auto step = [&](double x, std::string_view when, std::string_view amount, double size, Color color) {
        nightPanel(canvas, {x - 160, -120, 320, 256}, color);
        ribbon(canvas, Rect::around({x, -118}, 290, 50), color.darker(0.1), when);
        drawPopPile(canvas, {x, -14}, size);
        headline(canvas, amount, {x, 88}, 50);
    };
    step(-210, "구매 즉시", "60 팝", 116, kPink);
    step(210, "다음 날부터 매일", "10 팝", 84, kBlue);
    glyph(canvas, plusGlyph, {0, 10}, 60, kGold);

    headline(canvas, "5,500원", {0, 180}, 44, kYellow);
    button(canvas, {220, 210, 120, 40}, kBlue, "청약철회");
}

// The game prints the amount twice, and the days that are left.
void drawSubscriptionReward(Canvas& canvas) {
    poster(canvas, {-300, -240, 600, 520}, kViolet);
    headline(canvas, "팝이 도착했어요!", {0, -172}, 54, kCyan);
    drawPopPile(canvas, {-70, -36}, 116);
    caption(canvas, "x", {46, 9}, 38);
    // The words are set in pairs that end and begin at fixed points, whatever their width. Here
    // -42 and 18 leave 60 pixels for the amount; below, 110 and 148 leave 38 for the days.
    text(canvas, "오늘의 팝", {-42, 64}, {.size = 26, .align = Align::Right});
    text(canvas, "개를 받았어요", {18, 64}, {.size = 26, .align = Align::Left});
    text(canvas, "남은 기간", {110, 99}, {.size = 18, .paint = kLavender, .align = Align::Right});
    text(canvas, "일", {148, 99}, {.size = 18, .paint = kLavender, .align = Align::Left});
    button(canvas, Rect::around({0, 210}, 280, 76), kConfirmColor);
}

// Tells how a reward of the table looks in an advertisement. If counted is true, the reward's
// second word is shown after the name as the amount; otherwise that word is never read and may be
// absent.
struct Goods {
    std::string_view word;  // of package_contents.txt
    Glyph icon;
    const char* name;
    bool counted;
};

// The first word of a reward is looked up here, so a new kind of reward needs an entry before a
// package with it can be advertised.
constexpr Goods kGoods[] = {
    {"gold", goldGlyph, "골드", true},
    {"pop", popGlyph, "팝", true},
    {"notes", noteGlyph, "음표", true},
    {"hearts", heartGlyph, "하트", true},
    {"roses", roseGlyph, "장미", true},
    {"ticket", ticketGlyph, "뽑기권", false},
    {"item", mirrorBallGlyph, "인테리어 소품", false},
};

void drawContents(Canvas& canvas, int package, Rect area) {
    constexpr double kLineHeight = 46;
    // Glyphs and texts are placed by their middle, so the first line sits half a line below the
    // top. The 184 that drawPackageCard gives is enough for four lines; the height is not checked
    // here.
    double y = area.y + kLineHeight / 2;
    for (const Row& row : readTable("package_contents")) {
        // Lines appear in the order of the table's rows.
        if (row.number("package") != package) continue;
        const std::vector<std::string> reward = row.words("reward");
        const Goods* goods = std::ranges::find(kGoods, reward.at(0), &Goods::word);
        // For an unknown word the search gives the end of the list, which must not be read, so
        // this check has to come before the first use of goods.
        row.require(goods != std::end(kGoods), "an advertisement cannot show this reward");
        glyph(canvas, goods->icon, {area.x + 20, y}, 40);
        // The inner brackets make a string first, since two plain character pointers cannot be
        // added. A gold reward with the amount 500 becomes "골드 500".
        text(canvas, goods->counted ? goods->name + (" " + reward.at(1)) : goods->name, {area.x + 50, y},
             {.size = 25, .align = Align::Left, .maxWidth = area.w - 50});
        y += kLineHeight;
    }
}

// The x is the card's middle. The name, price and currency come from the packages table, the list
// of rewards from drawContents.
void drawPackageCard(Canvas& canvas, int package, double x, double width, Color color) {
    const Row row = readTable("packages").at(package);
    const Rect area{x - width / 2, -170, width, 430};
    nightPanel(canvas, area, color);
    ribbon(canvas, Rect::around({x, area.y + 4}, width, 54), color.darker(0.15), row.text("name"));
    rays(canvas, {x, -80}, 72, color);
    sticker(canvas, giftGlyph, {x, -80}, 104, color);
    // Narrow cards shrink the list: a width of 182 leaves 158 for it, while a width of 320 is held
    // to 210.
    drawContents(canvas, package, Rect::around({x, 70}, std::min(width - 24, 210.0), 184));

    // A price in pop gets the icon beside the bare number; any other currency is written as won.
    const bool inPop = row.text("currency") == "pop";
    button(canvas, Rect::around({x, 204}, 172, 76), kActionColor, row.text("price") + (inPop ? "" : "원"),
           inPop ? popGlyph : nullptr);
}

void drawAdvertisement(Canvas& canvas, const Row& row) {
    // The middle of the first card, and the distance from one card to the next.
    struct Columns {
        double first;
        double pitch;
    };
    // Where the game has the buttons of two, three and four packages.
    constexpr Columns kColumns[] = {{-70, 360}, {-160, 250}, {-190, 190}};
    const int layout = row.number("layout");
    // Must come before the lookup below, which takes layout - 1 as its index.
    row.require(layout >= 1 && layout <= base::countOf(kColumns), "only layouts 1 to 3 are painted");
    // Layout 2 gives -160 and 250, so its three cards stand at -160, 90 and 340.
    const auto [first, pitch] = kColumns[layout - 1];

    poster(canvas, {-560, -346, 1120, 690}, kMagenta);
    confetti(canvas, {-540, -330, 1000, 130}, 36, 4);
    closeButton(canvas, {516, -304});
    headline(canvas, "사장님을 위한 특별 패키지", {0, -266}, 64);
    presenter(canvas, 20, "blow-kiss", {-396, 220}, 2.0);
    // A row should list one package more than its layout number, because the loop draws as many as
    // it finds. Cards are 8 pixels narrower than the distance between them, but at most 320 wide:
    // 320, 242 or 182 for the three layouts.
    for (int column = 0; const int package : row.numbers("packages")) {
        drawPackageCard(canvas, package, first + pitch * column, std::min(pitch - 8, 320.0), kNeon[column]);
        ++column;
    }
    checkbox(canvas, {287, 300});
    text(canvas, "오늘 하루 보지 않기", {318, 300}, {.size = 22, .align = Align::Left});
}

void makeOffers() {
    centeredPicture("hotdeal0.chs", 824, 644, drawHotDeal);
    // Two pixels larger on each side than the buy button of drawHotDeal, so that it hides the
    // button when laid over it.
    centeredPicture("hotdeal1.chs", 248, 84,
                    [](Canvas& canvas) { button(canvas, Rect::around({}, 244, 80), kDisabledColor, "구매 완료"); });
    centeredPicture("hotdeal2.chs", 130, 24, [](Canvas& canvas) { canvas.stroke(line({-60, 7}, {60, -7}), kRed, 4); });
    centeredPicture("prepay0.chs", 944, 720, drawSubscriptionOffer);
    centeredPicture("prepay1.chs", 624, 584, drawSubscriptionReward);
    // Each row makes one picture named after its number, so the numbers must differ.
    for (const Row& row : readTable("event_popups")) {
        centeredPicture(base::format("eventpopup%d.chs", row.number("number")), 1144, 720,
                        [&](Canvas& canvas) { drawAdvertisement(canvas, row); });
    }
}

const Job kJob(makeOffers);

}  // namespace
}  // namespace content
