// Frames of couple Pang during a long combo, with every effect running: the game's logic and drawing, and the pixels.

#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/measuring.h"

namespace {

using FrameMillis = std::array<double, 300>;

FrameMillis measureFrames(drive::Player& player) {
    FrameMillis frames;
    for (double& millis : frames) {
        // Each time covers one frame of play and one screenshot; DoNotOptimize keeps the compiler
        // from dropping the unused picture.
        millis = 1000 * secondsOf([&] {
                     player.runFrames(1);
                     benchmark::DoNotOptimize(player.app().director().screenshot());
                 });
    }
    return frames;
}

void pangComboFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frames = measureAfter(PLAY_FOLDER "/pang/long_combo.steps", "veteran", measureFrames);
        if (!frames) return state.SkipWithError("the round could not be played");
        // Manual times are given in seconds, so the mean of the 300 millisecond values is divided
        // by 1000.
        state.SetIterationTime(std::reduce(frames->begin(), frames->end()) / frames->size() / 1000);

        std::ranges::sort(*frames);
        // Relies on the ascending sort above: 300 * 95 / 100 is 285, which leaves 14 frames after
        // this one.
        const double slow = (*frames)[frames->size() * 95 / 100];
        state.counters["p95_ms"] = slow;
        if (slow > kFrameBudgetMillis) state.SetLabel("OVER BUDGET");
    }
}
BENCHMARK(pangComboFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
