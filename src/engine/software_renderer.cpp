/*
 * Draws frames on the processor and copies them to the window through its SDL surface. `draw`
 * leaves its result in `frame_`, from which `present` and `capture` both take it, in either order.
 * The frame takes on the window's size at each `draw`.
 */
#include <SDL.h>

#include "engine/rasterizer.h"
#include "engine/renderer.h"

namespace engine {
namespace {

class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(SDL_Window& window) : window_(window) {}

    Size size() const override {
        // Asked for anew each time, since a resize of the window invalidates the surface.
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? Size{static_cast<float>(surface->w), static_cast<float>(surface->h)} : Size{1, 1};
    }

    void draw(std::span<const Quad> quads) override {
        const auto width = static_cast<int>(size().width);
        const auto height = static_cast<int>(size().height);
        if (frame_.width != width || frame_.height != height) frame_ = Image::filled(width, height);
        rasterize(quads, frame_);
    }

    void present() override {
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        // The window may have been resized since `draw`, and a larger frame would be written past
        // the surface's end. Such a frame is dropped.
        if (!surface || surface->w != frame_.width || surface->h != frame_.height) return;
        SDL_ConvertPixels(frame_.width, frame_.height, SDL_PIXELFORMAT_RGB888, frame_.pixels.data(), frame_.width * 4,
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(&window_);
    }

    Image capture() override { return frame_; }

private:
    SDL_Window& window_;
    Image frame_;
};

}  // namespace

// The hint is set before this renderer first asks for the window's surface, as SDL reads it when
// it sets that up.
std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Window& window) {
    // SDL would otherwise show the frame through the emulated OpenGL that this renderer is there to avoid.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareRenderer>(window);
}

}  // namespace engine
