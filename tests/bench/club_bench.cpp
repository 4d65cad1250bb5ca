// The largest club at its busiest.

#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/measuring.h"
#include "club/floor/astar.h"
#include "club/tick.h"

namespace {

constexpr int kFrames = 100;

constexpr double kTickBudgetMillis = 0.3;
constexpr double kBuildBudgetMillis = 2;
constexpr double kSearchBudgetMillis = 0.2;
constexpr double kMemoryBudgetMegabytes = 250;

// Times are in milliseconds.
struct Figures {
    double tick = 0;
    double build = 0;  // a frame without its pixels
    double frame = 0;
    double sdl = 0;
    double longestSearch = 0;
    double longestWholeFloorSearch = 0;  // a leaving guest's second try
    double megabytes = 0;
};

// Times the whole loop once and divides, so that work much shorter than the clock's resolution can
// still be measured. 100 runs in 0.05 seconds give 0.5 ms.
template <class Work>
double meanMillis(int repeats, Work work) {
    return 1000 * secondsOf([&] {
               for (int i = 0; i < repeats; ++i) work();
           }) /
           repeats;
}

// On Linux the second number in statm is the resident size in pages: 25600 pages of 4096 bytes are
// 100 MB. If it cannot be read, the result is 0.
double residentMegabytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// From each corner of the floor to every cell, reachable or not.
double longestSearchMillis(int expansions) {
    double longest = 0;
    for (const Tile start : {Tile{0, 0}, {xMap.w - 1, 0}, {0, xMap.h - 1}, {xMap.w - 1, xMap.h - 1}}) {
        forEachFloorTile([&](Tile goal) {
            const auto search = [&] { setAstar(start, goal - floorOrigin(), Obstacles::Objects, expansions); };
            // Each search is averaged over ten runs before it competes for the longest, which
            // softens a single interruption by the system.
            longest = std::max(longest, meanMillis(10, search));
        });
    }
    return longest;
}

Figures measureClub(drive::Player& player) {
    engine::Director& director = player.app().director();
    engine::Image target = engine::Image::filled(lcdW, lcdH);
    const auto wholeFrame = [&] {
        player.runFrames(1);
        engine::rasterize(quadsOf(director), target);
    };
    // Without this first frame, the decoding would be counted in the means below.
    wholeFrame();  // decodes the pictures

    Figures figures;
    figures.build = meanMillis(kFrames, [&] { player.runFrames(1); });
    figures.frame = meanMillis(kFrames, wholeFrame);
    // Read before the SDL copy of the frame and the searches, so that their memory is not counted
    // as the club's.
    figures.megabytes = residentMegabytes();
    PlainSdl sdl(quadsOf(director));
    figures.sdl = meanMillis(10, [&] { sdl.draw(); });
    figures.longestSearch = longestSearchMillis(kSearchExpansions);
    figures.longestWholeFloorSearch = longestSearchMillis(kWholeFloorExpansions);
    // The ticks come last: they move the club on by a hundred steps, and the other figures should
    // be taken from the scene as it was entered.
    figures.tick = meanMillis(kFrames, tickClub);
    return figures;
}

void fullClubFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto figures = measureAfter(PLAY_FOLDER "/guests/busy.steps", "full", measureClub);
        if (!figures) return state.SkipWithError("the club could not be entered");
        // The names are bound by position, so a field added to Figures or moved within it has to
        // be matched here.
        const auto [tick, build, frame, sdl, search, wholeFloorSearch, megabytes] = *figures;
        state.SetIterationTime(frame / 1000);
        state.counters = {{"tick_ms", tick},
                          {"build_ms", build},
                          {"times_sdl", frame / sdl},
                          {"search_ms", search},
                          {"whole_floor_search_ms", wholeFloorSearch},
                          {"MB", megabytes}};

        // A frame has to meet two limits at once, a fixed time and a multiple of what plain SDL
        // needs for the same quads; the smaller one decides. Both kinds of search share one
        // budget, so the slower one counts.
        const bool fast = tick <= kTickBudgetMillis && build <= kBuildBudgetMillis &&
                          std::max(search, wholeFloorSearch) <= kSearchBudgetMillis &&
                          frame <= std::min(kFrameBudgetMillis, kMostTimesSdl * sdl);
        if (!fast || megabytes > kMemoryBudgetMegabytes) state.SetLabel("OVER BUDGET");
    }
}
// One iteration is enough because measureClub repeats the work itself, and the time reported is
// its mean frame.
BENCHMARK(fullClubFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
