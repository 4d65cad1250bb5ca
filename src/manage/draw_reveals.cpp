// The reveal of one new character or dance.

#include "club/effects/particles.h"
#include "club/world_map.h"
#include "manage/draws.h"
#include "manage/interior_shop.h"
#include "progress/tutorial.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/tables/sales.h"

namespace {

// Percent of the performer's size, shared by the character and dance reveals.
constexpr int kPerformerPercent = 200;
constexpr int kCharacterEntersAfter = 25;  // ticks
constexpr int kAgainAfter = 100;

constexpr Point kCharacterAt{cx, cy + 41};
constexpr int kCharacterCaptionX = cx + 250;
constexpr Point kDancerAt{cx + 120, cy + 41};
constexpr Point kDanceIconAt{cx - 160, cy - 50};

struct Firework {
    int tick = 0;
    Point offset;  // from the prize's x and the middle of the screen
};

constexpr int kFireworkRound = 100;  // ticks
constexpr int kFireworkSparks = 30;
// The tick counts within a round of kFireworkRound, so the three bursts repeat: at ticks 40, 60
// and 80, then at 140, 160 and 180.
constexpr Firework kFireworks[] = {{40, {0, 150}}, {60, {-150, -170}}, {80, {200, -90}}};

// The dance's icon drops in, lands small and swells.
constexpr int kDanceIconTick = 31;
constexpr std::array kDanceIconPercents{672, 529, 263, 120, 120, 121, 121, 122, 123, 124, 126, 127, 129, 131,
                                        132, 134, 136, 138, 139, 141, 143, 144, 146, 147, 148, 149, 149, 150};
constexpr std::array kDanceIconOpacities{13, 57, 100};

// Steps the reveal once per game tick, not once per frame. If one frame covers ticks 39 to 42, the
// loop still visits 40 and sets off its burst, which a single test per frame would miss.
void prcReveal(XREVEAL& reveal, Prize prize, int prizeX) {
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        ++reveal.ticks;
        for (const auto& [when, offset] : kFireworks) {
            if (reveal.ticks % kFireworkRound == when) makeFire({prizeX + offset.x, cy + offset.y}, kFireworkSparks);
        }
        prcPerformer(reveal.performer, prize, reveal.item);
    }
}

bool isGift() { return xInteriorShop.caller == Screen::Mail; }

// Drawing and touch handling both ask this, so the button answers under the same conditions as it
// is shown. The picked product must be a single draw of the same prize, which rules out repeating
// a free draw, a ten-pull or a gift. The tick test is strict: the button first appears at tick
// 101.
bool offersAgain(const XREVEAL& reveal, Prize prize) {
    const bool composed = onScreen(Screen::CharacterCompose) || onScreen(Screen::DanceCompose);
    const DrawProduct& product = drawProduct(xInteriorShop.picked);
    return reveal.ticks > kAgainAfter && !composed && !isGift() && product.kind == DrawKind::Single &&
           product.prize == prize;
}

void drawButtons(XREVEAL& reveal, Prize prize) {
    drawRevealButton(reveal.confirm, "확인");
    if (!offersAgain(reveal, prize)) return;
    const int product = xInteriorShop.picked;
    drawAgainButton(reveal.again, drawProduct(product).currency,
                    format("%d한번더뽑기", drawProductData(product).price));
}

void drawFallingDanceIcon(int dance, int tick) {
    if (tick < 0) return;
    ScopedScale scale(curveAt(kDanceIconPercents, tick));
    // The table holds percents, while the alpha runs to 255: the first entry, 13, becomes 13 * 255
    // / 100 = 33.
    ScopedAlpha alpha(curveAt(kDanceIconOpacities, tick) * 255 / 100);
    drawDanceIcon(kDanceIconAt.x, kDanceIconAt.y, dance);
}

void keyReveal(const XREVEAL& reveal, Prize prize) {
    if (pressed(reveal.confirm)) {
        // Set for a gift too, so that the shop's state has left the reveal before the screen
        // changes to the mail.
        xCashShop = CashShop::Shop;
        if (!isGift()) return;
        freeLoadImg(Screen::InteriorShop, false);
        xWorldMap.screen = Screen::Mail;  // as it was left
    } else if (offersAgain(reveal, prize) && pressedQuietly(reveal.again)) {
        // Goes through the whole purchase again, with its checks. If the payment is refused,
        // xCashShop is unchanged and this reveal stays up.
        startDraw(xInteriorShop.picked);
    }
}

}  // namespace

void newCharacter(bool waitingOnly) {
    drawImg(imgNewDancerBg[toInt(Prize::Character)], cx, cy);
    // Leaving before prcReveal keeps the tick count still, so waiting uses up none of the reveal's
    // timing.
    if (waitingOnly) return;

    XREVEAL& reveal = xNewCharacter;
    prcReveal(reveal, Prize::Character, cx);
    if (reveal.ticks > kCharacterEntersAfter) enterStage(reveal.performer, Motion::Appear);

    const XCHARACTERDATA& character = characterData(reveal.item);
    drawPerformer(reveal.performer, Prize::Character, reveal.item, kCharacterAt, kPerformerPercent);
    drawPrizeStars({kCharacterCaptionX, cy}, character.grade, reveal.ticks);
    drawPrizeBadge({kCharacterCaptionX, cy - 70}, Prize::Character, reveal.item, reveal.ticks);
    drawPrizeName({kCharacterCaptionX, cy + 45}, character.name, 24, reveal.ticks);
    drawBurst({cx, cy}, reveal.ticks);
    drawButtons(reveal, Prize::Character);
    // The hint sits on the confirm button, so it has to follow drawButtons, which lays that button
    // out.
    addTutoKeyAt({30000, 31000}, reveal.confirm.center(), kNoHint, HintSide::UpperLeft);
}

void newDance(bool waitingOnly) {
    drawImg(imgNewDancerBg[toInt(Prize::Dance)], cx, cy);
    if (waitingOnly) return;

    XREVEAL& reveal = xNewDance;
    // The fireworks centre on the icon's column, not on the middle of the screen: the first one
    // bursts at cx - 160, cy + 150.
    prcReveal(reveal, Prize::Dance, kDanceIconAt.x);
    enterStage(reveal.performer, Motion::Stand);

    const XDANCEDATA& dance = danceData(reveal.item);
    drawPerformer(reveal.performer, Prize::Dance, reveal.item, kDancerAt, kPerformerPercent);
    drawPrizeStars({kDanceIconAt.x, cy + 65}, dance.grade, reveal.ticks);
    drawPrizeName({kDanceIconAt.x, cy + 125}, dance.name, 50, reveal.ticks);
    // Negative before tick 31, and for a negative tick the icon is not drawn.
    drawFallingDanceIcon(reveal.item, reveal.ticks - kDanceIconTick);
    drawBurst(kDanceIconAt, reveal.ticks);
    drawButtons(reveal, Prize::Dance);
}

void keyNewCharacter(const ScreenTouch&) { keyReveal(xNewCharacter, Prize::Character); }

void keyNewDance(const ScreenTouch&) { keyReveal(xNewDance, Prize::Dance); }
