// The two pages of a party's result that play by themselves: the banner and the lucky draw.

#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/world_map.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "server/player.h"
#include "social/party.h"
#include "social/party_rank.h"
#include "social/party_result.h"

namespace {

constexpr int kLuckyWindowFrame = 6000;
constexpr int kNumberBoxFrame = 6001;
constexpr int kSuccessBackdropFrame = 6006;
constexpr int kFailureBackdropFrame = 6007;
constexpr int kTitleFrame = 6008;
constexpr int kFailureMarkFrame = 6009;
constexpr int kSuccessMarkFrame = 6010;
constexpr int kGlowFrame = 6011;

// Each table has one value a tick, from its layer's first tick on: percent, pixels or degrees.
constexpr int kBackdropTick = 29;
constexpr std::array kBackdropOpacity{0,  3,  6,  10, 13, 16, 19, 23, 26, 29, 32, 35, 39, 42, 45, 48,
                                      52, 55, 58, 61, 65, 68, 71, 74, 77, 81, 84, 87, 90, 94, 97, 100};
constexpr int kGlowTick = 88;
constexpr std::array kGlowScale{0,   20,  129, 412, 411, 405, 392, 374, 358, 345, 335,
                                328, 322, 317, 313, 310, 307, 305, 303, 302, 301, 300};
constexpr int kTitleTick = 45;
constexpr std::array kTitleDrop{-120, -120, -120, -119, -118, -117, -115, -113, -111, -108, -105,
                                -101, -97,  -91,  -85,  -77,  -67,  -55,  -38,  0,    -48,  -62,
                                -68,  -70,  -68,  -62,  -48,  0,    -3,   -9,   -12,  -6,   0};
constexpr int kTitleSwayTick = 62;
constexpr std::array kTitleSway{10, 8, 3, -3, -5, -4, -1, 2, 3, 2, 0, -1, -1, 0};
constexpr int kFailureMarkTick = 68;
constexpr std::array kFailureMarkScale{0,   0,   2,   4,   7,   12,  18,  28, 41, 62, 97, 146, 166, 172,
                                       172, 167, 158, 145, 130, 115, 103, 96, 92, 90, 90, 90,  91,  92,
                                       93,  94,  95,  96,  97,  97,  98,  98, 99, 99, 99, 100};
constexpr int kSuccessMarkTick = 78;
constexpr int kSuccessMarkDropTick = 120;
constexpr std::array kSuccessMarkDrop{0, 7, 14, 22, 29, 28, 25, 22, 24, 27, 29};
constexpr int kSuccessMarkTiltTick = 123;
constexpr std::array kSuccessMarkTilt{0, 3, 5};
constexpr int kFadeTicks = 30;

constexpr int kSkippableFromTick = 21;
constexpr int kFirstFireworkTick = 80;
constexpr int kTicksBetweenFireworks = 30;
constexpr std::array<Point, 3> kFireworks{{{cx, cy - 140}, {cx + 125, cy + 90}, {cx - 125, cy + 90}}};

constexpr Point kNumberAt{cx, cy - 20};
constexpr Point kJackpotAt{cx, cy - 30};
constexpr std::array kNumberBoxScale{0,   26,  92,  117, 128, 133, 134, 134, 134, 134, 133, 132, 130, 127,
                                     123, 120, 117, 115, 113, 111, 110, 109, 108, 107, 106, 105, 105, 104,
                                     103, 103, 103, 102, 102, 102, 101, 101, 101, 101, 101, 100};
constexpr int kRollTick = 40;
constexpr int kSlowRollTick = 190;
constexpr std::array kRollSteps{2, 4, 6, 8, 11, 14, 17, 22, 28, 40, 64, 94};
constexpr int kRevealTick = 285;
constexpr std::array kPulseScale{100, 108, 112, 115, 118, 120, 122, 123, 125, 126, 127, 128, 129, 130, 130,
                                 131, 132, 132, 133, 133, 133, 134, 134, 134, 134, 135, 135, 135, 135, 135};
constexpr int kLastLuckyTick = 330;

struct Layer {
    int frame = 0;
    int y = cy;
    int scale = 100;
    int opacity = 100;
    int rotation = 0;
};

void drawLayer(const Layer& layer) {
    ScopedAlpha alpha(layer.opacity * 255 / 100);
    ScopedRotation rotation(layer.rotation);
    drawScaled(atlasFrame(layer.frame), cx, layer.y, layer.scale);
}

int lastBannerTick() { return partySucceeded() ? 250 : 200; }

void celebrate(int tick) {
    if (tick >= 42 && tick <= 198 && tick % 2 == 0) makeColorPaper(true);
    const int sinceFirst = tick - kFirstFireworkTick;
    if (sinceFirst >= 0 && sinceFirst % kTicksBetweenFireworks == 0) {
        makeFire3(kFireworks[sinceFirst / kTicksBetweenFireworks % kFireworks.size()], 50);
    }
}

void prcBanner() {
    if (xPartyResult.tick == 0) playSnd(partySucceeded() ? Sound::PartySuccess : Sound::PartyFailure);
    if (partySucceeded()) celebrate(xPartyResult.tick);
    if (++xPartyResult.tick > lastBannerTick()) hasLuckyDraw() ? initLucky() : initPartyResult();
}

void drawMark(int tick) {
    if (!partySucceeded()) {
        return drawLayer({.frame = kFailureMarkFrame, .scale = curveAt(kFailureMarkScale, tick - kFailureMarkTick)});
    }
    drawLayer({.frame = kSuccessMarkFrame,
               .y = cy + curveAt(kSuccessMarkDrop, tick - kSuccessMarkDropTick),
               .opacity = (tick - kSuccessMarkTick) * 100 / kFadeTicks,
               .rotation = curveAt(kSuccessMarkTilt, tick - kSuccessMarkTiltTick)});
}

bool jackpot() { return xPartyResult.tick >= kRevealTick && xPartyTime.myNumber == xPartyTime.drawnNumber; }

void prcLucky() {
    if (xPartyResult.tick == 0) playSnd(Sound::LuckyDraw);
    if (jackpot() && xPartyResult.tick % 10 == 0) makeFire2(kJackpotAt, 30);
    if (++xPartyResult.tick > kLastLuckyTick) initPartyResult();
}

// A new number in every frame, then more and more slowly, and at last the drawn one.
void rollNumber() {
    const int step = xPartyResult.tick - kSlowRollTick;
    const int before = std::exchange(xPartyResult.rollStep, step);
    if (step >= kRollSteps.back()) {
        xPartyResult.shownNumber = xPartyTime.drawnNumber;
    } else if (step < 0 || std::ranges::any_of(kRollSteps, [&](int at) { return before < at && at <= step; })) {
        xPartyResult.shownNumber = ranDom(0, 99);
    }
}

void drawNumberBox(int tick) {
    drawLayer({.frame = kNumberBoxFrame, .y = kNumberAt.y, .scale = curveAt(kNumberBoxScale, tick)});
    if (const int pulse = tick - kRevealTick; inRange(pulse, kPulseScale)) {
        drawLayer({kNumberBoxFrame, kNumberAt.y, kPulseScale[pulse], 100 - pulse * 100 / kFadeTicks});
    }
    if (tick < kRollTick) return;
    rollNumber();
    gDrawString(kNumberAt.x, kNumberAt.y, std::to_string(xPartyResult.shownNumber), Anchor::Center, 100, kWhite);
}

void runPage(PartyResultPage page, void (*prc)()) {
    for (int tick = 0; tick < xGame.ticks && xPartyResult.page == page; ++tick) prc();
}

}  // namespace

void drawPartyResultStart() {
    const int tick = xPartyResult.tick;
    drawLayer({.frame = partySucceeded() ? kSuccessBackdropFrame : kFailureBackdropFrame,
               .scale = 230,
               .opacity = curveAt(kBackdropOpacity, tick - kBackdropTick)});
    if (partySucceeded()) {
        drawLayer({.frame = kGlowFrame, .scale = curveAt(kGlowScale, tick - kGlowTick), .rotation = prcCnt / 3 % 360});
    }
    drawLayer({.frame = kTitleFrame,
               .y = cy - 140 + curveAt(kTitleDrop, tick - kTitleTick),
               .opacity = 10 * (tick - kTitleTick),
               .rotation = curveAt(kTitleSway, tick - kTitleSwayTick)});
    drawMark(tick);
    if (!xWorldMap.connecting) runPage(PartyResultPage::Banner, prcBanner);
}

void keyPartyResultStart() {
    if (isPress() && xPartyResult.tick >= kSkippableFromTick) xPartyResult.tick = lastBannerTick();
}

void initLucky() {
    initCalmRays();
    xPartyResult.page = PartyResultPage::LuckyDraw;
    xPartyResult.tick = 0;
    xPartyResult.shownNumber = 0;
    xPartyResult.rollStep = 0;

    // The server has drawn a member, not a number. Even against odd, nobody else's can match.
    const bool won = xPartyTime.luckyWinnerKey == xPlayer.userKey;
    xPartyTime.myNumber = won ? ranDom(1, 99) : 2 * ranDom(1, 49);
    xPartyTime.drawnNumber = won ? xPartyTime.myNumber : 2 * ranDom(0, 49) + 1;
}

void drawLucky() {
    drawPopupBg();
    drawPacker(kLuckyWindowFrame, cx, cy);
    if (jackpot()) drawRays(kJackpotAt);
    drawNumberBox(xPartyResult.tick);
    gDrawString(cx + 80, cy + 148, format("%s님의 행운번호", xPlayer.nickname.c_str()), Anchor::Right, 25,
                kPartyNoteColor);
    gDrawString(cx + 142, cy + 148, std::to_string(xPartyTime.myNumber), Anchor::Center, 40, kWhite);
    runPage(PartyResultPage::LuckyDraw, prcLucky);
}
