// How long the backend takes to start on an empty folder, and to answer over HTTP.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/backend_client.h"
#include "support/sandbox.h"

namespace {

constexpr double kMostMillisAt99 = 5;

// The requests of a start. The largest club gives the longest replies.
constexpr int kStartUp[] = {103, 111, 104, 153, 160, 179, 183, 207, 157, 151, 254, 257,
                            260, 265, 268, 269, 224, 272, 253, 286, 142, 130, 148, 281};

// Each pass gets a folder of its own, so the server never finds the data of an earlier pass.
// Stopping the server and removing the folder happen inside the loop and are part of the measured
// time. The folder is declared first so that it outlives the server.
void backendSeeding(benchmark::State& state) {
    const base::ManualClock clock(support::kStartMillis);
    for (auto _ : state) {
        const support::TemporaryFolder folder;
        const backend::Server server(support::backendOptions(folder.path()), clock);
    }
}
BENCHMARK(backendSeeding)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the first byte sent to the last received, on a new connection each time.
void backendAnswers(benchmark::State& state) {
    const base::ManualClock clock(support::kStartMillis);
    const support::TemporaryFolder folder;
    const backend::Server server(support::backendOptions(folder.path()), clock);
    const support::BackendClient client(server.url());
    const support::Player player = client.signIn("full");

    // Starts with a comma because it follows the protocol number in the body. One set of fields
    // serves all the requests, with the player as both user and visited user.
    const std::string fields = R"(, "userKey": )" + std::to_string(player.key) + R"(, "visitor_userKey": )" +
                               std::to_string(player.key) + R"(, "member_no": ")" + std::to_string(player.member) +
                               R"(", "Type": 2, "LastVisitorbook": -1, "LastMessageKey": -1, "LastPresenKey": 0})";
    std::vector<double> millis;
    for (auto _ : state) {
        // The number of samples so far picks the request: the 24 protocols take turns, and sample
        // 24 is 103 again. The body is built before the clock is read, so it does not count in
        // millis.
        const std::string body =
            R"({"PROTOCOL": )" + std::to_string(kStartUp[millis.size() % std::size(kStartUp)]) + fields;
        const auto start = std::chrono::steady_clock::now();
        const support::HttpAnswer answer = client.post("/game", body, player.token);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (answer.body.find(R"("RESULT":0)") == std::string::npos) return state.SkipWithError("a request failed");
    }

    std::ranges::sort(millis);
    state.counters["median_ms"] = millis[millis.size() / 2];
    // With 4800 samples this is index 4752, which leaves 47 slower ones above it; the median is
    // index 2400.
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    if (state.counters["p99_ms"] > kMostMillisAt99) state.SetLabel("over the budget of 5 ms");
}
// The fixed count gives each of the 24 protocols 200 turns, and the percentiles the same number of
// samples on each run.
BENCHMARK(backendAnswers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4800);

}  // namespace
