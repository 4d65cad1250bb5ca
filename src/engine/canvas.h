#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "engine/text_style.h"
#include "engine/texture.h"

namespace engine {

class Fonts;

// One draw: all that a renderer needs to know.
struct Quad {
    const Texture* texture = nullptr;
    std::uint64_t revision = 0;  // the texture's, so that equal quads give equal pixels
    Rect source;
    Transform toScreen;  // from pixels counted from the source's top left corner
    Rect clip;
    Color color;
    Blend blend = Blend::Normal;

    bool operator==(const Quad&) const = default;
    Rect bounds() const { return toScreen.bounds({source.width, source.height}).intersection(clip); }
};

struct VisibleText {
    std::string text;
    Rect box;
    bool cut = false;  // a clip or the screen's edge hides some of it
};

// Collects the draws of one frame, in design pixels from the top left of the screen. Textures must outlive the frame.
class Canvas {
public:
    explicit Canvas(Fonts& fonts);

    void fillRect(Rect box, Color color);
    void fillRoundedRect(Rect box, int radius, Color color);
    void drawTexture(const Texture& texture, Rect box, Color tint = {});
    void drawTexture(const Texture& texture, Rect source, const Transform& toScreen, Color tint, Blend blend);

    // `anchor` is the point of the text's box that lies at `position`: (0, 0) its top left, (0.5, 0.5) its centre.
    void drawText(std::string_view text, Vec2 position, const TextStyle& style, Color color, Vec2 anchor = {});
    void drawTransformedText(std::string_view text, const Transform& toScreen, const TextStyle& style, Color color);

    // Clips nest.
    void pushClip(Rect box);
    void popClip();

    // Starts a new frame.
    void reset(Size screen);
    const std::vector<Quad>& quads() const { return quads_; }

    // In drawing order, without those that later draws hide. `wanted` may narrow the search.
    using TextFilter = std::function<bool(std::string_view)>;
    std::vector<VisibleText> visibleTexts(const TextFilter& wanted = {}) const;

private:
    struct DrawnText {
        std::size_t start;  // in `characters_`
        std::size_t length;
        Rect box;
        std::size_t nextQuad;
        bool cut;
    };

    bool isCovered(Vec2 point, std::size_t firstQuad) const;
    const Texture& disc(int radius);

    Fonts& fonts_;
    Texture white_;
    std::map<int, Texture> discs_;
    std::vector<Rect> clips_;
    std::vector<Quad> quads_;
    std::vector<DrawnText> texts_;
    std::string characters_;
};

}  // namespace engine
