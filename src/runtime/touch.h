#pragma once

// The finger, and the rectangles that draw functions register and key functions test.

#include "runtime/common.h"

struct XTOUCH {
    int x = 0;  // top left
    int y = 0;
    int w = 0;
    int h = 0;

    static constexpr XTOUCH centered(int centerX, int centerY, int width, int height) {
        return {centerX - width / 2, centerY - height / 2, width, height};
    }

    bool operator==(const XTOUCH&) const = default;
    constexpr Point center() const { return {x + w / 2, y + h / 2}; }
};

// Off the screen: for a control that is not shown.
constexpr XTOUCH kNoTouch{-100, -100, 2, 2};

// What the engine reported.
enum class TouchType { None = -1, Began = 0, Moved = 1, Ended = 2 };

// What key functions are told. A drag, once it has left the slop around the press, comes as a press.
enum class TouchEvent { None = -1, Press = 0, Release = 1 };

inline base::Kept<XTOUCH> xTouch;         // a small square whose top left is the finger
inline base::Kept<XTOUCH> xTouchS;        // the same on the unzoomed club map
inline base::Kept<Point> touchDownPoint;  // of the last press
inline base::Kept<TouchType> touchType = TouchType::None;
inline base::Kept<TouchEvent> touchTypeTemp = TouchEvent::None;
inline base::Kept<bool> isTouch = false;  // the current event was accepted
inline base::Kept<int> touchTotal = 0;    // touches that came with the current event
inline base::Kept<std::array<bool, 2>> isKeyPress{};
inline base::Kept<int> keyPressCnt = 0;  // fingers that are down

inline bool isPress() { return touchType == TouchType::Began; }
inline bool isDrag() { return touchType == TouchType::Moved; }
inline bool isRelease() { return touchType == TouchType::Ended; }

// Whether the finger overlaps a rectangle of the screen, or of the club map.
bool touchCheck(const XTOUCH& rect);
bool touchCheckS(const XTOUCH& rect);

// The first of `rects` under the finger, or kNone.
template <class Rects>
int touchedIndex(const Rects& rects) {
    return findIndex(rects, touchCheck);
}

// The rest of this touch goes nowhere.
void swallowTouch();

// A button: true for a fresh press on it, which also plays the tap sound and swallows the rest of the touch.
bool pressed(const XTOUCH& rect);

// The same without the sound.
bool pressedQuietly(const XTOUCH& rect);

// The same for a row of buttons: the one that was pressed, or kNone.
template <class Rects>
int pressedIndex(const Rects& rects) {
    return findIndex(rects, pressed);
}

// True for a release on it, which also plays the tap sound: for the popup, and for buttons inside a list that sound.
bool released(const XTOUCH& rect);

// The same without the sound: for the rows of most lists.
bool releasedQuietly(const XTOUCH& rect);

// The back key taps the control that was registered last in the previous frame.
struct BackKey {
    bool pending = false;
    XTOUCH target = kNoTouch;
};

inline base::Record<BackKey> xBackKey;

inline void setBackTarget(const XTOUCH& rect) { xBackKey.target = rect; }

// One event of one finger; `y` counts from the bottom of the screen, as the engine's does.
TouchEvent keyMainEvent(TouchType type, int x, int y, int finger, int count);

// Sets the finger and touchTypeTemp, and zooms the club on a pinch; `y` counts from the top.
void initTouchCletEvent(TouchType type, int x, int y);

// The mouse wheel over a point, `y` from the bottom: it scrolls the list there, or else zooms the club as a pinch
// would.
void keyWheel(int x, int y, float notches);

void keyBack();

// Delivers the tap of a pending back key, and forgets the target.
void prcBackKey();
