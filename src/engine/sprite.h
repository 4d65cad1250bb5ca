#pragma once

#include "engine/blend.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A rectangle of a texture. Without a texture it shows nothing; nor does what lies outside the texture.
class Sprite : public Node {
public:
    Sprite(const Texture* texture, Rect source) : texture_(texture), source_(source) {}
    explicit Sprite(const Texture& texture) : Sprite(&texture, texture.bounds()) {}

    const Texture* texture() const { return texture_; }
    Rect source() const { return source_; }
    Size contentSize() const override { return {source_.width, source_.height}; }

    // Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    const Texture* texture_;
    Rect source_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
};

}  // namespace engine
