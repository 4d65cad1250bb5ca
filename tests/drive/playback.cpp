/*
 * Runs a script as a series of games, each in a process of its own, and stops at the first that
 * fails. playScript forks a child for each game, and playGame runs its lines there. Progress lies
 * in shared memory, so the parent learns how far the child came and the next game goes on from
 * that line and time.
 */
#include "drive/playback.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "base/files.h"
#include "drive/checks.h"
#include "drive/commands.h"
#include "drive/damaging.h"
#include "engine/files.h"
#include "runtime/popup.h"
#include "support/sandbox.h"

namespace drive {
namespace {

constexpr std::int64_t kMillisBetweenGames = 5000;
constexpr int kLogLinesShown = 6;

// Shared by all processes of a run.
struct Progress {
    // Plain values only: a string's memory would belong to the child and mean nothing to the
    // parent. The parent uses them before the fork and after the child has ended.
    std::size_t line = 0;
    std::int64_t millis = support::kStartMillis;
    bool lacksContent = false;
};

std::string logPath(const Settings& settings) { return settings.dataFolder + "/game.log"; }

void complain(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

void showEndOfLog(const Settings& settings) {
    const std::string log = base::readFile(logPath(settings)).value_or("");
    std::size_t start = log.size();
    // Walks back from the end and stops at the seventh line break. The first one met usually ends
    // the last line, which leaves six whole lines; a shorter log is shown in full.
    for (int breaks = 0; start > 0 && (log[start - 1] != '\n' || breaks++ < kLogLinesShown);) --start;
    if (!log.empty()) complain("  the game's log ends:\n" + log.substr(start));
}

// What the game prints goes to its log; returns the true standard output.
std::FILE* divertOutput(const Settings& settings) {
    if (settings.verbose) return stdout;
    // The copy has to be made before freopen takes over the standard output. Line buffering then
    // gets each finished line into the log even if the game crashes.
    std::FILE* output = fdopen(dup(STDOUT_FILENO), "w");
    if (std::freopen(logPath(settings).c_str(), "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return output;
}

void reportFailure(Player& player, const Line& line, const Failure& failure, const Settings& settings) {
    complain("FAILED " + line.place + "\n  " + failure.what() + "\n  " + describeState(player));
    if (isPopupOpen()) complain("  the popup says: " + xPopup.message.str());
    player.saveScreenshot(settings.name + "-failed.png");
}

// Missing content fails the run only at its end, so that one run names all of it.
void reportMissingContent(Player& player, const Line& line, std::set<std::string>& reported) {
    if (inDamagedCopy()) return;  // damaged numbers name pictures that do not exist
    std::string names;
    for (const std::string& name : player.app().director().files().missing()) {
        // The set lets each name be reported once in a game, at the line where it was first
        // missed.
        if (reported.insert(name).second) names += " " + name;
    }
    if (!names.empty()) complain("MISSING at " + line.place + "\n " + names);
}

// The lines from one start of the game up to the next.
bool playGame(const std::vector<Line>& script, const app::Options& options, const Settings& settings,
              Progress& progress) {
    base::ManualClock clock(progress.millis);
    Player player(options, clock, divertOutput(settings));
    if (settings.damage > 0) damageExchanges(player, settings, std::as_writable_bytes(std::span(&progress, 1)));
    std::set<std::string> missing;
    // The counter moves on only after a line has succeeded, so after a failure it still names the
    // line at fault, and after a full game it names the start of the next.
    for (bool last = false; !last; ++progress.line) {
        const Line& line = script[progress.line];
        last = progress.line + 1 == script.size() || startsGame(script[progress.line + 1]);
        try {
            runCommand(player, line);
            if (last) player.refuseFatalPopup();
        } catch (const Failure& failure) {
            endDamagedCopy();
            reportMissingContent(player, line, missing);
            reportFailure(player, line, failure, settings);
            return false;
        }
        reportMissingContent(player, line, missing);
    }
    endDamagedCopy();
    if (settings.damage > 0) complain(damageSummary());
    if (damageFaults() > 0) return false;
    player.waitForTransfers();
    // Adds to what earlier games have set, so a later complete game does not clear it.
    progress.lacksContent |= !missing.empty() && !settings.allowMissing;
    progress.millis = clock.epochMillis() + kMillisBetweenGames;
    return true;
}

bool playGameInNewProcess(const std::vector<Line>& script, const app::Options& options, const Settings& settings,
                          Progress& progress) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            // std::exit does not unwind the stack, so the folder object in main is not destroyed
            // by the child and stays with the parent. The Player is already gone by then, as
            // playGame has returned.
            std::exit(playGame(script, options, settings, progress) ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            complain("FAILED " + script[progress.line].place + "\n  " + error.what());
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw Failure("cannot start a process");
    if (WIFSIGNALED(status)) {
        // A crash after the last line, as while the Player is destroyed, leaves the counter at the
        // script's size: with ten lines, 10 becomes index 9.
        complain("CRASHED " + script[std::min(progress.line, script.size() - 1)].place + "\n  " +
                 strsignal(WTERMSIG(status)));
    }
    return status == 0;
}

}  // namespace

bool playScript(const std::vector<Line>& script, const Settings& settings) {
    if (script.empty() || !startsGame(script.front())) throw Failure("a script starts with launch or enter");
    // Checks every line before the first game starts, so a mistake near the end shows at once.
    for (const Line& line : script) checkCommand(line);

    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("cannot share memory");
    // The mapping starts out as zeros, so the object is constructed in it to get its starting
    // time.
    Progress& progress = *new (shared) Progress;

    app::Options options{settings.dataFolder, "player", settings.serverUrl, engine::Display::Headless, settings.seed};
    // The child advances the line through the shared memory; here only the seed goes up, so a seed
    // of 7 gives 7, 8 and 9 to three games.
    for (; progress.line < script.size(); ++options.seed) {
        // A start without a name keeps the account of the game before.
        if (script[progress.line].count() > 0) options.account = script[progress.line].text(0);
        if (!playGameInNewProcess(script, options, settings, progress)) {
            showEndOfLog(settings);
            return false;
        }
    }
    if (progress.lacksContent) complain("FAILED: the game asked for content that is missing");
    return !progress.lacksContent;
}

}  // namespace drive
