/*
 * Helps benchmarks time drawing and play. quadsOf turns a running scene into window quads, which
 * PlainSdl converts once into textures and rectangles, so that draw repeats only the copying.
 * measureAfter forks, plays a script in the child, measures there and hands the figures back
 * through shared memory; a failure on either side comes out as an empty optional.
 */
#pragma once

#include <SDL.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <tuple>

#include "drive/commands.h"
#include "engine/handle.h"
#include "engine/rasterizer.h"
#include "engine/viewport.h"
#include "runtime/game.h"
#include "support/sandbox.h"

constexpr double kMostTimesSdl = 1.25;
constexpr double kFrameBudgetMillis = 33;

// What the running scene would draw.
inline std::vector<engine::Quad> quadsOf(engine::Director& director) {
    const engine::Viewport viewport(director.designSize(), director.windowSize(), engine::ResolutionPolicy::ShowAll);
    return viewport.toWindow(director.record().quads());
}

// SDL's own software renderer, with every texture and rectangle made beforehand.
class PlainSdl {
public:
    explicit PlainSdl(const std::vector<engine::Quad>& quads) {
        for (const engine::Quad& quad : quads) {
            // Quads that share a texture share one SDL copy: operator[] leaves an empty handle the
            // first time, and only then are the pixels uploaded.
            auto& texture = textures_[quad.texture];
            if (!texture) {
                const engine::Image& image = quad.texture->image();
                texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                image.width, image.height));
                SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            }
            const engine::Rect box = quad.toScreen.bounds({quad.source.width, quad.source.height});
            const SDL_FRect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
            draws_.push_back({texture.get(),
                              {int(source.x), int(source.y), int(source.w), int(source.h)},
                              {box.x, box.y, box.width, box.height}});
        }
    }

    void draw() {
        SDL_RenderClear(renderer_.get());
        for (const auto& [texture, source, box] : draws_) SDL_RenderCopyF(renderer_.get(), texture, &source, &box);
        // SDL may batch the copies; flushing gets them carried out before draw returns, inside a
        // measurement taken around it.
        SDL_RenderFlush(renderer_.get());
    }

private:
    // Members are destroyed in reverse order, so the textures go before their renderer, and the
    // renderer before the surface it draws on.
    engine::Handle<SDL_Surface, SDL_FreeSurface> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, lcdW, lcdH, 32, SDL_PIXELFORMAT_RGB888)};
    engine::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    std::map<const engine::Texture*, engine::Handle<SDL_Texture, SDL_DestroyTexture>> textures_;
    std::vector<std::tuple<SDL_Texture*, SDL_Rect, SDL_FRect>> draws_;
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plays a script and then measures. The game's records are globals, so that needs a process of its own.
template <class Figures>
std::optional<Figures> measureAfter(const char* script, const char* account, Figures (*measure)(drive::Player&)) {
    // An anonymous shared mapping stays common to both processes after fork, whereas the child's
    // ordinary memory is its own copy.
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return std::nullopt;

    const support::TemporaryFolder folder;
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(EXIT_FAILURE);
        base::ManualClock clock(support::kStartMillis);
        drive::Player player({folder.path(), account, "", engine::Display::Headless, 1}, clock, stdout);
        for (const drive::Line& line : drive::readScript(script)) runCommand(player, line);
        // The parent copies this object out of the shared pages, so Figures must hold plain
        // values: a pointer to the child's heap would mean nothing there.
        new (shared) Figures(measure(player));
        // _Exit skips destructors, which leaves the temporary folder to the parent's object.
        std::_Exit(EXIT_SUCCESS);
    }

    int status = 0;
    std::optional<Figures> figures;
    // A zero status means a normal exit with code 0; a signal or EXIT_FAILURE leaves the optional
    // empty.
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) figures = *static_cast<Figures*>(shared);
    munmap(shared, sizeof(Figures));
    return figures;
}
