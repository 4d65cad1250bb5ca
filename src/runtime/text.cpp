/*
 * Draws texts and digit-strip numbers into the current frame. Text goes through drawLabel, which
 * reuses a label from a cache of layer children where it can and otherwise builds one for
 * addToFrame; both kinds then get zoom, scale, colour and opacity from place. resetLabelCache has
 * to run before the first text of a frame, because it hides the cached labels and only a hidden
 * label counts as free.
 */
#include "runtime/text.h"

#include "engine/label.h"
#include "runtime/stage.h"

namespace {

constexpr int kPlainKerning = -2;
constexpr int kBoldKerning = -3;
constexpr int kOutlineWidth = 2;
constexpr int kMostLabelsKept = 86;  // from one frame to the next

// The label cache. An entry is visible once it has been used in this frame.
base::Kept<List<engine::Label*, 150>> xFontRe;

// The visibility test lets one text be drawn twice in a frame: the first use makes its label
// visible, so the second search passes over it. Besides the text only the size must match, as
// useCachedLabel overwrites the whole style.
engine::Label* getFontRe(std::string_view text, int size) {
    for (engine::Label* label : xFontRe) {
        if (!label->isVisible() && label->style().size == size && label->text() == text) return label;
    }
    return nullptr;
}

engine::Label* addFontRe(std::string_view text, const engine::TextStyle& style) {
    // A full cache loses no text: drawLabel takes the null as its cue to build an uncached label.
    if (xFontRe.full()) return nullptr;
    return *xFontRe.add(&xGame.layer->addChild(std::make_unique<engine::Label>(text, style), 0, kCachedLabelTag));
}

// The cached label for a text, put over all that is drawn so far; null when the cache has no room.
engine::Label* useCachedLabel(std::string_view text, const engine::TextStyle& style) {
    engine::Label* label = getFontRe(text, style.size);
    if (!label) return addFontRe(text, style);
    label->setStyle(style);
    label->setVisible(true);
    xGame.layer->reorderChild(*label, 0);
    return label;
}

engine::TextStyle plainStyle(int size) { return {.size = size, .kerning = kPlainKerning, .wrapWidth = iLabelWidth}; }

engine::TextAlign alignmentOf(Anchor anchor) {
    if (anchor == Anchor::Right) return engine::TextAlign::Right;
    return anchor == Anchor::Left || anchor == Anchor::TopLeft ? engine::TextAlign::Left : engine::TextAlign::Center;
}

void place(engine::Label& label, float x, float y, Anchor anchor, Color color) {
    // Unlike a picture, a text reads the zoom centre's y as counted from the top.
    const Zoom& zoom = xDraw.zoom;
    // The point moves away from the zoom centre: with factor 1.5 and a centre at x 100, x 200
    // lands on 200 + 100 * 0.5 = 250. At factor 1 only the flip to a y counted from the bottom
    // remains.
    label.setPosition(
        {x + (x - zoom.center.x) * (zoom.factor - 1), lcdH - (y + (y - zoom.center.y) * (zoom.factor - 1))});
    const engine::Vec2 scale = drawScale();
    label.setScale(scale.x, scale.y);
    label.setAnchor(engineAnchor(anchor));
    label.setColor(engineColor(color));
    label.setOpacity(xDraw.alpha);
}

void drawLabel(float x, float y, std::string_view text, Anchor anchor, engine::TextStyle style, Color color) {
    if (text.empty() || xDraw.alpha == 0) return;
    style.align = alignmentOf(anchor);
    if (engine::Label* cached = isClipOpen() ? nullptr : useCachedLabel(text, style)) {
        place(*cached, x, y, anchor, color);
        return;
    }
    auto label = std::make_unique<engine::Label>(text, style);
    place(*label, x, y, anchor, color);
    addToFrame(std::move(label));
}

}  // namespace

void gDrawString(int x, int y, std::string_view text, Anchor anchor, int size) {
    drawLabel(x, y, text, anchor, plainStyle(size), xDraw.color);
}

void gDrawString(int x, int y, std::string_view text, Anchor anchor, int size, Color color) {
    gSetColor(color);
    gDrawString(x, y, text, anchor, size);
}

void gDrawStringBold(float x, float y, std::string_view text, Anchor anchor, int size, Color color, Color outline) {
    engine::TextStyle style = plainStyle(size);
    style.kerning = kBoldKerning;
    style.outline = kOutlineWidth;
    style.outlineColor = engineColor(outline);
    drawLabel(x, y, text, anchor, style, color);
}

int getLabelWidth(std::string_view text, int size, bool bold) {
    engine::TextStyle style = plainStyle(size);
    style.outline = bold ? kOutlineWidth : 0;
    return static_cast<int>(engine::Label(text, style).contentSize().width);
}

void drawNum(const Cutout& digits, int x, int y, int value, int gap, Anchor anchor) {
    if (value < 0) return;
    const std::string number = std::to_string(value);
    const int width = digits.w / 10;
    const int step = width + gap;
    int center = x + width / 2;
    // For 123 with digits 20 wide, a gap of 2 and x 100, the step is 22 and the first centre 110.
    // Center moves it back by 3 * 22 / 2 = 33, so the digits land on 77, 99 and 121.
    switch (anchor) {
        case Anchor::Left: break;
        case Anchor::Center: center -= countOf(number) * step / 2; break;
        case Anchor::Right: center -= countOf(number) * step; break;
        default: return;
    }
    for (const char digit : number) {
        drawImg(digits.column(digit - '0', 10), center, y);
        center += step;
    }
}

void drawNumPacker(int frame, int x, int y, int value, int gap, Anchor anchor) {
    drawNum(atlasFrame(frame), x, y, value, gap, anchor);
}

void clearLabelCache() {
    // The layer owns the labels and the list only points to them, so both must be emptied together
    // or the list would dangle.
    if (xGame.layer) xGame.layer->removeChildByTagRKV(kCachedLabelTag);
    xFontRe.clear();
}

void resetLabelCache() {
    // 86 labels stay, while with 87 the whole cache goes and the loop below finds nothing to hide.
    if (xFontRe.size() > kMostLabelsKept) clearLabelCache();
    for (engine::Label* label : xFontRe) label->setVisible(false);
}
