/*
 * Runs the backend's requests one at a time against one database. answer parses the body, dispatch
 * finds the route, and transact gives the handler a World under the lock and in a transaction. A
 * handler refuses by throwing, which rolls its changes back, and answer turns the exception into a
 * STATUS and RESULT. The constructor fills the routes and the schema before the first request can
 * come.
 */
#include "backend/core/service.h"

#include <cstdio>

#include "backend/families/families.h"
#include "backend/families/platform.h"
#include "backend/families/users.h"
#include "backend/seed/seed.h"

namespace backend {
namespace {

// "STATUS": whether a handler could decide on the request at all.
enum class Status { Handled = 0, Malformed = 400, Unauthorized = 401, Fault = 500 };

constexpr int kFirstProtocol = 101;
constexpr int kLastLoginProtocol = 102;
constexpr int kLastProtocol = 310;

Endpoint endpointOf(int protocol) { return protocol <= kLastLoginProtocol ? Endpoint::Login : Endpoint::Game; }

Reply failure(Status status, int result) { return Reply().set("STATUS", status).set("RESULT", result); }

Reply loggedFailure(Status status, int protocol, const std::exception& error) {
    std::fprintf(stderr, "backend: request %d: %s\n", protocol, error.what());
    return failure(status, kFailed);
}

// Who sends the request, as far as the route asks.
void identifyCaller(Call& call, const Route& route, std::string_view token) {
    // A route asks for one of three things: no token, a valid token of any member, or a token
    // whose user is the one that the request names under the key `route.caller`.
    if (route.caller == kNoToken) return;
    requireCaller(!token.empty(), "no token");
    const std::optional<int> member = memberWithToken(call, token);
    requireCaller(member.has_value(), "an unknown or ended token");
    call.member = *member;
    // -1 stands for a member who has no user, as before createAccount.
    call.caller = userOfMember(call, call.member).value_or(-1);
    if (*route.caller == '\0') return;
    // The test for -1 keeps a request that names -1 from matching a member without a user.
    requireCaller(call.caller != -1 && call.request.integer(route.caller) == call.caller, "the token of another user");
}

}  // namespace

Service::Service(const std::string& databasePath, const std::string& tableFolder, const base::Clock& clock,
                 std::uint32_t seed)
    : clock_(clock), tables_(loadCatalogue(tableFolder)), db_(databasePath), random_(seed) {
    for (const Family* family : families()) {
        for (const Route& route : family->routes) {
            if (!routes_.emplace(route.protocol, route).second) {
                throw std::logic_error("two handlers for protocol " + std::to_string(route.protocol));
            }
        }
    }
    // One transaction for all of it: a failure leaves the database as it was before the start. The
    // schemas run at each start, so their statements must bear repeating.
    transact([](World& world) {
        for (const Family* family : families()) {
            world.db.runScript(family->schema);
            for (const AddedColumn& added : family->addedColumns) {
                if (!world.db.exists("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", added.table, added.column))
                    world.db.runScript(added.add);
            }
        }
        if (!world.db.exists("SELECT 1 FROM users LIMIT 1")) seedWorld(world);
    });
}

void Service::transact(const std::function<void(World&)>& work) {
    // The lock is taken first and so released last, after the commit or rollback. It is not
    // recursive: `work` must not call transact.
    const std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    World world{db_, tables_, random_, clock_.epochSeconds()};
    work(world);
    transaction.commit();
}

std::string Service::answer(Endpoint endpoint, std::string_view body, std::string_view token,
                            const std::function<void(int)>& received) {
    // Stays 0 in the log and the reply when the body cannot be read that far.
    int protocol = 0;
    Reply reply;
    try {
        const Request request = Request::parse(body);
        protocol = request.integer("PROTOCOL", kFirstProtocol, kLastProtocol);
        received(protocol);
        reply = dispatch(endpoint, protocol, request, token);
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "backend: request %d refused with result %d\n", protocol, refusal.result);
        reply = failure(Status::Handled, refusal.result);
    } catch (const Unauthorized& refusal) {
        std::fprintf(stderr, "backend: request %d refused: %s\n", protocol, refusal.why);
        reply = failure(Status::Unauthorized, kFailed);
    } catch (const Malformed& error) {
        // Malformed is a std::runtime_error, so it must be caught ahead of std::exception to give
        // 400 and not 500.
        reply = loggedFailure(Status::Malformed, protocol, error);
    } catch (const std::exception& error) {
        reply = loggedFailure(Status::Fault, protocol, error);
    }
    return reply.set("PROTOCOL", -protocol).json();
}

Reply Service::dispatch(Endpoint endpoint, int protocol, const Request& request, std::string_view token) {
    const auto found = routes_.find(protocol);
    if (found == routes_.end() || endpoint != endpointOf(protocol)) throw Malformed("no such protocol here");
    const Route& route = found->second;

    Reply reply;
    // Set first, so that a handler can overwrite RESULT.
    reply.set("STATUS", Status::Handled).set("RESULT", 0);
    transact([&](World& world) {
        Call call{world, request, reply};
        identifyCaller(call, route, token);
        if (route.sender == Sender::User) call.user = namedUser(call, "userKey");
        route.handle(call);
    });
    return reply;
}

}  // namespace backend
