/*
 * Measures and draws a label's text, turning the node's upward y axis over by the measured height,
 * before drawing its children.
 */
#include "engine/label.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/fonts.h"

namespace engine {

Size Label::contentSize() const { return director().fonts().measure(text_, style_); }

void Label::draw(Canvas& canvas, const Transform& toScreen) {
    canvas.drawTransformedText(text_, toScreen * Transform::upsideDown(contentSize().height), style_, color());
    Node::draw(canvas, toScreen);
}

}  // namespace engine
