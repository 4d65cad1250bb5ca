#pragma once

#include <memory>
#include <span>

#include "engine/canvas.h"

struct SDL_Window;

namespace engine {

// Puts quads, whose coordinates are the window's pixels, into the window.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual Size size() const = 0;
    virtual void draw(std::span<const Quad> quads) = 0;

    // Either of these may follow `draw`.
    virtual void present() = 0;
    virtual Image capture() = 0;
};

// Null when the window has no OpenGL, or, unless `acceptEmulated`, only one that the processor emulates: that is
// several times slower than the software renderer.
std::unique_ptr<Renderer> makeGlRenderer(SDL_Window& window, bool acceptEmulated);

std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Window& window);

}  // namespace engine
