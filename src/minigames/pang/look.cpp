#include "minigames/pang/look.h"

#include "runtime/text.h"

PangLook popUpLook(int step) {
    constexpr std::array kScales{0,  104, 120, 118, 110, 105, 103, 101, 101, 100, 100, 99, 99, 98, 97,
                                 97, 96,  95,  95,  94,  93,  93,  92,  91,  91,  90,  61, 20, 7,  1};
    if (!inRange(step, kScales)) return {.alpha = 0};
    return {kScales[step], std::min(100, 20 * (countOf(kScales) - step))};
}

void drawLookNumber(int frame, Point at, int value, int gap, Anchor anchor, PangLook look) {
    ScopedZoom zoom(look.scale / 100.0f, at.x, at.y);
    ScopedLook scope({.alpha = look.alpha, .rotation = look.rotation});
    drawNumPacker(frame, at.x, at.y, value, gap, anchor);
}
