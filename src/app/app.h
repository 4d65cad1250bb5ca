#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/server.h"
#include "engine/director.h"
#include "host/host.h"
#include "runtime/application.h"

namespace app {

struct Options {
    std::string dataFolder;
    std::string account;
    std::string serverUrl;  // empty: a backend inside this process
    engine::Display display = engine::Display::Automatic;
    std::uint32_t seed = 0;
};

// The whole program, put together and launched. The game's records are globals, so a process can hold only one, once.
class App {
public:
    // Throws std::runtime_error when the backend or the window cannot be had.
    App(const Options& options, const base::Clock& clock);
    ~App();

    engine::Director& director() { return director_; }
    host::Host& host() { return host_; }
    backend::Server* backend() { return backend_.get(); }  // null when it runs elsewhere

private:
    std::unique_ptr<backend::Server> backend_;
    engine::Director director_;
    host::Host host_;
    GameApplication game_;
};

}  // namespace app
