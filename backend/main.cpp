/*
 * Reads the command line into one ServerOptions and runs a server with it until SIGINT or SIGTERM
 * comes. The defaults are set before the parsing, so an option that is left out keeps its value;
 * only the data folder must be given. An exception from the server ends as a message on stderr and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "backend/server.h"

namespace {

void serveUntilStopped(const backend::ServerOptions& options) {
    // Blocked before the server starts its threads, which inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server, so that it is destroyed after it.
    const base::SystemClock clock;
    const backend::Server server(options, clock);
    std::printf("Listening. Play with: zolvary --server %s\n", server.url().c_str());
    // Into a pipe stdout is fully buffered, and the address would stay unseen while the process
    // sleeps in sigwait.
    std::fflush(stdout);

    int signal = 0;
    // Takes the pending signal without a handler. Returning then runs the server's destructor,
    // which the signal's default action would skip.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    // A program at /opt/club/server looks for /opt/club/content, whatever the working folder is.
    backend::ServerOptions options{
        .contentFolder = std::filesystem::read_symlink("/proc/self/exe").replace_filename("content"),
        .port = 8114,
        .seed = std::random_device()(),
    };

    CLI::App command(
        "The server that several Zolvary players share. Its tokens travel over plain HTTP: keep it on a network of "
        "people "
        "you trust.");
    command.add_option("--data", options.dataFolder, "Folder of the database")->required();
    command.add_option("--content", options.contentFolder, "Folder of the built content")->capture_default_str();
    command.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    command.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--seed", options.seed, "Seed of the draws");
    CLI11_PARSE(command, argc, argv);

    try {
        serveUntilStopped(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvary-backend: %s\n", error.what());
        return 1;
    }
}
