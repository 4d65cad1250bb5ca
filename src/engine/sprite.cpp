/*
 * Draws the sprite's part of its texture, turned from picture coordinates, which run down, and
 * then whatever the plain node draws.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"

namespace engine {

void Sprite::draw(Canvas& canvas, const Transform& toScreen) {
    if (texture_) {
        Transform fromPicture = Transform::upsideDown(source_.height);
        if (flippedX_) {
            // x becomes width - x: at a width of 40, column 10 lands at 30.
            fromPicture.origin.x = source_.width;
            fromPicture.xAxis.x = -1;
        }
        canvas.drawTexture(*texture_, source_, toScreen * fromPicture, color(), blend_);
    }
    Node::draw(canvas, toScreen);
}

}  // namespace engine
