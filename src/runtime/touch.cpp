/*
 * Tests the finger's square against rectangles for buttons: a press that hits also swallows the
 * rest of its touch, whereas a release does not.
 */
#include "runtime/touch.h"

#include "club/world_map.h"
#include "runtime/sound.h"

namespace {

bool overlaps(const XTOUCH& finger, const XTOUCH& rect) {
    // Touching edges do not count. As the square extends right and down from the finger, a finger
    // at x 85 with width 20 reaches a rectangle that starts at 100.
    return rect.x < finger.x + finger.w && finger.x < rect.x + rect.w && rect.y < finger.y + finger.h &&
           finger.y < rect.y + rect.h;
}

bool withTapSound(bool hit) {
    if (hit) playSnd(Sound::Tap);
    return hit;
}

}  // namespace

bool touchCheck(const XTOUCH& rect) { return overlaps(xTouch, rect); }
bool touchCheckS(const XTOUCH& rect) { return overlaps(xTouchS, rect); }

void swallowTouch() { xWorldMap.swallowTouch = true; }

bool pressedQuietly(const XTOUCH& rect) {
    const bool hit = isPress() && touchCheck(rect);
    if (hit) swallowTouch();
    return hit;
}

bool pressed(const XTOUCH& rect) { return withTapSound(pressedQuietly(rect)); }
bool releasedQuietly(const XTOUCH& rect) { return isRelease() && touchCheck(rect); }
bool released(const XTOUCH& rect) { return withTapSound(releasedQuietly(rect)); }
