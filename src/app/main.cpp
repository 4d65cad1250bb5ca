/*
 * Starts the game from the command line and starts it anew when it asks for that. main() fills in
 * the defaults, lets the options overwrite them, and hands them to play(), which owns the App for
 * one run. A restart replaces the whole process, since a process can hold one App only once.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/app.h"
#include "engine/http_client.h"

namespace {

std::string defaultDataFolder() {
    // A variable that is set but empty counts as unset. Without HOME as well, the folder lies
    // below the current one.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/zolvary";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zolvary";
}

// The options are bound by reference and written during parsing, so `options` must live until
// then. Its defaults have to be set before this call, because capture_default_str() takes the
// values for the help text right away.
void describeOptions(CLI::App& command, app::Options& options) {
    const std::map<std::string, engine::Display> renderers{{"auto", engine::Display::Automatic},
                                                           {"opengl", engine::Display::OpenGl},
                                                           {"software", engine::Display::Software}};
    command.add_option("--data", options.dataFolder, "Holds saves, downloads and the local backend's database")
        ->type_name("DIR")
        ->capture_default_str();
    command
        .add_option("--account", options.account, "\"veteran\" and \"full\" own clubs; any other name is a new player")
        ->type_name("NAME")
        ->capture_default_str();
    command
        .add_option("--server", options.serverUrl, "A zolvary-backend to play on, instead of one inside this process")
        ->type_name("URL")
        ->check([](const std::string& url) { return engine::isWebUrl(url) ? "" : "not an http or https address"; });
    // The callback runs after this function has returned, so it keeps its own copy of the map. The
    // check lets through just the map's names, which is why at() finds an entry.
    command
        .add_option_function<std::string>(
            "--renderer", [&options, renderers](const std::string& name) { options.display = renderers.at(name); },
            "auto takes OpenGL on a real GPU and software elsewhere")
        ->check(CLI::IsMember(renderers));
    command.footer(
        "The mouse or a finger touches, the wheel scrolls lists and zooms the club, and Esc is the back key.\n"
        "The window can be resized. Type Korean through the desktop's input method, or paste it with Ctrl+V.");
}

// Returns whether the game wants to be started again.
bool play(const app::Options& options) {
    // Declared before the App, which refers to it, and so destroyed after it. The answer is taken
    // while the host exists; by the time play() returns, the App is gone and a restart finds its
    // resources released.
    const base::SystemClock clock;
    app::App app(options, clock);
    app.director().run();
    return app.host().wantsRestart();
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options{.dataFolder = defaultDataFolder(), .account = "player", .seed = std::random_device()()};
    CLI::App command("Zolvary: run a dance club.", "zolvary");
    describeOptions(command, options);
    // Returns from main() by itself after --help or a wrong option, with the exit code that CLI11
    // gives.
    CLI11_PARSE(command, argc, argv);

    // Line by line even into a pipe or file; execv() would drop whatever still sat in the buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        if (!play(options)) return EXIT_SUCCESS;
        // Runs the same executable with the same arguments, but the new process draws a new seed.
        // execv() comes back only on failure, so the next line needs no condition.
        execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
        std::perror("zolvary: cannot restart");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvary: %s\n", error.what());
    }
    return EXIT_FAILURE;
}
