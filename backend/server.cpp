/*
 * Answers HTTP requests by method and path, and lets the owner of a Server step in. Posts to
 * /login and /game go to Service::answer() with a hook that can hold or refuse them by protocol.
 * Platform and photo requests run as work inside a transaction, while content requests are
 * answered with the path of a file. The server's threads and the caller share the stalls and
 * refusals, each guarded by its own mutex. Server forwards to Http, whose HTTP server starts after
 * and ends before the state that its handlers use.
 */
#include "backend/server.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "backend/core/service.h"
#include "backend/families/photos.h"
#include "backend/families/platform.h"
#include "backend/families/wallet.h"
#include "backend/http_server.h"
#include "base/files.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr char kJson[] = "application/json";
// At most nine digits, so the first number, up to 999,999,999, fits a 32-bit int.
const std::regex kPhotoPath(R"(/photos/profile(\d{1,9})_([0-6])\.png)");
const std::regex kContentPath("/content/(.{1,200})");

// Holds the requests of chosen protocols, as a server that hangs would.
class Stalls {
public:
    void add(int protocol) {
        const std::lock_guard lock(mutex_);
        protocols_.insert(protocol);
    }

    void release() {
        const std::lock_guard lock(mutex_);
        protocols_.clear();
        // Threads may be waiting for different protocols, so all are woken and check for
        // themselves.
        released_.notify_all();
    }

    // Like release(), but the held requests fail instead of going on.
    void abandon() {
        // Set before the protocols are cleared, so that a request that wakes up already finds it
        // true.
        abandoned_ = true;
        release();
    }

    void hold(int protocol) {
        std::unique_lock lock(mutex_);
        if (!protocols_.contains(protocol)) return;
        ++held_;
        // Waiting gives up the mutex, so add() and release() can still run. If the protocol is
        // added again before this thread has the mutex back, the request stays held.
        released_.wait(lock, [&] { return !protocols_.contains(protocol); });
        // Counted down before the check, so that a request that fails here no longer counts as
        // held.
        --held_;
        require(!abandoned_);
    }

    int held() const { return held_; }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<int> protocols_;
    std::atomic<int> held_ = 0;
    std::atomic<bool> abandoned_ = false;
};

// Refuses the next request of chosen protocols, as a server that says no would.
class Refusals {
public:
    void add(int protocol, int result) {
        const std::lock_guard lock(mutex_);
        // Refusals do not queue up: a second one for the same protocol replaces the first.
        results_[protocol] = result;
    }

    // Throws the refusal that waits for this protocol, once.
    void apply(int protocol) {
        const std::lock_guard lock(mutex_);
        const auto found = results_.find(protocol);
        if (found == results_.end()) return;
        // Copied out because erasing destroys the entry. It is erased before the throw, so the
        // request after this one goes through.
        const int result = found->second;
        results_.erase(found);
        throw Refusal{result};
    }

private:
    std::mutex mutex_;
    std::map<int, int> results_;
};

// Runs while the service's arguments are made, so the folder exists before the database in it is
// opened. A folder that is already there is no error.
std::string databaseIn(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/backend.db";
}

// Endings are compared with their case, so "a.PNG" counts as plain bytes.
const char* mediaType(std::string_view name) {
    if (name.ends_with(".html")) return "text/html; charset=utf-8";
    if (name.ends_with(".css")) return "text/css";
    return name.ends_with(".png") ? "image/png" : "application/octet-stream";
}

// "Bearer abc" gives "abc". A missing header, or a scheme written in another way, gives an empty
// token.
std::string bearerToken(const HttpRequest& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string& header = request.authorization;
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

// "/photos/profile12_3.png" gives {12, 3}.
PhotoId photoNamedBy(const std::smatch& matches) { return {base::toInt(matches.str(1)), base::toInt(matches.str(2))}; }

HttpAnswer json(std::string text) { return {.type = kJson, .body = std::move(text)}; }

}  // namespace

class Server::Http {
public:
    Http(const ServerOptions& options, const base::Clock& clock)
        : service(databaseIn(options.dataFolder), options.contentFolder + "/server/DATA/" + kDataVersion, clock,
                  options.seed),
          servedFolder_(options.contentFolder + "/server/"),
          host_(options.host),
          server_(options.host, options.port, [this](const HttpRequest& request) { return answer(request); }) {}

    // Before the server's end, which waits for the requests that are held.
    ~Http() { stalls.abandon(); }

    // Asks the running server for its port, since the one in the options may be 0.
    std::string url() const { return base::format("http://%s:%d", host_.c_str(), server_.port()); }

    Service service;
    Stalls stalls;
    Refusals refusals;

private:
    HttpAnswer answer(const HttpRequest& request) {
        const std::string& path = request.path;
        std::smatch matches;
        if (request.method == "POST") {
            if (path == "/login") return game(Endpoint::Login, request);
            if (path == "/game") return game(Endpoint::Game, request);
            for (const PlatformRoute& route : platformRoutes()) {
                if (path == route.path) return platform(route, request);
            }
        } else if (request.method == "GET") {
            if (path == "/platform/products") {
                return transact([&](World& world) { return json(productList(world).json()); });
            }
            if (std::regex_match(path, matches, kPhotoPath)) {
                return transact([&](World& world) {
                    return HttpAnswer{.type = "image/png",
                                      .body = loadPhoto(world, photoNamedBy(matches), servedFolder_ + "photos/")};
                });
            }
            if (std::regex_match(path, matches, kContentPath)) return content(matches.str(1));
        } else if (request.method == "PUT" && std::regex_match(path, matches, kPhotoPath)) {
            return transact([&](World& world) {
                storePhoto(world, photoNamedBy(matches), bearerToken(request), request.body);
                return HttpAnswer{};
            });
        }
        // A known path with the wrong method ends here too, such as GET /login.
        return {.status = kNotFound};
    }

    HttpAnswer game(Endpoint endpoint, const HttpRequest& request) {
        // Holding comes first, so a refusal that is added while a request is held still applies to
        // it once it is released.
        const auto holdOrRefuse = [this](int protocol) {
            stalls.hold(protocol);
            refusals.apply(protocol);
        };
        return json(service.answer(endpoint, request.body, bearerToken(request), holdOrRefuse));
    }

    HttpAnswer platform(const PlatformRoute& route, const HttpRequest& request) {
        // The body is parsed inside the work, so that a Malformed thrown there becomes kBadRequest
        // in transact().
        return transact([&](World& world) {
            Call call{world, Request::parse(request.body)};
            route.handle(call);
            return json(call.reply.json());
        });
    }

    HttpAnswer content(const std::string& name) const {
        // Checked before the name is joined to the folder. A rejected name gets the same answer as
        // an unknown path.
        if (!base::isSafeRelativePath(name)) return {.status = kNotFound};
        return {.type = mediaType(name), .file = servedFolder_ + name};
    }

    // Outside the game's own protocol a refusal's number is the HTTP status.
    HttpAnswer transact(const std::function<HttpAnswer(World&)>& work) {
        // Filled in by the work. If that throws a Refusal or Malformed, the answer is replaced as
        // a whole; other exceptions pass on to the caller.
        HttpAnswer answer;
        try {
            service.transact([&](World& world) { answer = work(world); });
        } catch (const Refusal& refusal) {
            answer = {.status = refusal.result};
        } catch (const Malformed&) {
            answer = {.status = kBadRequest};
        }
        return answer;
    }

    const std::string servedFolder_;
    const std::string host_;
    HttpServer server_;  // last: it answers from its construction on, with all of the above
};

Server::Server(const ServerOptions& options, const base::Clock& clock)
    : http_(std::make_unique<Http>(options, clock)) {}

// Defined here because destroying the unique_ptr needs the complete Http, which the header merely
// declares.
Server::~Server() = default;

std::string Server::url() const { return http_->url(); }

std::optional<Balances> Server::balances(int userKey) const {
    std::optional<Balances> found;
    http_->service.transact([&](World& world) { found = findBalances(world, userKey); });
    return found;
}

// Goes straight to the service, without the step in Http::transact() that turns a Refusal into a
// status.
void Server::transact(const std::function<void(World&)>& work) { http_->service.transact(work); }

// Takes effect through the hook in Http::game(), so platform, photo and content requests are never
// held or refused this way.
void Server::stall(int protocol) { http_->stalls.add(protocol); }
void Server::resume() { http_->stalls.release(); }
int Server::stalledRequests() const { return http_->stalls.held(); }
void Server::refuse(int protocol, int result) { http_->refusals.add(protocol, result); }

}  // namespace backend
