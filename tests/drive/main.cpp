/*
 * Reads the options, prepares the data folder and hands the script to playScript, whose result
 * becomes the exit status. An exception on the way is printed to the standard error and ends in
 * failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "drive/commands.h"
#include "drive/downloads.h"
#include "drive/playback.h"
#include "support/sandbox.h"

int main(int argc, char** argv) {
    drive::Settings settings;
    std::string path;
    CLI::App command("Plays a script against the real game and backend, without a display.", "zolvary-drive");
    command.add_option("SCRIPT", path, "A play script, or - for the standard input")->required();
    command.add_option("--data", settings.dataFolder, "The data folder; by default a temporary one")->type_name("DIR");
    command.add_option("--seed", settings.seed, "For the game's, the backend's and the monkey's random numbers");
    command.add_flag("--verbose", settings.verbose, "Prints the game's log instead of writing game.log");
    command.add_flag("--allow-missing", settings.allowMissing, "Names missing content without failing");
    // Kept in a variable because --damage names it below, which makes the parser refuse the two
    // together.
    CLI::Option* server =
        command
            .add_option("--server", settings.serverUrl,
                        "A shared zolvary-backend to play on; `agree` then asks it as the game does, and `record`, "
                        "`stall` and `refuse` need the backend inside the game")
            ->type_name("URL");
    command
        .add_option("--damage", settings.damage,
                    "Also hands N damaged forms of each kind of reply to copies of the game, and of each request to "
                    "copies of the backend")
        ->excludes(server);
    command.footer(drive::describeCommands());
    // Returns from main by itself after --help or a wrong option, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);

    setenv("TZ", "UTC0", 1);  // so that the days change at the same lines everywhere
    try {
        // Has to outlive playScript, whose games may all keep their data in it.
        const support::TemporaryFolder temporary;
        const std::vector<drive::Line> script = drive::readScript(path);
        if (settings.dataFolder.empty()) {
            settings.dataFolder = temporary.path();
            // Only for a temporary folder; one given with --data is left as it is. The test for an
            // empty script guards front(), and playScript refuses such a script later.
            if (!script.empty() && script.front().command == "enter") drive::shareDownloads(settings.dataFolder);
        }
        std::filesystem::create_directories(settings.dataFolder);
        // Names the screenshot of a failure: `plays/shop.txt` gives `shop-failed.png`.
        settings.name = path == "-" ? "script" : std::filesystem::path(path).stem().string();
        return drive::playScript(script, settings) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
