#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "backend/core/call.h"
#include "base/clock.h"

namespace backend {

enum class Endpoint { Login, Game };

// The backend without its HTTP: the state, and one request at a time against it.
class Service {
public:
    // Makes and seeds the database when it is new.
    Service(const std::string& databasePath, const std::string& tableFolder, const base::Clock& clock,
            std::uint32_t seed);

    // Runs `work` alone and in one transaction, which an exception rolls back.
    void transact(const std::function<void(World&)>& work);

    // The reply to a request of the game's protocol, whatever that holds, from the holder of `token` (empty for
    // none). `received` learns its protocol first, and may refuse the request by throwing a Refusal.
    std::string answer(Endpoint endpoint, std::string_view body, std::string_view token,
                       const std::function<void(int)>& received);

private:
    Reply dispatch(Endpoint endpoint, int protocol, const Request& request, std::string_view token);

    const base::Clock& clock_;
    const Catalogue tables_;
    std::map<int, Route> routes_;

    std::mutex mutex_;
    Database db_;
    Random random_;
};

}  // namespace backend
