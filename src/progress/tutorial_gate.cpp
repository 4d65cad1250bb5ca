/*
 * Decides which touches and wheel turns reach the game during a lesson, and dims the screen behind
 * its marks. A return of true means that the lesson has consumed the input. Hints come first and
 * take any press; after them, targets take whatever misses them. The veil is a countdown that
 * holding refills and drawing runs down.
 */
#include "club/floor/map.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/draw.h"
#include "runtime/sound.h"

namespace {

constexpr int kFramesToReadHint = 30;
constexpr int kTargetSize = 80;
constexpr int kVeilAlpha = 100;
constexpr int kVeilTicks = 10;
// Compared with the step number, so it covers steps 0 to 9; the next lesson starts at 1000.
constexpr int kFirstLessonEnd = 10;
constexpr std::array kUnveiledScreens{Screen::SubLoading, Screen::LvUp, Screen::FameUp, Screen::Pang};

bool hitsTarget() {
    // Dragging an item into place, and the Pang board, need the whole screen.
    if ((xTuto.step == 19001 || xTuto.step == 26001) && onScreen(Screen::Edit)) return true;
    if (xTuto.step >= 37000 && xTuto.step <= 37002) return true;
    return std::any_of(xTutoKey.begin(), xTutoKey.end(), [](const Hint& target) {
        return touchCheck(XTOUCH::centered(target.at.x, target.at.y, kTargetSize, kTargetSize));
    });
}

void dismissHints() {
    playSnd(Sound::Tap);
    swallowTouch();
    xTuto.phase = TutoPhase::GoalMet;
    // The next hints must be shown for the full reading time again before a press dismisses them.
    xTutoShow.framesShown = 0;
}

bool veilLifted() {
    const bool atOperators = xWorldMap.visiting && xWorldMap.ownerKey == xWorldMap.operatorKey;
    return xTuto.active &&
           ((atOperators && xTuto.step < kFirstLessonEnd) || contains(kUnveiledScreens, xWorldMap.screen));
}

}  // namespace

bool tutorialTakesTouch(const ScreenTouch& touch) {
    if (!xTuto.active) return false;
    if (isPress() && playState != PlayState::QuestResult && !xTutoShow.hints.empty()) {
        // An earlier press is consumed too, but changes nothing. drawTutoShow advances framesShown
        // by xGame.ticks.
        if (xTutoShow.framesShown >= kFramesToReadHint) dismissHints();
        return true;
    }
    if (xTutoKey.empty() || playState != PlayState::None || hitsTarget()) return false;
    setMapPosScale(touch);
    return true;
}

bool tutorialTakesWheel() { return xTuto.active && !xTutoKey.empty() && playState == PlayState::None; }

void holdTutoVeil() { xTuto.dimTicks = kVeilTicks; }

void drawTutoVeil() {
    // Counts down before drawing, so a hold of 10 dims this call and the next eight, 9 down to 1.
    xTuto.dimTicks = veilLifted() ? 0 : std::max(xTuto.dimTicks - 1, 0);
    if (xTuto.dimTicks > 0) fillScreen(kBlack, kVeilAlpha);
}
