// Frames of couple Pang during a long combo, with every effect running: the game's logic and drawing, and the pixels.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <numeric>

#include "drive/commands.h"
#include "support/sandbox.h"

namespace {

constexpr double kBudgetMillis = 33;

using FrameMillis = std::array<double, 300>;

void playAndMeasure(const std::string& dataFolder, FrameMillis& frames) {
    base::ManualClock clock(support::kStartMillis);
    drive::Player player({dataFolder, "veteran", "", engine::Display::Headless, 1}, clock, stdout);
    for (const drive::Line& line : drive::readScript(PLAY_FOLDER "/pang/long_combo.steps")) runCommand(player, line);

    for (double& millis : frames) {
        const auto start = std::chrono::steady_clock::now();
        player.runFrames(1);
        benchmark::DoNotOptimize(player.app().director().screenshot());
        millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}

// The game's records are globals, so it needs a process of its own.
bool measureInNewProcess(FrameMillis& frames) {
    const support::TemporaryFolder folder;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(EXIT_FAILURE);
        playAndMeasure(folder.path(), frames);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void pangComboFrame(benchmark::State& state) {
    void* shared = mmap(nullptr, sizeof(FrameMillis), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return state.SkipWithError("cannot share memory");
    FrameMillis& frames = *new (shared) FrameMillis;
    for (auto _ : state) {
        if (!measureInNewProcess(frames)) return state.SkipWithError("the round could not be played");
        state.SetIterationTime(std::reduce(frames.begin(), frames.end()) / frames.size() / 1000);
    }
    std::ranges::sort(frames);
    const double slow = frames[frames.size() * 95 / 100];
    state.counters["p95_ms"] = slow;
    if (slow > kBudgetMillis) state.SetLabel("OVER BUDGET");
}
BENCHMARK(pangComboFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
