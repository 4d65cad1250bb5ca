/*
 * Opens one font through SDL_ttf and caches what it yields for each character: metrics on first
 * request, pixels only when coverage is asked for.
 */
#include "engine/font_face.h"

#include <SDL_ttf.h>

#include "engine/handle.h"

namespace engine {

// These metrics remain when the font cannot be opened: at size 20, ascent 20, descent 0 and line
// height 20.
FontFace::FontFace(const std::string& path, int size, bool bold) : metrics_{size, 0, size} {
    TTF_Init();
    font_ = TTF_OpenFont(path.c_str(), size);
    if (!font_) return;
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
    metrics_ = {TTF_FontAscent(font_), -TTF_FontDescent(font_),
                std::max(TTF_FontHeight(font_), TTF_FontLineSkip(font_))};
}

FontFace::~FontFace() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

Glyph& FontFace::glyph(char32_t code) {
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    Glyph& glyph = entry->second;
    if (isNew && font_ && code >= U' ') {
        glyph.code = code;
        TTF_GlyphMetrics32(font_, code, &glyph.inkLeft, &glyph.inkRight, nullptr, nullptr, &glyph.advance);
    }
    return glyph;
}

const Coverage& FontFace::coverage(Glyph& glyph) {
    if (glyph.coverage) return *glyph.coverage;
    // Stored before rendering, so a glyph that has no ink or fails to render keeps an empty
    // coverage and is not tried again.
    Coverage& coverage = glyph.coverage.emplace();
    if (glyph.inkRight <= glyph.inkLeft) return coverage;

    // A shaded surface's palette indexes are the coverage itself.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Shaded(font_, glyph.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return coverage;
    coverage.width = surface->w;
    coverage.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        // Rows of the surface may be padded to pitch, so they are copied one by one to pack the
        // values at width per row.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        coverage.values.insert(coverage.values.end(), row, row + surface->w);
    }
    return coverage;
}

}  // namespace engine
