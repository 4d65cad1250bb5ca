#include <benchmark/benchmark.h>

#include "support/real_tables.h"

namespace {

// Every start does this once. Budget: 50 ms.
void parseAllTables(benchmark::State& state) {
    const std::vector<support::TableFile> files = support::realTableFiles();
    for (auto _ : state) {
        for (const support::TableFile& file : files) loadTableFile(file.name, file.bytes);
    }
}
BENCHMARK(parseAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
