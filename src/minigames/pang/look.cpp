/*
 * Turns a step number into the scale and alpha of a pop-up, and draws numbers with such a look.
 * Both public curves go through one helper and differ only in their table.
 */
#include "minigames/pang/look.h"

#include "runtime/text.h"

namespace {

using PopUpScales = std::array<int, 30>;

PangLook popUpLook(const PopUpScales& scales, int step) {
    // Steps before the start or past the end are allowed and give an invisible look.
    if (!inRange(step, scales)) return {.alpha = 0};
    // Full alpha up to step 25, then 80, 60, 40 and 20 at step 29, alongside the steep drop in
    // scale.
    return {scales[step], std::min(100, 20 * (countOf(scales) - step))};
}

}  // namespace

PangLook popUpLook(int step) {
    constexpr PopUpScales kScales{0,  104, 120, 118, 110, 105, 103, 101, 101, 100, 100, 99, 99, 98, 97,
                                  97, 96,  95,  95,  94,  93,  93,  92,  91,  91,  90,  61, 20, 7,  1};
    return popUpLook(kScales, step);
}

PangLook bonusTitleLook(int step) {
    constexpr PopUpScales kScales{0,  104, 120, 118, 110, 105, 102, 101, 100, 100, 100, 99, 98, 98, 97,
                                  96, 96,  95,  94,  93,  93,  92,  91,  91,  90,  90,  61, 20, 6,  1};
    return popUpLook(kScales, step);
}

void drawLookNumber(int frame, Point at, int value, int gap, Anchor anchor, PangLook look) {
    ScopedZoom zoom(look.scale / 100.0f, at.x, at.y);
    // The scale is left out because the zoom already applies it.
    ScopedLook scope({.alpha = look.alpha, .rotation = look.rotation});
    drawNumPacker(frame, at.x, at.y, value, gap, anchor);
}
