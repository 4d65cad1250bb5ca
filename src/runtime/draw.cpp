/*
 * Turns drawing calls into sprites that hang in the scene until clearStage. drawImg drops what
 * cannot be seen; place then applies xDraw, converts y from top-down to the engine's bottom-up
 * count and picks the parent: the open layer group, else the open clip, else the game's layer.
 * Clip and layer group are shared state, at most one of each, so every opening call needs its
 * closing one. The tile group outlives the frame: clearStage only hides it, and drawGroup shows it
 * again.
 */
#include "runtime/draw.h"

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "runtime/pictures.h"
#include "runtime/scroll.h"
#include "runtime/stage.h"

namespace {

constexpr int kPopupBgPercent = 500;

struct OpenClip {
    Rect area;
    engine::Node* node = nullptr;
};

struct LayerGroup {
    std::unique_ptr<engine::Sprite> canvas;
    DrawState stateBefore;
};

base::Kept<std::optional<OpenClip>> clip;
base::Kept<std::optional<LayerGroup>> layerGroup;

engine::Rect sourceOf(const Cutout& cutout) {
    return {static_cast<float>(cutout.x), static_cast<float>(cutout.y), static_cast<float>(cutout.w),
            static_cast<float>(cutout.h)};
}

// The same as center + (position - center) * factor: with factor 2 and a centre at x 400, x 500
// moves to 600.
engine::Vec2 zoomed(engine::Vec2 position) {
    const engine::Vec2 center{xDraw.zoom.center.x, xDraw.zoom.center.y};
    return position + (position - center) * (xDraw.zoom.factor - 1);
}

// An alpha of 0 hides additive pictures too, although applyDrawState never passes them the alpha.
bool isInvisible() {
    const engine::Vec2 scale = drawScale();
    return xDraw.alpha == 0 || scale.x == 0 || scale.y == 0;
}

void openClip(const Rect& area, int tag) {
    auto node = std::make_unique<engine::ClipNode>(engine::Size(area.w, area.h));
    node->setPosition(engine::Vec2(area.x, lcdH - area.y - area.h));
    clip = {area, &xGame.layer->addChild(std::move(node), 0, tag)};
}

// The mask lies over the middle of the whole picture, wherever the cutout is.
std::unique_ptr<engine::Sprite> maskedSpriteWithSprite(const Cutout& cutout, const XIMG& mask) {
    const XIMG& img = *cutout.img;
    const engine::Vec2 offset{(mask.width - img.width) / 2.0f, (mask.height + img.height) / 2.0f - cutout.h};
    return std::make_unique<engine::Sprite>(
        *engine::director().textures().masked(*img.texture, sourceOf(cutout), *mask.texture, offset));
}

void applyDrawState(engine::Sprite& sprite) {
    const engine::Vec2 scale = drawScale();
    sprite.setScale(scale.x, scale.y);
    sprite.setRotation(xDraw.rotation);
    sprite.setFlippedX(xDraw.flip);
    if (xDraw.tint && xDraw.blend != Blend::AdditiveFull) sprite.setColor(engineColor(xDraw.color));
    switch (xDraw.blend) {
        case Blend::Off: sprite.setOpacity(xDraw.alpha); break;
        case Blend::Additive: sprite.setBlend(engine::Blend::AddByAlpha); break;
        case Blend::AdditiveFull: sprite.setBlend(engine::Blend::Add); break;
    }
}

void place(std::unique_ptr<engine::Sprite> sprite, float x, float y, Anchor anchor) {
    applyDrawState(*sprite);
    sprite->setAnchor(engineAnchor(anchor));
    // Inside a group y counts from the canvas's top: on a canvas 200 high, y 30 becomes 170.
    const float top = layerGroup ? layerGroup->canvas->contentSize().height : lcdH;
    sprite->setPosition(zoomed({x, top - y}));
    if (layerGroup) {
        layerGroup->canvas->addChild(std::move(sprite), 0, kThisFrameTag);
    } else {
        addToFrame(std::move(sprite));
    }
}

Cutout partOrWhole(const Cutout& from, int x, int y, int w, int h) {
    return w == 0 && h == 0 ? from : from.part(x, y, w, h);
}

}  // namespace

bool isClipOpen() { return clip.has_value(); }

std::optional<Rect> openClipArea() { return clip ? std::optional(clip->area) : std::nullopt; }

engine::Vec2 drawScale() {
    // A scale of 50 with scaleXY (200, 100) and a zoom of 1.5 gives 0.75 both ways.
    const Point percent = xDraw.scale ? Point{*xDraw.scale, *xDraw.scale} : xDraw.scaleXY.value_or(Point{100, 100});
    return engine::Vec2{percent.x / 100.0f, percent.y / 100.0f} * xDraw.zoom.factor;
}

engine::Vec2 engineAnchor(Anchor anchor) {
    static constexpr std::array<engine::Vec2, 6> kAnchors{{{0.5, 0.5}, {0.5, 0}, {0.5, 1}, {0, 1}, {0, 0.5}, {1, 0.5}}};
    return kAnchors[toInt(anchor)];
}

void addToFrame(std::unique_ptr<engine::Node> node) {
    // A child's position counts from its parent, so the clip's own position is taken off: x 150 in
    // a clip at 100 becomes 50.
    if (clip) node->setPosition(node->position() - clip->node->position());
    (clip ? clip->node : xGame.layer)->addChild(std::move(node), 0, kThisFrameTag);
}

void clearStage() {
    // Dropped first, since it points to a node that the next line removes.
    clip.reset();
    xGame.layer->removeChildByTagRKV(kThisFrameTag);
    if (xTileGroup.node) xTileGroup.node->setVisible(false);
}

void gSetClip(bool open, int x, int y, int w, int h) {
    clip.reset();
    if (open) openClip({x, y, w, h}, kThisFrameTag);
}

ScopedClip::ScopedClip(int x, int y, int w, int h) {
    if (clip) outer_ = clip->area;
    gSetClip(true, x, y, w, h);
}

ScopedClip::~ScopedClip() {
    clip.reset();
    // A new node for the same area, added last, so later pictures cover those of the inner clip.
    if (outer_) openClip(*outer_, kThisFrameTag);
}

void drawImg(const Cutout& cutout, float x, float y, Anchor anchor) {
    if (!cutout.img || !cutout.img->loaded() || cutout.w <= 0 || cutout.h <= 0 || isInvisible()) return;
    // Until the mask is loaded nothing is drawn, rather than the picture unmasked.
    if (!xDraw.mask) {
        place(std::make_unique<engine::Sprite>(cutout.img->texture, sourceOf(cutout)), x, y, anchor);
    } else if (xDraw.mask->loaded()) {
        place(maskedSpriteWithSprite(cutout, *xDraw.mask), x, y, anchor);
    }
}

void drawImg(const XIMG& img, float x, float y, int srcX, int srcY, int w, int h, Anchor anchor) {
    drawImg(partOrWhole(img, srcX, srcY, w, h), x, y, anchor);
}

void drawPacker(int frame, float x, float y, Anchor anchor) { drawImg(atlasFrame(frame), x, y, anchor); }

void drawPacker(int frame, float x, float y, int srcX, int srcY, int w, int h, Anchor anchor) {
    drawImg(partOrWhole(atlasFrame(frame), srcX, srcY, w, h), x, y, anchor);
}

void drawScaled(const Cutout& cutout, float x, float y, int percent, Anchor anchor) {
    ScopedScale scale(percent);
    drawImg(cutout, x, y, anchor);
}

void fillRect(float x, float y, int w, int h) {
    ScopedTint tint(xDraw.color);
    drawImg(Cutout(imgRect, 0, 0, w, h), x, y, Anchor::TopLeft);
}

void fillScreen(Color color, int alpha) {
    // A fresh state keeps any scale, zoom, mask or blend in force away from the fill; the guard
    // also undoes the two setters below.
    Scoped<DrawState> plain(xDraw, DrawState{});
    gSetColor(color);
    gSetAlpha(alpha);
    fillRect(0, 0, lcdW, lcdH);
}

void drawPopupBg() {
    drawScaled(imgEditBg, cx, cy, kPopupBgPercent);
    forgetWheelLists();
}

// Blend, scale, rotation and zoom wait for getLayerGroup, which applies them once to the whole;
// left in force, they would act on each picture and again on the canvas. Colour, tint, flip, alpha
// and mask stay as they are. A second call before getLayerGroup discards the first canvas.
void setLayerGroup(const XIMG& canvas) {
    layerGroup = {std::make_unique<engine::Sprite>(canvas.texture, sourceOf(canvas)), xDraw};
    xDraw.blend = Blend::Off;
    xDraw.scale.reset();
    xDraw.scaleXY.reset();
    xDraw.rotation = 0;
    xDraw.zoom.factor = 1;
}

void getLayerGroup(float x, float y, Anchor anchor) {
    if (!layerGroup) return;
    std::unique_ptr<engine::Sprite> canvas = std::move(layerGroup->canvas);
    xDraw = layerGroup->stateBefore;
    // Closed before place runs, which would otherwise look for the canvas that was just moved out.
    layerGroup.reset();
    if (canvas->texture() && !isInvisible()) place(std::move(canvas), x, y, anchor);
}

void beginTileGroup(int width, int height) {
    xGame.layer->removeChildByTagRKV(kTileGroupTag);
    // Pictures added from here on hang from the clip node, not from the layer, so clearStage
    // leaves them alone. No other clip may be opened before endTileGroup, as that would close this
    // one.
    openClip({0, 0, width, height}, kTileGroupTag);
    xTileGroup = {.width = width, .height = height, .node = clip->node};
}

void endTileGroup() {
    clip.reset();
    xTileGroup.node->setVisible(false);
}

void drawGroup(float x, float y) {
    engine::Node* node = xTileGroup.node;
    if (!node || isInvisible()) return;
    const engine::Vec2 scale = drawScale();
    node->setScale(scale.x, scale.y);
    node->setPosition(zoomed({x, lcdH - xTileGroup.height - y}));
    node->setOpacity(xDraw.alpha);
    node->setVisible(true);
    xGame.layer->reorderChild(*node, 0);
}
