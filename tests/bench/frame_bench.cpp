// The cost of immediate-mode drawing: a busy frame through the game's calls, and the same draws sent straight to SDL.

#include <benchmark/benchmark.h>

#include <cmath>

#include "base/files.h"
#include "bench/measuring.h"
#include "engine/director.h"
#include "engine/fonts.h"
#include "engine/node.h"
#include "engine/rasterizer.h"
#include "runtime/frame.h"
#include "runtime/text.h"
#include "support/sandbox.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 60;
constexpr int kPictures = 40;
constexpr int kPictureSide = 64;

// A disc with a soft edge, in a colour of its own.
engine::Image disc(int number) {
    engine::Image image = engine::Image::filled(kPictureSide, kPictureSide);
    const double radius = kPictureSide / 2.0;
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            // The factor 80 makes the edge about 255 / 80, or 3 pixels, wide. At the centre 80 *
            // 32 is cut to 255, at 30 pixels from it the alpha is 160, and from 32 pixels on it is
            // 0, so the corners are clear.
            const int alpha = std::clamp(static_cast<int>(80 * (radius - std::hypot(x - radius, y - radius))), 0, 255);
            image.row(y)[x] = engine::Image::filled(1, 1, {number * 6, x * 4, y * 4, alpha}).pixels[0];
        }
    }
    return image;
}

// Use one at a time and do not copy it: the constructor points the global xGame.layer at this
// object's scene, and pictures_ holds pointers into textures_. The order of the members matters
// too, as director_ uses folder_ and clock_ and has to be destroyed before them.
class BusyFrame {
public:
    explicit BusyFrame(int percent) : percent_(percent) {
        xGame.layer = &director_.runningScene().addChild(std::make_unique<engine::Layer>());
        for (int i = 0; i < kPictures; ++i) {
            textures_[i].assign(disc(i));
            pictures_[i] = {.texture = &textures_[i], .width = kPictureSide, .height = kPictureSide};
        }
        // Formatted once here, so that build measures the drawing of text and not its making.
        for (int i = 0; i < kLabels; ++i) texts_[i] = format("손님 %d명 입장", i);
    }

    // Overfills the label cache, whose next sweep then forgets the labels that die with this scene.
    ~BusyFrame() {
        for (int i = 0; i < kLabels; ++i) gDrawString(0, 0, std::to_string(i), Anchor::Center, 10);
        sweepFrame();
    }

    void build() {
        // Sweeping comes first and not last, so that the finished frame stays in the scene for
        // quads to read after build returns.
        sweepFrame();
        {
            // The inner block ends the scale before the labels, which keep their size whatever the
            // percentage.
            const ScopedScale scale(percent_);
            // The pictures take turns, so neighbouring sprites never share a texture, and the two
            // factors scatter them over the screen.
            for (int i = 0; i < kSprites; ++i) drawImg(pictures_[i % kPictures], i * 37 % lcdW, i * 53 % lcdH);
        }
        for (int i = 0; i < kLabels; ++i)
            gDrawString(100 + i % 6 * 200, 40 + i / 6 * 70, texts_[i], Anchor::Center, 24, kWhite);
    }

    std::vector<engine::Quad> quads() { return quadsOf(director_); }

private:
    support::TemporaryFolder folder_;
    base::ManualClock clock_{support::kStartMillis};
    engine::Director director_{{base::contentFolder() + "package", folder_.path(), engine::Display::Headless}, clock_};
    int percent_;
    std::array<engine::Texture, kPictures> textures_;
    std::array<XIMG, kPictures> pictures_;
    std::array<std::string, kLabels> texts_;
};

// The budget is 1 ms.
void buildAndSweepFrame(benchmark::State& state) {
    BusyFrame frame(100);
    for (auto _ : state) frame.build();
}

// The argument is the sprites' size in percent.
void wholeFrame(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(0)));
    // PlainSdl is made from the quads of a finished frame, so one has to be built before the loop.
    frame.build();
    PlainSdl sdl(frame.quads());
    engine::Image target = engine::Image::filled(lcdW, lcdH);

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            frame.build();
            engine::rasterize(frame.quads(), target);
        });
        state.SetIterationTime(seconds);
        ours += seconds;
        // Measured in the same pass as our own frame, so a slow spell of the machine touches both
        // sides of the ratio. It stays out of the reported time, which is set by hand from our
        // seconds alone.
        theirs += secondsOf([&] { sdl.draw(); });
    }
    state.counters["sdl_ms"] = 1000 * theirs / static_cast<double>(state.iterations());
    state.counters["times_sdl"] = ours / theirs;
    if (ours > kMostTimesSdl * theirs) state.SetLabel("OVER BUDGET");
}

BENCHMARK(buildAndSweepFrame)->Unit(benchmark::kMillisecond);
// At 100 percent the sprites keep their own size; 85 and 130 make the rasterizer shrink and
// enlarge them.
BENCHMARK(wholeFrame)->Arg(100)->Arg(85)->Arg(130)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
