/*
 * Collects a frame as a list of textured quads in drawing order, and can tell afterwards which
 * texts are still readable. A reset starts the frame, and each quad takes a copy of the innermost
 * clip. Rectangles, rounded boxes and text all end in the `drawTexture` that takes a transform,
 * where useless quads are dropped. Each text remembers its place in the quad list, so what was
 * drawn later can be tested for covering it.
 */
#include "engine/canvas.h"

#include <array>
#include <cmath>

#include "engine/fonts.h"

namespace engine {
namespace {

// Under less alpha than this a text can still be read.
constexpr int kHidingAlpha = 240;

// Maps source pixels onto the box: a picture 100 wide in a box 50 wide gets a factor of 0.5. For
// the white pixel the factors are the box size itself.
Transform stretch(Size from, Rect to) {
    return {{to.x, to.y}, {to.width / from.width, 0}, {0, to.height / from.height}};
}

}  // namespace

Canvas::Canvas(Fonts& fonts) : fonts_(fonts), white_(Image::filled(1, 1, {})) {}

void Canvas::reset(Size screen) {
    // The lowest clip is the screen; `popClip` never removes it, so after a reset there is always
    // a clip to read.
    clips_.assign(1, {0, 0, screen.width, screen.height});
    quads_.clear();
    texts_.clear();
    characters_.clear();
}

// Cut by the clip around it, so a nested clip can shrink the visible area but not widen it.
void Canvas::pushClip(Rect box) { clips_.push_back(box.intersection(clips_.back())); }

void Canvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void Canvas::fillRect(Rect box, Color color) { drawTexture(white_, box, color); }

// Four corners of a disc, and the three rectangles between them.
void Canvas::fillRoundedRect(Rect box, int radius, Color color) {
    // Whole pixels make the corners and rectangles meet without seams.
    box = {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
    // At most half the shorter side: a 40 by 20 box with radius 16 gets 10, and its middle
    // rectangle, now of no height, is dropped. The inner `max` keeps the upper bound from falling
    // below 0.
    radius = std::clamp(radius, 0, std::max(0, static_cast<int>(std::min(box.width, box.height) / 2)));
    const auto r = static_cast<float>(radius);
    for (const float top : {box.y, box.bottom() - r}) {
        for (const float left : {box.x, box.right() - r}) {
            // The disc's picture is two radii wide, so each corner takes the matching quarter of
            // it.
            const Rect corner{left == box.x ? 0 : r, top == box.y ? 0 : r, r, r};
            drawTexture(disc(radius), corner, Transform{{left, top}}, color, Blend::Normal);
        }
        fillRect({box.x + r, top, box.width - 2 * r, r}, color);
    }
    fillRect({box.x, box.y + r, box.width, box.height - 2 * r}, color);
}

const Texture& Canvas::disc(int radius) {
    // One disc per radius is kept and used again. Quads hold its address, so an entry must not
    // move or go while they are in use.
    const auto [entry, isNew] = discs_.try_emplace(radius);
    if (isNew) {
        Image image = Image::filled(2 * radius, 2 * radius);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Coverage falls from 1 to 0 over one pixel at the rim. For radius 16, a pixel
                // centre at distance 15.5 gives 1, at 16 gives 0.5 and at 16.5 gives 0. The
                // multiplication copies the byte into all four channels, which is white already
                // multiplied by its alpha: 0.5 becomes 127 in each.
                const double inside = radius + 0.5 - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
                image.row(y)[x] = static_cast<std::uint32_t>(255 * std::clamp(inside, 0.0, 1.0)) * 0x01010101;
            }
        }
        entry->second.assign(std::move(image));
    }
    return entry->second;
}

void Canvas::drawTexture(const Texture& texture, Rect box, Color tint) {
    const Rect whole = texture.bounds();
    if (!box.empty()) drawTexture(texture, whole, stretch({whole.width, whole.height}, box), tint, Blend::Normal);
}

void Canvas::drawTexture(const Texture& texture, Rect source, const Transform& toScreen, Color tint, Blend blend) {
    const Rect shown = source.intersection(texture.bounds());
    // `isnormal` refuses a determinant that is zero, infinite or not a number; `isCovered` later
    // needs the inverse of the transform.
    if (shown.empty() || tint.a <= 0 || !std::isnormal(toScreen.determinant())) return;

    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    const Quad quad{&texture,      texture.revision(),
                    shown,         toScreen * Transform{{shown.x - source.x, shown.y - source.y}},
                    clips_.back(), {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)},
                    blend};
    if (!quad.bounds().empty()) quads_.push_back(quad);
}

void Canvas::drawText(std::string_view text, Vec2 position, const TextStyle& style, Color color, Vec2 anchor) {
    const Size size = fonts_.measure(text, style);
    // The anchor is a share of the text's size: {0, 0} puts the upper left corner at the position,
    // {0.5, 0.5} the middle.
    drawTransformedText(text, Transform{position - Vec2{anchor.x * size.width, anchor.y * size.height}}, style, color);
}

void Canvas::drawTransformedText(std::string_view text, const Transform& toScreen, const TextStyle& style,
                                 Color color) {
    const RenderedText& rendered = fonts_.render(text, style);
    const Rect whole = toScreen.bounds(rendered.size);
    const Rect box = whole.intersection(clips_.back());
    if (text.empty() || box.empty() || color.a <= 0) return;

    const auto margin = static_cast<float>(rendered.margin);
    // The rendered pictures have a margin around the text, so they start that much earlier to
    // leave the text itself at the origin.
    const Transform withMargin = toScreen * Transform{{-margin, -margin}};
    Color outline = style.outlineColor;
    // The outline fades with the text: alpha 200 under a text alpha of 128 becomes 100.
    outline.a = outline.a * color.a / 255;
    drawTexture(rendered.outline, rendered.outline.bounds(), withMargin, outline, Blend::Normal);
    drawTexture(rendered.letters, rendered.letters.bounds(), withMargin, color, Blend::Normal);

    // Recorded after its own quads, so that they do not count as covering it. The text is kept as
    // an offset, because `characters_` may move its memory as it grows.
    texts_.push_back({characters_.size(), text.size(), box, quads_.size(), box != whole});
    characters_ += text;
}

bool Canvas::isCovered(Vec2 point, std::size_t firstQuad) const {
    return std::any_of(quads_.begin() + static_cast<std::ptrdiff_t>(firstQuad), quads_.end(), [&](const Quad& quad) {
        // Additive quads only brighten what lies below, so they hide nothing.
        if (quad.blend != Blend::Normal || !quad.bounds().contains(point)) return false;
        // From the screen back to the picture: the inverse gives a point relative to the quad's
        // source, whose corner is then added.
        const Vec2 texel = quad.toScreen.inverse().apply(point) + Vec2{quad.source.x, quad.source.y};
        if (!quad.source.contains(texel)) return false;
        const int alpha = quad.texture->image().at(static_cast<int>(texel.x), static_cast<int>(texel.y)).a;
        // Each quad is judged alone, so two layers of alpha 200 do not add up to hide a text.
        return alpha * quad.color.a / 255 >= kHidingAlpha;
    });
}

std::vector<VisibleText> Canvas::visibleTexts(const TextFilter& wanted) const {
    constexpr std::array kProbes{0.1F, 0.3F, 0.5F, 0.7F, 0.9F};  // along the middle of the box
    std::vector<VisibleText> visible;
    for (const DrawnText& drawn : texts_) {
        const std::string_view text = std::string_view(characters_).substr(drawn.start, drawn.length);
        const auto isHidden = [&](float share) {
            return isCovered({drawn.box.x + drawn.box.width * share, drawn.box.center().y}, drawn.nextQuad);
        };
        // One free probe is enough to count as visible. For a box from 0 to 100 the probes lie at
        // 10, 30, 50, 70 and 90. An empty filter accepts all texts.
        if ((!wanted || wanted(text)) && !std::ranges::all_of(kProbes, isHidden))
            visible.push_back({std::string(text), drawn.box, drawn.cut});
    }
    return visible;
}

}  // namespace engine
