// From the engine's touches and keys to the key function of whatever is on top.

#include <cstdlib>
#include <optional>
#include <utility>

#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "minigames/pang.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/scroll.h"
#include "runtime/text_input.h"
#include "runtime/touch.h"
#include "runtime/video.h"
#include "runtime/web_page.h"
#include "server/platform.h"
#include "server/title.h"

namespace {

constexpr int kFingerSize = 20;
constexpr int kSlop = 10;

constexpr float kPinchPixelsPerZoom = 1000;
constexpr float kLargestPinchStep = 0.3f;
constexpr float kLargestZoom = 10;
// The wheel zooms as fingers that spread by this much for each notch would.
constexpr float kWheelPinchPixels = 80;
// Gives a step of at most 0.24, below kLargestPinchStep, so zoomBySpread never discards a fast
// wheel: 4 notches make 320 pixels and are cut to 240.
constexpr float kWidestWheelPinch = 240;
constexpr std::array kZoomingScreens{Screen::Floor, Screen::Edit, Screen::BeatBoxEdit, Screen::StageEdit,
                                     Screen::UserEdit};

// On the floor the back key asks to leave the game, unless one of these is open.
constexpr std::array kModalsTakingBackKey{PlayState::Popup, PlayState::GiftInfo, PlayState::SendMessage,
                                          PlayState::PopupEvent};

struct PinchFinger {
    std::optional<Point> now;
    std::optional<Point> before;
};

base::Kept<std::array<PinchFinger, 2>> pinch;

// Each move shifts the finger's last point into `before`. A release, or a move without exactly two
// touches, clears both fingers, so that a new pinch is not measured against old points.
void trackPinch(TouchType type, Point point, int finger, int count) {
    if (type == TouchType::Began) return;
    if (type == TouchType::Ended || count != 2) {
        pinch = {};
    } else if (PinchFinger* moved = elementAt(pinch, finger)) {
        *moved = {point, moved->now};
    }
}

float distance(Point from, Point to) { return getRadiusSpeed(from.x, from.y, to.x, to.y); }

void zoomBySpread(float spread) {
    if (!contains(kZoomingScreens, xWorldMap.screen)) return;
    const float step = spread / kPinchPixelsPerZoom;
    // A jump of 300 pixels or more is ignored, not shortened. A spread that grows from 200 to 250
    // pixels adds 0.05.
    if (std::abs(step) < kLargestPinchStep) xWorldMap.zoom += step;
    xWorldMap.zoom = std::clamp(xWorldMap.zoom, 0.0f, kLargestZoom);
}

void zoomByPinch() {
    // `before` is filled only by a finger's second move, so zooming starts once both fingers have
    // moved twice.
    if (touchTotal != 2 || !pinch[0].before || !pinch[1].before) return;
    zoomBySpread(distance(*pinch[0].now, *pinch[1].now) - distance(*pinch[0].before, *pinch[1].before));
}

bool countsAsDrag(int x, int y) {
    // The slop is measured from the press, not from the last point: after a press at x 100, 110 is
    // still inside and 111 is out, and a finger that returns inside goes quiet again.
    const bool inSlop = std::abs(x - touchDownPoint.x) <= kSlop && std::abs(y - touchDownPoint.y) <= kSlop;
    return !inSlop && (x != xTouch.x || y != xTouch.y) && x >= 0 && y >= 0;
}

// An open web page takes the touch before the game beneath it. In states other than title and club
// the touch is dropped.
void route(int x, int y, int finger, int count) {
    if (xWebView.open) {
        keyWebView();
    } else if (xLoading.state == GameState::Title) {
        keyMainMenuEvent();
    } else if (xLoading.state == GameState::Club) {
        keyWorldMapEvent({touchTypeTemp, x, y, finger, count});
    }
}

bool backKeyLeavesGame() {
    return xLoading.state == GameState::Club && onScreen(Screen::Floor) && !xWebView.open &&
           !contains(kModalsTakingBackKey, playState);
}

}  // namespace

void initTouchCletEvent(TouchType type, int x, int y) {
    touchType = type;
    // None is what tells keyMainEvent to stop. A drag that is turned down leaves xTouch at the
    // last accepted point, though it may still have zoomed.
    touchTypeTemp = TouchEvent::None;
    if (isDrag()) {
        zoomByPinch();
        if (!countsAsDrag(x, y)) return;
    }
    if (isPress()) touchDownPoint = {x, y};
    touchTypeTemp = isRelease() ? TouchEvent::Release : TouchEvent::Press;
    isTouch = true;
    xTouch.x = x;
    xTouch.y = y;
}

TouchEvent keyMainEvent(TouchType type, int x, int y, int finger, int count) {
    if (xGame.textInputVisible) return TouchEvent::None;
    const Point point{x, lcdH - y};
    keyPressCnt = static_cast<int>(std::ranges::count(isKeyPress, true));
    touchTotal = count;
    // Must come before initTouchCletEvent, which reads these points and touchTotal when it zooms.
    trackPinch(type, point, finger, count);

    isTouch = false;
    xTouch.w = xTouch.h = xTouchS.w = xTouchS.h = kFingerSize;
    initTouchCletEvent(type, point.x, point.y);
    if (touchTypeTemp == TouchEvent::None) return TouchEvent::None;

    // The press that sets the flag has already been routed; what follows stops here, up to and
    // including the release, which clears the flag for the next touch.
    if (xWorldMap.swallowTouch) {
        xWorldMap.swallowTouch = !isRelease();
        xWorldMap.tapValid = false;
        return TouchEvent::None;
    }
    route(point.x, point.y, finger, count);
    return touchTypeTemp;
}

void keyWheel(int x, int y, float notches) {
    if (xGame.textInputVisible) return;
    const bool inClub = xLoading.state == GameState::Club;
    // In the club a list scrolls only if clubTakesWheel agrees; if nothing scrolled, the wheel
    // zooms.
    if ((!inClub || clubTakesWheel()) && scrollByWheel({x, lcdH - y}, notches)) return;
    if (inClub) zoomBySpread(std::clamp(notches * kWheelPinchPixels, -kWidestWheelPinch, kWidestWheelPinch));
}

// The order is the priority: typing, then the download video, then leaving the game. Otherwise the
// key only becomes pending, and prcBackKey turns it into a tap.
void keyBack() {
    if (xTextField.active) {
        cancelTextField();
    } else if (isVideoPlaying(Video::Download)) {
        askToStopVideo();
    } else if (backKeyLeavesGame()) {
        vantoOpenPage(VantoPage::Exit);
    } else {
        if (onScreen(Screen::Pang)) pausePang();
        xBackKey.pending = true;
    }
}

void prcBackKey() {
    // Key and target are cleared before the tap is delivered, so whatever its handlers register is
    // kept. The target is forgotten even when no key was pending.
    const BackKey key = std::exchange<BackKey>(xBackKey, {});
    if (!key.pending || key.target == kNoTouch) return;
    // Both events are sent, so controls that act on a press and those that act on a release
    // respond, and the release ends any swallowing that the press began. keyMainEvent flips y back
    // to the target's own.
    for (const TouchType type : {TouchType::Began, TouchType::Ended}) {
        keyMainEvent(type, key.target.x, lcdH - key.target.y, 0, 1);
    }
}

void initDragScrollInit() {
    releaseAllLists();
    resetInteriorShopLists();
}
