#pragma once

#include <optional>
#include <vector>

#include "backend/core/calendar.h"
#include "backend/core/catalogue.h"
#include "backend/core/database.h"
#include "backend/core/message.h"
#include "backend/core/random.h"

namespace backend {

// What every rule works with, inside one transaction.
struct World {
    Database& db;
    const Catalogue& tables;
    Random& random;
    Time now;

    int today() const { return dayNumber(now); }
};

// One request on its way to a reply.
struct Call : World {
    Request request;
    Reply reply;
    int user = -1;    // the request's "userKey", known to exist; in a request about a club, the club's owner
    int member = -1;  // the holder of the request's token
    int caller = -1;  // that member's user, who sends the request; -1 before the account is made
};

// The values of "RESULT" that most protocols share. A handler names the others that it uses.
constexpr int kFailed = 1;
constexpr int kCannotPay = 2;

// Undoes all that the request has done; the reply carries only this "RESULT".
struct Refusal {
    int result;
};

inline void require(bool condition, int result = kFailed) {
    if (!condition) throw Refusal{result};
}

// The request's token is missing, unknown, ended, or not that of the user whom the request names as its sender.
// Nothing is done, and the reply says so in its "STATUS".
struct Unauthorized {
    const char* why;  // for the log; never the token
};

inline void requireCaller(bool condition, const char* why) {
    if (!condition) throw Unauthorized{why};
}

template <class T>
T required(std::optional<T> found, int result = kFailed) {
    require(found.has_value(), result);
    return std::move(*found);
}

enum class Sender {
    User,    // "userKey" names an existing user
    Anyone,  // the handler finds out for itself
};

// The key under which a request names its sender, who must hold the request's token.
constexpr const char* kAnyCaller = "";     // about a club that any holder of a token may look at
constexpr const char* kNoToken = nullptr;  // the login, which checks a token of its own, and what follows a withdrawal

struct Route {
    int protocol;
    void (*handle)(Call&);
    Sender sender = Sender::User;
    const char* caller = "userKey";
};

// A column that a table gained after databases were made with it. A database that lacks it gets it at the start, from
// a statement that gives the rows already there a default.
struct AddedColumn {
    const char* table;
    const char* column;
    Sql add;  // ALTER TABLE ... ADD COLUMN ...
};

// The messages of one subject, with the state that they keep.
struct Family {
    Sql schema = "";  // run at every start, so each table is made IF NOT EXISTS
    std::vector<AddedColumn> addedColumns = {};
    std::vector<Route> routes;
    void (*welcome)(World&, int user) = nullptr;   // for each new character, seeded or played
    void (*loggedIn)(World&, int user) = nullptr;  // at each login, when the game starts afresh
    void (*seed)(World&) = nullptr;                // once, when the seeded players have their clubs
};

}  // namespace backend
