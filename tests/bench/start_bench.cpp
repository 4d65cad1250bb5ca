// A start with the resources in place, in real time and at the real frame rate, film and logo aside.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "server/title.h"
#include "server/update.h"
#include "support/sandbox.h"

namespace {

constexpr unsigned kGiveUpSeconds = 60;

// Agrees to whatever a first start asks, and ends the process with the start-up chain.
void stepTitle() {
    if (isPopupOpen() && xPopup.type == Popup::ResourceUpdate) okResCheck();
    if (xMainMenu.state == TitleState::Terms) vantoLoginStateRecv(true);
    if (xLoading.target == GameState::Club) std::_Exit(EXIT_SUCCESS);
}

// The game's records are globals, so each start needs a process of its own.
bool startGame(const std::string& dataFolder) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        alarm(kGiveUpSeconds);
        if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(EXIT_FAILURE);
        const base::SystemClock clock;
        app::App app({.dataFolder = dataFolder, .account = "veteran", .display = engine::Display::Headless}, clock);
        setState(GameState::Title);
        app.director().schedule(stepTitle);
        app.director().run();
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

// Budget: 1.5 s.
void secondStart(benchmark::State& state) {
    const support::TemporaryFolder folder;
    if (!startGame(folder.path())) return state.SkipWithError("the first start failed");
    for (auto _ : state) {
        if (!startGame(folder.path())) return state.SkipWithError("the start failed");
    }
}
BENCHMARK(secondStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
