#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/balances.h"
#include "base/clock.h"

namespace backend {

struct World;

struct ServerOptions {
    std::string dataFolder;     // holds the database; made when it is missing
    std::string contentFolder;  // the build's content/; only its server/ folder is served
    std::string host = "127.0.0.1";
    int port = 0;  // 0 takes any free one
    std::uint32_t seed = 0;
};

// The login, game, content and photo server and the account platform, answering on threads of its own from
// construction to destruction.
class Server {
public:
    // Throws std::runtime_error when the tables, the database or the port cannot be had.
    Server(const ServerOptions& options, const base::Clock& clock);
    ~Server();

    // "http://127.0.0.1:40123", without a closing slash.
    std::string url() const;

    std::optional<Balances> balances(int userKey) const;

    // Works on the state between two requests.
    void transact(const std::function<void(World&)>& work);

    // Requests of this protocol are held, unanswered and without effect, until resume() or the server's end.
    void stall(int protocol);
    void resume();
    int stalledRequests() const;

    // The next request of this protocol is answered with that "RESULT", and changes nothing.
    void refuse(int protocol, int result);

private:
    class Http;
    std::unique_ptr<Http> http_;
};

}  // namespace backend
