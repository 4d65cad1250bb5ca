/*
 * Charges for a pull of several draws, deals the prizes as face-down cards and plays the opening
 * of each. startTenPull pays, notes the product and puts the cash shop into its waiting state;
 * dealTenPull then fills the cards and switches the shop to showing them. From there drawGacha10
 * both advances the animation and draws it, while keyGacha10 opens cards, leaves or buys again.
 * The state lives in xGacha10, whose repeat count sets the price of the next pull and returns to
 * zero when the player leaves.
 */
#include "manage/ten_pull.h"

#include "manage/draws.h"
#include "manage/interior_shop.h"
#include "runtime/pictures.h"
#include "runtime/tables/sales.h"
#include "runtime/text.h"
#include "server/messages/draws.h"

namespace {

constexpr int kMostRepeats = 3;

constexpr ListLayout kRow{.axis = Axis::Horizontal, .x = cx - 408, .y = cy + 90, .itemSize = 262, .visible = 4};
// Three card widths of 262, half of the six that stay out of view when ten cards are dealt and
// four fit.
constexpr int kRowMiddle = -786;  // the offset at which the background is centred
constexpr int kFaceRise = 150;
constexpr Point kSaleBadgeAt{113, lcdH - 130};

struct Layer {
    int picture = 0;
    float parallax = 0;
};

constexpr int kLayerPercent = 300;
// Drawn in this order, so picture 3 lies at the back and picture 0 in front. At list offset 0 the
// 0.12 layer sits about 94 left of the centre, the 0.02 layer about 16.
constexpr Layer kLayers[] = {{3, 0.06f}, {2, 0.08f}, {1, 0.12f}, {0, 0.02f}};

struct CardPictures {
    int plain = 0;
    int rare = 0;
    int glow = 0;
};

constexpr CardPictures kCharacterCards{7, 8, 9};
constexpr CardPictures kDanceCards{4, 5, 6};
constexpr int kStandPicture = 10;
constexpr int kFirstRareGrade = 4;

// A card flashes, spins ever faster, flickers and is gone; then the burst brings its prize. In ticks.
constexpr int kSpinTick = 20;
constexpr int kBurstTick = 50;
constexpr int kPrizeAfter = 115;
constexpr int kPrizeShowTick = 30;  // the prize's show starts this far in

// Both flash tables are read with one step that is range-checked against this one, so their
// lengths must stay equal.
constexpr std::array kFlashPercents{103, 121, 130, 136, 140, 142, 145, 146, 147, 147, 148};
constexpr std::array kFlashOpacities{100, 97, 89, 78, 64, 50, 35, 21, 10, 2, 0};
// clang-format off
constexpr std::array kSpinWidths{
    100, 99, 98, 96, 93, 88, 82, 73, 59, 38, 0, 38, 59, 73, 82, 88, 93, 96, 98, 99, 100,
    98, 94, 86, 74, 57, 33, 0, 33, 57, 74, 86, 94, 98, 100,
    96, 86, 67, 39, 0, 55, 88, 100,
    88, 55, 0, 70, 100,
    5, 100, 5, 100, 5, 100, 5, 100, 5, 100, 5, 100, 5, 100,
    0};
// clang-format on

base::Loaded<std::array<XIMG, 11>> imgGacha = pictureSet<11>("gacha%d.chs");

const XIMG& picture(int number) { return loadImg(imgGacha[number]); }

Prize prize() { return drawProduct(xGacha10.product).prize; }

std::span<PrizeCard> dealtCards() { return std::span(xGacha10.cards).first(xGacha10.dealt); }

// Turns true as soon as the last card is tapped, though it may still be spinning, and holds when
// no card was dealt.
bool allOpened() { return std::ranges::all_of(dealtCards(), &PrizeCard::opened); }

int discountPercent(int product) { return drawProductData(product).repeatDiscountPercent * xGacha10.repeats; }

// With 5 percent a repeat, two repeats and a price of 990, 10 * 990 / 100 = 99 comes off and 891
// is left.
int discountedPrice(int product) {
    const int price = drawProductData(product).price;
    return price - discountPercent(product) * price / 100;
}

// A face-down card stays at tick 0. On tick 116 the performer enters and the count jumps back to
// 30, from where it times the prize's show.
void prcCard(PrizeCard& card) {
    if (!card.opened) return;
    ++card.ticks;
    prcPerformer(card.performer, prize(), card.item);
    if (card.performer.entered() || card.ticks <= kPrizeAfter) return;
    enterStage(card.performer, Motion::Appear);
    card.ticks = kPrizeShowTick;
}

void drawSpinningCard(const PrizeCard& card, Point at) {
    const CardPictures& pictures = prize() == Prize::Dance ? kDanceCards : kCharacterCards;
    const bool rare = gradeOf(prize(), card.item) >= kFirstRareGrade;
    {
        // The first edge-on width, entry 10, falls on tick 30. Before tick 20 the index is
        // negative, down to -20 for a face-down card.
        ScopedScaleXY spin(curveAt(kSpinWidths, card.ticks - kSpinTick), 100);
        drawImg(picture(rare ? pictures.rare : pictures.plain), at.x, at.y);
        if (card.ticks > 0) drawImg(picture(pictures.glow), at.x, at.y);
    }
    // Covers ticks 1 to 11; a face-down card gives step -1 and gets no flash. Tick 5 draws the
    // glow at 140 percent with alpha 64 * 255 / 100 = 163.
    if (const int step = card.ticks - 1; inRange(step, kFlashPercents)) {
        ScopedAlpha alpha(kFlashOpacities[step] * 255 / 100);
        drawScaled(picture(pictures.glow), at.x, at.y, kFlashPercents[step]);
    }
    drawBurst(at, card.ticks - kBurstTick);
}

void drawCard(PrizeCard& card, int x, int y) {
    // Set before the off-screen return, so a card scrolled out of view takes its touch area along.
    card.touch = {x - 100, y - 313, 200, 300};
    if (x < -kRow.itemSize || x > lcdW + kRow.itemSize) return;
    drawImg(picture(kStandPicture), x, y);
    if (!card.performer.entered()) return drawSpinningCard(card, {x, y - kFaceRise});

    drawPerformer(card.performer, prize(), card.item, {x, y - 70}, 150);
    drawPrizeStars({x, y + 100}, gradeOf(prize(), card.item), card.ticks);
    drawPrizeBadge({x, y + 35}, prize(), card.item, card.ticks);
    drawPrizeName({x, y + 150}, nameOf(prize(), card.item), 30, card.ticks);
}

void drawRepeatOffer() {
    const auto [x, y] = kSaleBadgeAt;
    drawAgainButton(xGacha10.again, Currency::Pop, format("%d 한번더뽑기", discountedPrice(xGacha10.product)));
    drawImg(imgGachaSale, x, y);
    gDrawStringBold(x, y - 3, format("%d%%할인", discountPercent(xGacha10.product)), Anchor::Center, 25, {255, 255, 2},
                    {49, 73, 0});
}

void openAllOrLeave() {
    if (allOpened()) {
        xGacha10.repeats = 0;
        xCashShop = CashShop::Shop;
    } else {
        for (PrizeCard& card : dealtCards()) card.opened = true;
    }
}

void openTappedCard() {
    const std::span<PrizeCard> cards = dealtCards();
    const int tapped = findIndex(cards, [](const PrizeCard& card) { return touchCheck(card.touch); });
    if (tapped != kNone) cards[tapped].opened = true;
}

}  // namespace

void startTenPull(int product) {
    if (!payForDraw(drawProduct(product), discountedPrice(product))) return;
    // prize() reads this product, so it must be set before the request, which carries the same
    // repeat count that the price was based on.
    xGacha10.product = product;
    dragScrollInit(xGacha10.list);
    xCashShop = CashShop::AwaitingTen;
    requestTenDraws(prize(), xGacha10.repeats);
}

void dealTenPull(std::span<const int> items) {
    xGacha10.dealt = std::min(countOf(items), kTenPullCards);
    // Replacing the whole card turns it face down and resets its ticks; cards past the dealt count
    // keep their old contents.
    for (int card = 0; card < xGacha10.dealt; ++card) xGacha10.cards[card] = {.item = items[card]};
    // Raised only when a pull arrives: the first is at full price, the second one step off, the
    // fourth and later ones three.
    xGacha10.repeats = std::min(xGacha10.repeats + 1, kMostRepeats);
    xCashShop = CashShop::Ten;
}

void drawGacha10(bool waitingOnly) {
    XDRAGSCROLL& list = xGacha10.list;
    scrollList(list, kRow, xGacha10.dealt);
    for (const auto& [number, parallax] : kLayers) {
        drawScaled(picture(number), cx + (kRowMiddle - list.offset) * parallax, cy, kLayerPercent);
    }
    if (waitingOnly) return;

    for (int x = kRow.x + list.offset; PrizeCard & card : dealtCards()) {
        for (int tick = 0; tick < xGame.ticks; ++tick) prcCard(card);
        drawCard(card, x, kRow.y);
        x += kRow.itemSize;
    }
    drawRevealButton(xGacha10.openAll, allOpened() ? "확인" : "전부 열기");
    if (allOpened()) drawRepeatOffer();
}

void keyGacha10(const ScreenTouch&) {
    if (pressed(xGacha10.openAll)) {
        openAllOrLeave();
    } else if (allOpened() && pressed(xGacha10.again)) {
        startTenPull(xGacha10.product);
    } else if (feedListTapped(xGacha10.list)) {
        openTappedCard();
    }
}
