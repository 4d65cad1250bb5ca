/*
 * Puts the program together from the options: a server in this process if no address is given, the
 * engine, and the host between them and the game. The members are built in the order of their
 * declaration, and this order matters because the host's settings are read from the finished
 * backend and engine.
 */
#include "app/app.h"

#include <stdexcept>

#include "app/resources.h"
#include "base/files.h"
#include "engine/files.h"
#include "runtime/bridge.h"

namespace app {
namespace {

std::unique_ptr<backend::Server> startBackend(const Options& options, const base::Clock& clock) {
    // The null result makes hostSettings() use the address from the options.
    if (!options.serverUrl.empty()) return nullptr;
    const backend::ServerOptions server{
        .dataFolder = options.dataFolder + "/backend", .contentFolder = base::contentFolder(), .seed = options.seed};
    return std::make_unique<backend::Server>(server, clock);
}

engine::Config engineConfig(const Options& options) {
    return {.packageFolder = base::contentFolder() + "package",
            .dataFolder = options.dataFolder,
            .display = options.display,
            .title = "Zolvary",
            .randomSeed = options.seed};
}

host::Settings hostSettings(const Options& options, const backend::Server* backend, engine::Director& director) {
    std::string url = backend ? backend->url() : options.serverUrl;
    while (url.ends_with('/')) url.pop_back();
    return {.serverUrl = url,
            .account = options.account,
            .dataFolder = director.files().dataFolder(),
            .packageFolder = director.files().packageFolder(),
            .useDesktop = !director.isHeadless()};
}

}  // namespace

App::App(const Options& options, const base::Clock& clock)
    : backend_(startBackend(options, clock)),
      director_(engineConfig(options), clock),
      host_(director_, hostSettings(options, backend_.get(), director_)) {
    // Stale resources are dealt with and the host is attached before launch() starts the game.
    forgetStaleResources();
    attachHost(&host_);
    if (!director_.launch(game_)) throw std::runtime_error("the game did not start");
}

// Runs before the members are destroyed, so the global link to host_ is cleared while host_ still
// exists.
App::~App() { attachHost(nullptr); }

}  // namespace app
