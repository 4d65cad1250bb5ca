#include "backend/server.h"

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "backend/core/service.h"
#include "backend/families/photos.h"
#include "backend/families/platform.h"
#include "backend/families/wallet.h"
#include "base/files.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr std::size_t kLargestBody = 1 << 20;  // bytes; a photo is the largest
constexpr int kWorkerThreads = 6;
constexpr char kJson[] = "application/json";
constexpr char kPhotoPath[] = R"(/photos/profile(\d{1,9})_([0-6])\.png)";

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
        released_.notify_all();
    }

    // Like release(), but the held requests fail instead of going on.
    void abandon() {
        abandoned_ = true;
        release();
    }

    void hold(int protocol) {
        std::unique_lock lock(mutex_);
        if (!protocols_.contains(protocol)) return;
        ++held_;
        released_.wait(lock, [&] { return !protocols_.contains(protocol); });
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
        results_[protocol] = result;
    }

    // Throws the refusal that waits for this protocol, once.
    void apply(int protocol) {
        const std::lock_guard lock(mutex_);
        const auto found = results_.find(protocol);
        if (found == results_.end()) return;
        const int result = found->second;
        results_.erase(found);
        throw Refusal{result};
    }

private:
    std::mutex mutex_;
    std::map<int, int> results_;
};

std::string databaseIn(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/backend.db";
}

const char* mediaType(std::string_view name) {
    if (name.ends_with(".html")) return "text/html; charset=utf-8";
    if (name.ends_with(".css")) return "text/css";
    return name.ends_with(".png") ? "image/png" : "application/octet-stream";
}

std::string bearerToken(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

PhotoId photoNamedBy(const httplib::Request& request) {
    return {base::toInt(request.matches.str(1)), base::toInt(request.matches.str(2))};
}

}  // namespace

class Server::Http {
public:
    Http(const ServerOptions& options, const base::Clock& clock)
        : service(databaseIn(options.dataFolder), options.contentFolder + "/server/DATA/" + kDataVersion, clock,
                  options.seed),
          servedFolder_(options.contentFolder + "/server/") {
        routeGame("/login", Endpoint::Login);
        routeGame("/game", Endpoint::Game);
        routePlatform();
        routePhotos();
        routeContent();
        listen(options);
    }

    ~Http() {
        stalls.abandon();
        server_.stop();
        listener_.join();
    }

    Service service;
    Stalls stalls;
    Refusals refusals;
    std::string url;

private:
    // Outside the game's own protocol a refusal's number is the HTTP status.
    void transact(httplib::Response& response, const std::function<void(World&)>& work) {
        try {
            service.transact(work);
        } catch (const Refusal& refusal) {
            response.status = refusal.result;
        } catch (const Malformed&) {
            response.status = kBadRequest;
        }
    }

    void routeGame(const char* path, Endpoint endpoint) {
        server_.Post(path, [this, endpoint](const httplib::Request& request, httplib::Response& response) {
            const auto holdOrRefuse = [this](int protocol) {
                stalls.hold(protocol);
                refusals.apply(protocol);
            };
            response.set_content(service.answer(endpoint, request.body, bearerToken(request), holdOrRefuse), kJson);
        });
    }

    void routePlatform() {
        for (const PlatformRoute& route : platformRoutes()) {
            server_.Post(route.path, [this, route](const httplib::Request& request, httplib::Response& response) {
                transact(response, [&](World& world) {
                    Call call{world, Request::parse(request.body)};
                    route.handle(call);
                    response.set_content(call.reply.json(), kJson);
                });
            });
        }
        server_.Get("/platform/products", [this](const httplib::Request&, httplib::Response& response) {
            transact(response, [&](World& world) { response.set_content(productList(world).json(), kJson); });
        });
    }

    void routePhotos() {
        server_.Put(kPhotoPath, [this](const httplib::Request& request, httplib::Response& response) {
            transact(response, [&](World& world) {
                storePhoto(world, photoNamedBy(request), bearerToken(request), request.body);
            });
        });
        server_.Get(kPhotoPath, [this](const httplib::Request& request, httplib::Response& response) {
            transact(response, [&](World& world) {
                response.set_content(loadPhoto(world, photoNamedBy(request), servedFolder_ + "photos/"), "image/png");
            });
        });
    }

    void routeContent() {
        server_.Get("/content/(.{1,200})", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches.str(1);
            const auto bytes = base::isSafeRelativePath(name) ? base::readFile(servedFolder_ + name) : std::nullopt;
            if (bytes) {
                response.set_content(*bytes, mediaType(name));
            } else {
                response.status = kNotFound;
            }
        });
    }

    void listen(const ServerOptions& options) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        server_.set_payload_max_length(kLargestBody);
        server_.set_tcp_nodelay(true);
        // An idle connection would keep a worker, and the server's end, waiting for seconds.
        server_.set_keep_alive_max_count(1);
        // The library's default would let a second server share the port unnoticed.
        server_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        const int port = bind(options);
        if (port < 0)
            throw std::runtime_error(base::format("cannot listen on %s:%d", options.host.c_str(), options.port));
        url = base::format("http://%s:%d", options.host.c_str(), port);

        listener_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing to a server that has not started yet.
        while (!server_.is_running()) std::this_thread::yield();
    }

    int bind(const ServerOptions& options) {
        if (options.port == 0) return server_.bind_to_any_port(options.host);
        return server_.bind_to_port(options.host, options.port) ? options.port : -1;
    }

    const std::string servedFolder_;
    httplib::Server server_;
    std::thread listener_;
};

Server::Server(const ServerOptions& options, const base::Clock& clock)
    : http_(std::make_unique<Http>(options, clock)) {}

Server::~Server() = default;

std::string Server::url() const { return http_->url; }

std::optional<Balances> Server::balances(int userKey) const {
    std::optional<Balances> found;
    http_->service.transact([&](World& world) { found = findBalances(world, userKey); });
    return found;
}

void Server::transact(const std::function<void(World&)>& work) { http_->service.transact(work); }

void Server::stall(int protocol) { http_->stalls.add(protocol); }
void Server::resume() { http_->stalls.release(); }
int Server::stalledRequests() const { return http_->stalls.held(); }
void Server::refuse(int protocol, int result) { http_->refusals.add(protocol, result); }

}  // namespace backend
