/*
 * Hooks into the game's HTTP client and, at the first good answer of an exchange, forks processes
 * that suffer damaged forms of it while the true run waits. For the reply, the fork itself becomes
 * the copy: it plays on with a damaged body until its frames run out, a fatal popup or a signal
 * ends it. For a posted request, one child starts a backend on a copied database and sends it all
 * the variants. Forks share no ordinary memory, so results come back through exit statuses and two
 * small files beside the data folder, and the parent adds them to `damaging`.
 */
#include "drive/damaging.h"

#include <json/json.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "base/files.h"
#include "drive/damage.h"
#include "engine/http_client.h"
#include "support/backend_client.h"
#include "support/sandbox.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr int kCopyFrames = 24;
constexpr unsigned kCopySeconds = 120;  // a copy that takes longer hangs
constexpr std::size_t kShownBytes = 2000;
// Must differ from EXIT_SUCCESS and EXIT_FAILURE, since awaitCopy tells a popup's ending from a
// clean or failed one by this number alone.
constexpr int kCopyEndedGame = 3;  // exit status
constexpr int kEnoughToTell = 30;  // damaged replies, of which some must end the game

// A fork gets its own duplicate of this state, so whatever a copy counts dies with it. The totals
// are right only because the parent raises them after waiting for the child.
struct Damaging {
    bool inCopy = false;
    int framesLeft = 0;
    int faults = 0;
    int replies = 0;
    int endedGames = 0;  // by a copy's fatal popup
    int requests = 0;
    int validRequests = 0;  // damaged, yet accepted
    // Names from exchangeName. A name enters before its damage starts and stays, so later answers
    // of that kind pass untouched.
    std::set<std::string> seen;
    std::span<std::byte> shared;
};

Damaging damaging;

std::string pathOf(const std::string& url) {
    const std::size_t host = url.find("//");
    const std::size_t path = url.find('/', host == std::string::npos ? 0 : host + 2);
    return path == std::string::npos ? "/" : url.substr(path);
}

// Gives a null value for text that does not parse, never a half-filled one, so callers need only
// ask isObject() before they read members.
Json::Value parseJson(std::string_view text) {
    Json::Value value;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return Json::Value();
    return value;
}

// "/game 105" or "/platform/login"; empty for what is not damaged.
std::string exchangeName(const engine::HttpRequest& request) {
    const std::string path = pathOf(request.url);
    if (path.starts_with("/platform/")) return path;
    if (request.method != engine::HttpMethod::Post) return "";
    if (path == "/game" || path == "/login") {
        const Json::Value body = parseJson(request.body);
        // isObject() has to come first, because jsoncpp throws when a member is asked of a number,
        // string or array.
        return body.isObject() && body["PROTOCOL"].isInt() ? path + " " + std::to_string(body["PROTOCOL"].asInt()) : "";
    }
    return "";
}

// One name and one run seed give the same result for all variants, which damageJson tells apart by
// their index. With a run seed of 0 the product is 0 and the name's hash is left alone.
std::uint32_t seedOf(const Settings& settings, const std::string& name) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(name)) ^ (settings.seed * 2654435761u);
}

void tell(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void tellDamage(const std::string& what, std::uint32_t seed, const std::string& damaged) {
    std::string shown = damaged.substr(0, kShownBytes);
    // Newlines in the damaged text become spaces, so that it stays on one line of the log.
    for (char& byte : shown) byte = byte == '\n' ? ' ' : byte;
    tell("DAMAGE " + what + " (seed " + std::to_string(seed) + "): " + shown);
}

// Copies write saves into the data folder. The game replaces a file as a whole, so hard links keep what was there.
class DataSnapshot {
public:
    explicit DataSnapshot(const std::string& dataFolder)
        : folder_(fs::path(dataFolder + "/.").lexically_normal().parent_path()),
          links_(folder_.string() + ".before-damage") {
        // Links left by a run that was cut short would make create_hard_link fail on a name that
        // exists.
        fs::remove_all(links_);
        fs::create_directories(links_);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            if (!kept(entry)) continue;
            const std::string name = entry.path().filename();
            // Asked before is_regular_file(), which follows links and would take a link to a file
            // for the file itself.
            if (entry.is_symlink()) {
                targets_[name] = fs::read_symlink(entry.path());
            } else if (entry.is_regular_file()) {
                fs::create_hard_link(entry.path(), links_ / name);
                // The hard link keeps this inode in use, so its number cannot be given to a new
                // file while the snapshot lives. An equal number in restore() therefore means the
                // same file.
                inodes_[name] = inode(entry.path());
            }
        }
    }

    ~DataSnapshot() {
        std::error_code ignored;
        // A copy inherits this object through fork and destroys it when the inspector returns,
        // while the parent still needs the links for restore(). Only the true run may delete them.
        if (!damaging.inCopy) fs::remove_all(links_, ignored);
    }

    // Works in three passes: it removes what is new, then puts back links whose target differs,
    // then files whose inode differs. Entries that still match are left alone.
    void restore() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename();
            if (kept(entry) && !targets_.contains(name) && !inodes_.contains(name)) fs::remove_all(entry.path());
        }
        for (const auto& [name, target] : targets_) {
            const fs::path path = folder_ / name;
            // read_symlink throws on anything but a link, hence the test before it.
            if (fs::is_symlink(path) && fs::read_symlink(path) == target) continue;
            fs::remove_all(path);
            fs::create_symlink(target, path);
        }
        for (const auto& [name, number] : inodes_) {
            const fs::path path = folder_ / name;
            // stat follows links, so a link put in the file's place could show the old inode; it
            // is ruled out first.
            if (!fs::is_symlink(path) && fs::exists(path) && inode(path) == number) continue;
            fs::remove_all(path);
            // Linking instead of copying gives the path its recorded inode again, so a second
            // restore would find it unchanged.
            fs::create_hard_link(links_ / name, path);
        }
    }

private:
    // Logs are written in place, and the backend's folder is its own.
    static bool kept(const fs::directory_entry& entry) {
        // is_directory() follows links, so a link to a folder needs the test of its own to be
        // kept.
        return entry.path().extension() != ".log" && (entry.is_symlink() || !entry.is_directory());
    }

    static ino_t inode(const fs::path& path) {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }

    // Has to be declared before links_, whose initialiser reads it.
    fs::path folder_;
    fs::path links_;
    std::map<std::string, fs::path> targets_;
    std::map<std::string, ino_t> inodes_;
};

// Whether the copy ended well; what went wrong is told.
bool awaitCopy(pid_t copy, const std::string& what, std::uint32_t seed, const std::string& damaged) {
    int status = 0;
    if (copy < 0 || waitpid(copy, &status, 0) < 0) throw Failure("cannot start a copy of the game");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCopyEndedGame) {
        ++damaging.endedGames;
        return true;
    }
    // This signal comes from the alarm that becomeCopy sets, whose default action kills the
    // process.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        tellDamage(what + " hung", seed, damaged);
    } else if (WIFSIGNALED(status)) {
        tellDamage(what + " crashed: " + strsignal(WTERMSIG(status)), seed, damaged);
    } else {
        tellDamage(what + " failed", seed, damaged);
    }
    ++damaging.faults;
    return false;
}

// Cuts a fresh fork off from the true run: its shared bytes become private, it gets its frames to
// live, and its alarm starts.
void becomeCopy() {
    // The copy goes on with the script, which must not move the line of the true run.
    const std::vector<std::byte> kept(damaging.shared.begin(), damaging.shared.end());
    // MAP_FIXED puts private memory at the same address, so pointers into the shared area stay
    // valid while writes no longer reach the other processes.
    if (mmap(damaging.shared.data(), damaging.shared.size(), PROT_READ | PROT_WRITE,
             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
        _exit(EXIT_FAILURE);
    }
    std::ranges::copy(kept, damaging.shared.begin());
    damaging.inCopy = true;
    damaging.framesLeft = kCopyFrames;
    // A forked child does not inherit a pending alarm, so each copy has to set its own.
    alarm(kCopySeconds);
}

// Each damaged form goes to a copy of the game; returns whether this is now that copy, holding its damaged response.
bool damageReply(const std::string& name, engine::HttpResponse& response, const Settings& settings) {
    for (int variant = 0; variant < settings.damage; ++variant) {
        const std::uint32_t seed = seedOf(settings, name + " reply");
        std::string damaged = damageJson(response.body, seed, variant);
        // Output still buffered at the fork would otherwise be written twice, once by each
        // process.
        std::fflush(nullptr);
        const pid_t copy = fork();
        if (copy == 0) {
            becomeCopy();
            // Changes only the copy's memory; the parent's response keeps the true body for the
            // game and for the next variant.
            response.body = std::move(damaged);
            return true;
        }
        awaitCopy(copy, "reply to " + name + ", variant " + std::to_string(variant) + ",", seed, damaged);
        ++damaging.replies;
    }
    return false;
}

// The file's version moves with every change that another connection commits.
class Watcher {
public:
    explicit Watcher(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            throw Failure("cannot read the copied database");
        }
    }
    ~Watcher() { sqlite3_close(db_); }

    std::int64_t version() const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
        const std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

// What the answer reports of the balances that it has, against the database.
std::string differingBalance(const Json::Value& answer, const backend::Balances& balances) {
    const std::pair<const char*, int> reported[] = {{"gold", balances.gold},
                                                    {"total_balance", balances.pop},
                                                    {"heart", balances.hearts},
                                                    {"beat", balances.notes},
                                                    {"exp", balances.exp}};
    for (const auto& [key, value] : reported) {
        if (answer.isMember(key) && answer[key].isInt64() && answer[key].asInt64() != value) return key;
    }
    return "";
}

// Returns what is wrong with the answer to one damaged request, or nothing.
std::string checkAnswer(const std::string& path, const support::HttpAnswer& answer, bool stateChanged,
                        backend::Server& server, int userKey, const Json::Value& sent, bool& accepted) {
    // Set first, so that the returns for no answer and for a server error leave it false.
    accepted = false;
    if (answer.status == 0) return "no answer";
    if (answer.status >= 500) return "HTTP " + std::to_string(answer.status);
    accepted = answer.status == 200;
    if (!path.starts_with("/platform/")) {
        const Json::Value reply = parseJson(answer.body);
        if (!reply.isObject()) {
            if (answer.status == 200) return "no JSON object";
            return stateChanged ? "a refused request changed the state" : "";  // such as one too large to read
        }
        if (!reply["STATUS"].isInt() || !reply["RESULT"].isInt()) return "no STATUS or RESULT";
        if (reply["STATUS"].asInt() >= 500) return "STATUS " + reply["STATUS"].asString();
        // HTTP 200 is not enough for a game answer: with STATUS 0 but RESULT 7 it counts as
        // refused, and a changed database is then a fault.
        accepted = accepted && reply["STATUS"].asInt() == 0 && reply["RESULT"].asInt() == 0;
        // The damage may have altered the userKey itself, and the answer would then speak of
        // another account than the one whose balances are read.
        const bool sameUser = sent.isObject() && sent["userKey"].isInt() && sent["userKey"].asInt() == userKey;
        if (accepted && sameUser && userKey > 0) {
            if (const auto balances = server.balances(userKey)) {
                const std::string key = differingBalance(reply, *balances);
                if (!key.empty()) return "an accepted request reports \"" + key + "\" unlike the database";
            }
        }
    }
    if (!accepted && stateChanged) return "a refused request changed the state";
    return "";
}

// Where a copy of the backend keeps the request that it is answering, for when it crashes.
std::string lastRequestPath(const Settings& settings) {
    return fs::path(settings.dataFolder + "/.").lexically_normal().parent_path().string() + ".damaged-request";
}

// Where it tells how many of them were accepted.
std::string validCountPath(const Settings& settings) { return lastRequestPath(settings) + "s-valid"; }

void copyDatabase(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // In write-ahead mode, commits that have not been checkpointed are only in the "-wal" file, so
    // the database alone could lack the latest ones. That file may also be absent.
    for (const char* suffix : {"", "-wal"}) {
        const fs::path file = from / (std::string("backend.db") + suffix);
        if (fs::exists(file)) fs::copy_file(file, to / file.filename());
    }
}

// In a process of its own: the damaged forms of one real request go to a backend that works on a copy of the
// database. The exit status counts the faults.
[[noreturn]] void damageRequestsInCopy(const std::string& name, const engine::HttpRequest& request,
                                       const Settings& settings, Player& player) {
    // One limit for all variants together, unlike the replies, where each copy has its own.
    alarm(kCopySeconds);
    int faults = 0;
    int valid = 0;
    try {
        // Declared first, so that it is destroyed last, after the server and the watcher that use
        // its files.
        const support::TemporaryFolder folder;
        copyDatabase(fs::path(settings.dataFolder) / "backend", folder.path());
        const base::ManualClock clock(player.clock().epochMillis());
        backend::Server server(support::backendOptions(folder.path()), clock);
        const Watcher watcher(folder.path() + "backend.db");
        const support::BackendClient client(server.url());
        // Tokens live in the memory of the backend that gave them, so the copy gives one of its own.
        const bool bearsToken = std::ranges::any_of(
            request.headers, [](const std::string& header) { return header.starts_with("Authorization:"); });
        // Logging in happens before the loop, so what it writes is not mistaken for the effect of
        // a damaged request.
        const std::string token = bearsToken ? client.platformLogin(player.options().account).token : "";
        const std::string path = pathOf(request.url);
        const Json::Value original = parseJson(request.body);
        const int userKey = original.isObject() && original["userKey"].isInt() ? original["userKey"].asInt() : 0;
        for (int variant = 0; variant < settings.damage; ++variant) {
            const std::uint32_t seed = seedOf(settings, name + " request");
            const std::string damaged = damageJson(request.body, seed, variant);
            // Written before the request is sent: if this process dies while answering, the parent
            // reads the guilty text from here.
            base::replaceFile(lastRequestPath(settings), damaged);
            const std::int64_t before = watcher.version();
            const support::HttpAnswer answer = client.post(path, damaged, token);
            bool accepted = false;
            const std::string fault =
                checkAnswer(path, answer, watcher.version() != before, server, userKey, parseJson(damaged), accepted);
            valid += accepted;
            if (fault.empty()) continue;
            tellDamage("request " + name + ", variant " + std::to_string(variant) + ": " + fault + "; answered " +
                           answer.body.substr(0, kShownBytes),
                       seed, damaged);
            ++faults;
        }
    } catch (const std::exception& error) {
        tell("DAMAGE requests of " + name + ": " + error.what());
        ++faults;
    }
    base::replaceFile(validCountPath(settings), std::to_string(valid));
    std::fflush(nullptr);
    // An exit status keeps only eight bits, so 256 faults would read as 0, a success. The cap
    // prevents that.
    _exit(std::min(faults, 100));
}

void damageRequest(const std::string& name, const engine::HttpRequest& request, const Settings& settings,
                   Player& player) {
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy == 0) damageRequestsInCopy(name, request, settings, player);
    damaging.requests += settings.damage;
    int status = 0;
    if (copy < 0 || waitpid(copy, &status, 0) < 0) throw Failure("cannot start a copy of the backend");
    // Both files are read and then removed, so the next exchange cannot pick up old contents. A
    // child that was killed has written no count, which then reads as 0.
    const std::string lastRequest = base::readFile(lastRequestPath(settings)).value_or("");
    fs::remove(lastRequestPath(settings));
    damaging.validRequests += std::atoi(base::readFile(validCountPath(settings)).value_or("0").c_str());
    fs::remove(validCountPath(settings));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFSIGNALED(status)) {
        const std::string what = WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status));
        // The parent does not know which variant was being answered, so it passes 0 as the seed
        // and shows the saved text instead.
        tellDamage("request " + name + ": the backend " + what, 0, lastRequest);
        ++damaging.faults;
    } else {
        damaging.faults += WEXITSTATUS(status);
    }
}

}  // namespace

void damageExchanges(Player& player, const Settings& settings, std::span<std::byte> shared) {
    damaging.shared = shared;
    player.app().director().http().inspect(
        [&player, settings](const engine::HttpRequest& request, engine::HttpResponse& response) {
            // In a copy, later answers go through undamaged. A failed answer returns before its
            // name is noted, so the next good one of that kind still gets its turn.
            if (damaging.inCopy || !response.ok()) return;
            const std::string name = exchangeName(request);
            if (name.empty() || !damaging.seen.insert(name).second) return;
            // Has to exist before the first copy runs, as copies write into the same data folder
            // as the true run.
            const DataSnapshot snapshot(settings.dataFolder);
            // True only in a copy, which returns at once to let the game handle the damaged body.
            // It must neither restore the folder nor fork again.
            if (damageReply(name, response, settings)) return;
            snapshot.restore();
            if (request.method == engine::HttpMethod::Post) damageRequest(name, request, settings, player);
        });
}

bool inDamagedCopy() { return damaging.inCopy; }

// Does nothing in the true run, so callers need not ask first. The explicit flush is needed
// because _exit does not write out buffered output.
void endDamagedCopy() {
    if (!damaging.inCopy) return;
    const bool endedGame = showsFatalPopup();
    std::fflush(nullptr);
    _exit(endedGame
              ? kCopyEndedGame
              : EXIT_SUCCESS);  // nothing of the game may be written out or torn down: its other threads are not here
}

void countDamagedFrame() {
    // A copy starts with 24 frames, so its 24th call brings the count to 0 and ends it. In the
    // true run the count has no effect.
    if (--damaging.framesLeft <= 0) endDamagedCopy();
}

int damageFaults() {
    // Damage that never ends the game nor has a request refused would not be reaching the handlers at all.
    const bool reachedNothing = damaging.endedGames == 0 || damaging.validRequests == damaging.requests;
    // With 29 damaged replies nothing is concluded; from 30 on, a run where no copy met a fatal
    // popup, or where all requests were accepted, adds one fault to the result without storing it.
    if (damaging.replies >= kEnoughToTell && reachedNothing) {
        tell("DAMAGE changed nothing: no reply ended the game, or no request was refused");
        return damaging.faults + 1;
    }
    return damaging.faults;
}

std::string damageSummary() {
    return "damaged " + std::to_string(damaging.replies) + " replies and " + std::to_string(damaging.requests) +
           " requests (" + std::to_string(damaging.validRequests) + " still valid) of " +
           std::to_string(damaging.seen.size()) + " kinds of exchange; " + std::to_string(damaging.endedGames) +
           " replies ended the game, " + std::to_string(damaging.faults) + " went wrong";
}

}  // namespace drive
