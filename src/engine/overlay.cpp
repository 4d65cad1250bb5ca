/*
 * Keeps each overlay registered with the director from construction to destruction, and paints it
 * before its children.
 */
#include "engine/overlay.h"

#include "engine/director.h"

namespace engine {

Overlay::Overlay() { director().track(*this); }

Overlay::~Overlay() { director().forget(*this); }

void Overlay::dismiss() {
    dismissed_ = true;
    setVisible(false);
}

void Overlay::draw(Canvas& canvas, const Transform& toScreen) {
    paint(canvas);
    Node::draw(canvas, toScreen);
}

}  // namespace engine
