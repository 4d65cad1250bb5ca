/*
 * Draws buttons and writes the rectangle that each one covers into the caller's XTOUCH in the same
 * call. The captioned, confirm, cancel and close forms build on the plain drawButton. The controls
 * that close or cancel something then hand their area to setBackTarget.
 */
#include "runtime/button.h"

#include "runtime/pictures.h"
#include "runtime/text.h"

void drawButton(XTOUCH& touch, const Cutout& face, int x, int y) {
    drawImg(face, x, y);
    // The area takes the face's own size, whatever scale is set in xDraw.
    touch = touchArea(face, x, y);
}

void drawButton(XTOUCH& touch, const Cutout& face, int x, int y, std::string_view caption, int size, Color outline) {
    drawButton(touch, face, x, y);
    gDrawStringBold(x, y, caption, Anchor::Center, size, kWhite, outline);
}

void drawButtonCaption(const XTOUCH& area, std::string_view caption, int size, Color outline) {
    gDrawStringBold(area.center().x, area.center().y, caption, Anchor::Center, size, kWhite, outline);
}

void drawConfirmButton(XTOUCH& touch, int x, int y, std::string_view caption, int size) {
    drawButton(touch, atlasFrame(kConfirmButtonFrame).lower(), x, y, caption, size, kConfirmOutline);
}

void drawCancelButton(XTOUCH& touch, int x, int y, std::string_view caption, int size) {
    drawButton(touch, atlasFrame(kCancelButtonFrame).lower(), x, y, caption, size, kCancelOutline);
    // Comes after drawButton, which fills touch with the new area.
    setBackTarget(touch);
}

void drawCloseButton(XTOUCH& touch, int x, int y) {
    drawButton(touch, imgClr, x, y);
    setBackTarget(touch);
}

void setCloseArea(XTOUCH& touch, const XTOUCH& area) {
    touch = area;
    setBackTarget(touch);
}
