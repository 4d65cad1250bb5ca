/*
 * Measures how long parsing the unpacked sprite files takes, and fails when the parsed frames need
 * more memory than the budget.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/files.h"
#include "runtime/sprite.h"

namespace {

constexpr double kBudgetMegabytes = 20;

// The club's loading screen does this, and keeps the result.
void parseAllSprites(benchmark::State& state) {
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(base::contentFolder() + "unpacked")) {
        if (file.path().extension() == ".spt") files.push_back(base::readFile(file.path()).value());
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Starts again in each iteration, so the total is that of one pass. Capacity, not size,
        // counts the room each vector has reserved.
        bytes = sizeof xSpritNpc;
        for (const std::string& file : files) bytes += parseSprite(file).frames.capacity() * sizeof(SpriteFrame);
    }
    state.counters["MB"] = bytes / 1e6;
    if (bytes / 1e6 > kBudgetMegabytes) state.SkipWithError("the sprites take too much memory");
}
BENCHMARK(parseAllSprites)->Unit(benchmark::kMillisecond);

}  // namespace
