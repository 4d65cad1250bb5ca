/*
 * Draws lists of textured quads through SDL's renderer and keeps the GPU copies of their textures.
 * `draw` clears the target, then gives each quad its clip, blend mode and four vertices, and gets
 * the SDL texture from `uploaded`, which sends the pixels again when the revision has changed. The
 * frame counter they share lets `draw` drop textures that have gone unused. `capture` reads back
 * what `draw` left, so it belongs before `present`. `makeGlRenderer` is the way in and gives null
 * when no acceptable renderer can be had.
 */
#include <SDL.h>

#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/handle.h"
#include "engine/renderer.h"

namespace engine {
namespace {

using SdlRenderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

constexpr std::uint64_t kKeptFrames = 120;  // how long a texture that is not drawn stays on the GPU

// Normal adds `1 - alpha` of the target to the whole source, which suits colours already
// multiplied by their alpha. The alpha factors zero and one leave the target's own alpha as it
// was.
SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor source = blend == Blend::AddByAlpha ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    const SDL_BlendFactor target = blend == Blend::Normal ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

// Top left, top right, bottom left, bottom right.
std::array<SDL_Vertex, 4> corners(const Quad& quad) {
    // Multiplies by alpha with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Passing
    // 255 gives the alpha itself.
    const auto channel = [&](int value) { return static_cast<Uint8>((value * quad.color.a + 127) / 255); };
    const SDL_Color color{channel(quad.color.r), channel(quad.color.g), channel(quad.color.b), channel(255)};

    // A stretched picture is read from just inside its edges, so that the next frame of an atlas does not bleed in.
    const auto inset = [](Vec2 axis) { return std::max(0.0F, 0.5F - 0.5F / std::hypot(axis.x, axis.y)); };
    // The inset is 0 texels at scale 1 or below, 0.25 at scale 2 and 0.375 at scale 4, nearing the
    // half texel from which linear filtering reads no neighbour.
    const Vec2 margin{inset(quad.toScreen.xAxis), inset(quad.toScreen.yAxis)};
    const Rect whole = quad.texture->bounds();

    std::array<SDL_Vertex, 4> vertices{};
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const bool bottom = i >= 2;
        const Vec2 position = quad.toScreen.apply({right ? quad.source.width : 0, bottom ? quad.source.height : 0});
        const float u = right ? quad.source.right() - margin.x : quad.source.x + margin.x;
        const float v = bottom ? quad.source.bottom() - margin.y : quad.source.y + margin.y;
        vertices[i] = {{position.x, position.y}, color, {u / whole.width, v / whole.height}};
    }
    return vertices;
}

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

    Size size() const override {
        int width = 1;
        int height = 1;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    void draw(std::span<const Quad> quads) override {
        constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};
        ++frame_;
        // A texture last drawn in frame 10 is kept through frame 130 and freed in frame 131. The
        // key is not dereferenced here.
        std::erase_if(uploads_, [this](const auto& entry) { return entry.second.lastUse + kKeptFrames < frame_; });

        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (const Quad& quad : quads) {
            SDL_Texture* texture = uploaded(*quad.texture);
            if (!texture) continue;
            const SDL_Rect clip{static_cast<int>(quad.clip.x), static_cast<int>(quad.clip.y),
                                static_cast<int>(quad.clip.width), static_cast<int>(quad.clip.height)};
            SDL_RenderSetClipRect(renderer_.get(), &clip);
            SDL_SetTextureBlendMode(texture, blendMode(quad.blend));
            SDL_RenderGeometry(renderer_.get(), texture, corners(quad).data(), 4, kTriangles.data(), kTriangles.size());
        }
    }

    void present() override { SDL_RenderPresent(renderer_.get()); }

    Image capture() override {
        Image image = Image::filled(static_cast<int>(size().width), static_cast<int>(size().height));
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
        // Makes the picture opaque whatever alpha the target held: 0x00123456 becomes 0xFF123456.
        for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
        return image;
    }

private:
    struct Upload {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        std::uint64_t revision = 0;
        std::uint64_t lastUse = 0;
    };

    SDL_Texture* uploaded(const Texture& texture) {
        Upload& upload = uploads_[&texture];
        upload.lastUse = frame_;
        // A new entry holds revision 0, so any other revision uploads at once. The revision is
        // stored before the upload is tried: if no texture can be made, `draw` skips the quad
        // until the revision changes.
        if (std::exchange(upload.revision, texture.revision()) != texture.revision()) {
            const Image& image = texture.image();
            upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                   image.width, image.height));
            SDL_UpdateTexture(upload.texture.get(), nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureScaleMode(upload.texture.get(),
                                    texture.filter() == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        return upload.texture.get();
    }

    // Declared before `uploads_` so that it is destroyed after them: SDL frees a renderer's
    // textures along with it, and the handles would then free them again.
    SdlRenderer renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::uint64_t frame_ = 0;
};

// Asks the current context.
bool isEmulated() {
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    // A driver that gives no name counts as emulated.
    return !name || std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "Software"},
                                        [name](const char* mark) { return SDL_strstr(name, mark) != nullptr; });
}

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer(SDL_Window& window, bool acceptEmulated) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // `isEmulated` needs the context that creating the renderer made current, so this test cannot
    // come earlier.
    if (!renderer || (!acceptEmulated && isEmulated())) return nullptr;
    return std::make_unique<GlRenderer>(std::move(renderer));
}

}  // namespace engine
