#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text_style.h"
#include "engine/texture.h"

namespace engine {

class Files;
class FontFace;

struct FontMetrics {
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
    int lineHeight = 0;
};

// A text in white, to be tinted when it is drawn. Its textures reach `margin` beyond `size` on every side.
struct RenderedText {
    Size size;
    int margin = 0;
    Texture letters;
    Texture outline;
};

// Lays out and renders text in the application's one TrueType font, and keeps the results while they are in use.
class Fonts {
public:
    explicit Fonts(Files& files);
    ~Fonts();

    // "a.ttf" of the package unless another file is selected.
    void select(std::string_view fileName);

    Size measure(std::string_view text, const TextStyle& style) { return render(text, style).size; }
    FontMetrics metrics(int size);

    // Valid until the next `forgetUnused`.
    const RenderedText& render(std::string_view text, const TextStyle& style);

    // Once a frame.
    void forgetUnused();

private:
    struct Entry {
        RenderedText text;
        std::uint64_t lastUse = 0;
    };

    FontFace& face(int size, bool bold);

    Files& files_;
    std::string fileName_ = "a.ttf";
    std::map<std::pair<int, bool>, std::unique_ptr<FontFace>> faces_;
    std::unordered_map<std::string, Entry> texts_;
    std::string key_;  // kept to spare an allocation for each look-up
    std::uint64_t frame_ = 0;
};

}  // namespace engine
