// The top right corner: guests, excitement, and the currencies or what is left of the day's social actions.

#include "club/counters.h"
#include "club/effects/rewards.h"
#include "club/facilities/facilities.h"
#include "club/hud/hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "server/player.h"

namespace {

constexpr int kTimesFrame = 45;
constexpr int kExcitementFrame = 4035;
constexpr int kExcitementFillFrame = 4036;
constexpr int kGuestCountFrame = 4079;

// One entry for each tick of a beat: a jump to 150 percent on the second tick, then a slowing
// return to 100.
constexpr std::array kHeartbeatPercents{100, 150, 135, 120, 112, 108, 105, 102, 101, 100};

struct Counter {
    Currency currency;
    // Selects the caller's flag that switches this counter on, so one table serves screens that
    // show different sets.
    bool HudCounters::*shown;
    int frame;      // the upper half is for the floor, where it leads to the shop
    int numberEnd;  // from its middle
    int gapAfter;
    std::string_view overviewHint;
    int ownStep;  // the tutorial step that explains this one
    std::string_view ownHint;
    HintSide ownSide;
};

// From the right.
constexpr Counter kCounters[] = {
    {Currency::Gold, &HudCounters::gold, 4098, 60, 10,
     "게임을 진행하는데 필요한 4가지 재화인\n음표, 하트, 팝, 골드가 표시되는 곳입니다.", 1007,
     "보유하고 있는 팝와 골드의 개수를 표시합니다.", HintSide::LowerLeft},
    {Currency::Pop, &HudCounters::pop, 4101, 30, 5, kNoHint, 1007, kNoHint, HintSide::LowerLeft},
    {Currency::Hearts, &HudCounters::hearts, 4099, 33, 5, kNoHint, 1005, "보유하고 있는 하트의 개수를 표시합니다.",
     HintSide::LowerRight},
    {Currency::Notes, &HudCounters::notes, 4096, 82, 5, kNoHint, 1003, "보유하고 있는 음표의 개수를 표시합니다.",
     HintSide::LowerRight},
};

struct Allowance {
    int frame;
    // Points to the field rather than holding a number, so each draw reads the player's current
    // value.
    int XPLAYER::*left;
};

constexpr Allowance kAllowances[] = {{1065, &XPLAYER::socialHeart},
                                     {1066, &XPLAYER::socialHelp},
                                     {1068, &XPLAYER::requestSong},
                                     {1067, &XPLAYER::socialPop}};

void drawAllowances() {
    constexpr Point kStart{lcdW - 400, 45};
    drawImg(imgFriendShopUi[0], lcdW - 280, 49);
    // The entries follow at steps of 100, which puts them at lcdW - 420, - 320, - 220 and - 120.
    int x = kStart.x - 20;
    for (const auto& [frame, left] : kAllowances) {
        drawImg(atlasFrame(frame).lower(), x, kStart.y);
        drawPacker(kTimesFrame, x + 30, kStart.y);
        drawNumPacker(kSmallDigits, x + 38, kStart.y, xPlayer.*left, 0, Anchor::Left);
        x += 100;
    }
    addTutoShowAt({25001}, {kStart.x - 90, kStart.y + 4},
                  "친구의 클럽에서는 매일 정해진 횟수만큼의\n소셜활동을 할 수 있습니다.", HintSide::LowerLeft);
}

void drawNotesAndStorage(int end, int y, int notes) {
    const int storage = xBeatBox.storage;
    // Full storage is shown in warning digits: 50 of 100 is normal, 100 of 100 warns. The
    // exception is 0 of 0, which has nothing to warn about.
    const int digits = notes < storage || (notes == 0 && storage == 0) ? kLargeDigits : kWarningDigits;
    // The line is laid out from right to left, because the storage's width decides where the slash
    // and the notes end. More digits therefore push the text leftwards and never past the end.
    const int storageStart = end - numberWidth(digits, storage);
    drawNumPacker(digits, end, y, storage, 0, Anchor::Right);
    drawPacker(slashOf(digits), storageStart - 2, y, Anchor::Right);
    drawNumPacker(digits, storageStart - digitWidth(digits), y, notes, 0, Anchor::Right);
}

// Returns the right edge for the next one.
int drawCounter(const Counter& counter, int rightEdge, int y) {
    // Away from the floor the lower half is drawn, although the touch area is set on every screen
    // that draws the counter.
    const Cutout face = atlasFrame(counter.frame).row(onScreen(Screen::Floor) ? 0 : 1, 2);
    const int x = rightEdge - face.w / 2;
    drawButton(xWorldMapUi.counters[toInt(counter.currency)], face, x, y);

    const int amount = shownBalance(counter.currency);
    if (counter.currency == Currency::Notes) {
        drawNotesAndStorage(x + counter.numberEnd, y - 5, amount);
    } else {
        drawNumPacker(kLargeDigits, x + counter.numberEnd, y - 5, amount, 0, Anchor::Right);
    }
    addTutoShowAt({1001}, {x, y}, counter.overviewHint, HintSide::LowerLeft);
    addTutoShowAt({counter.ownStep}, {x, y}, counter.ownHint, counter.ownSide);
    // The left edge of this face less its gap. A face 100 wide with its right edge at 500 has its
    // middle at 450, and with a gap of 10 the next counter ends at 390.
    return x - face.w / 2 - counter.gapAfter;
}

void drawBeatingFlame(int x, int y, float excitement) {
    // The beat quickens with the excitement: 412 ticks at 0, 212 at 50 and 12 at 100. The lower
    // bound of 1 matters from 103 upwards, where the remainder below would otherwise divide by 0
    // or a negative number.
    const int period = std::max(static_cast<int>(412 - 4 * excitement), 1);
    ScopedZoom beat(curveAt(kHeartbeatPercents, prcCnt % period) / 100.0f, x, y);
    const Cutout fill = atlasFrame(kExcitementFillFrame);
    drawPacker(kExcitementFrame, x, y);
    // The offset of 20 keeps some filling at 0 excitement, a fifth of the reduced height; at 80
    // the filling reaches fill.h - 15.
    drawFromBottom(fill, x, y, static_cast<int>((fill.h - 15) * (excitement + 20) / 100));
}

}  // namespace

// What is still flying towards the counter is held back until it lands. A balance of 120 with 50
// in the air shows 70; a balance of 20 with 50 in the air shows 0.
int shownBalance(Currency currency) {
    // A spend made while a collection is still in the air would otherwise show a balance below 0.
    return std::max(balanceOf(currency) - flyingAmount(iconOf(currency)), 0);
}

void drawGuestCount() {
    const Point at{lcdW - 50, 100 - xWorldMapUi.slide};
    // The test includes counts above the capacity, which warn just like a full club.
    const int digits = xWorldMap.guestCount >= xWorldMap.guestCapacity ? kWarningDigits : kSmallDigits;
    drawButton(xWorldMapUi.buttons.guests, atlasFrame(kGuestCountFrame), at.x, at.y);
    drawFraction(digits, at.x, at.y + 20, xWorldMap.guestCount, xWorldMap.guestCapacity, 6);
    addTutoShowAt({18001}, at,
                  "클럽에 입장할 수 있는 최대 인원수와 현재\n인원수를 표시합니다.최대 인원수를 초과할\n경게스트가 더 "
                  "이상 방문하지 않습니다.",
                  HintSide::LowerLeft);
}

void drawExcitementGauge() {
    const Point at = xWorldMap.visiting ? Point{lcdW - 65, 130} : Point{lcdW - 140, 104 - xWorldMapUi.slide};
    addTutoShowAt({16001}, at, "클럽의 현재 흥분도 수치를 표시합니다.\n클럽의 분위기에 따라 수치가 오르거나 내립니다.",
                  HintSide::LowerLeft);
    addTutoShowAt({16004}, at, "게스트 방문으로 인해 흥분도가 증가했네요.", HintSide::LowerLeft);

    drawBeatingFlame(at.x, at.y - 13, xWorldMap.excitement.total);
    // Taken from the resting size outside the zoom, so the touch area does not beat with the
    // flame.
    xWorldMapUi.buttons.excitement = touchArea(atlasFrame(kExcitementFrame), at.x, at.y);
    // The cast cuts off the fraction, so 79.9 reads as 79.
    drawPercent(at.x, at.y + 17, static_cast<int>(xWorldMap.excitement.total));
}

void drawWorldMapUi2(HudCounters counters) {
    // A visitor sees no currencies, whatever the caller asks for; a restricted visit shows no
    // allowances either.
    if (xWorldMap.visiting) {
        if (!xWorldMap.restrictedVisit) drawAllowances();
        return;
    }
    int rightEdge = lcdW - 10;
    for (const Counter& counter : kCounters) {
        // A hidden counter leaves the edge where it is, so the next one moves up without a gap.
        if (counters.*counter.shown) rightEdge = drawCounter(counter, rightEdge, 33 - xWorldMapUi.slide);
    }
}
