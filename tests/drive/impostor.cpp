/*
 * Sends a request with the game's own access token but another player's userKey, and passes only
 * if the reply's STATUS is 401. The key comes from xUserData, and the request goes out through a
 * BackendClient made for it.
 */
#include "drive/impostor.h"

#include <json/json.h>

#include "server/transport.h"
#include "server/users.h"
#include "support/backend_client.h"

namespace drive {
namespace {

constexpr int kUnauthorized = 401;

// From the game's directory, so the other player must have been met.
int keyOf(std::string_view nickname) {
    const auto found =
        std::ranges::find(xUserData, nickname, [](const XUSERDATA& user) { return user.strNickName.view(); });
    if (found == xUserData.end()) throw Failure("the game has not met that player");
    return found->userKey;
}

}  // namespace

void impersonate(Player& player, const Line& line) {
    // A nickname and a request number come first and pairs follow, so a complete line has an even
    // count: two pairs make six.
    if (line.count() % 2 != 0) throw Failure("a KEY without its VALUE");
    if (xNet.accessToken.empty()) throw Failure("the game is not logged in");
    const int them = keyOf(line.text(0));
    support::Fields fields{{"userKey", them}};
    for (int i = 2; i < line.count(); i += 2) {
        const Word& value = line.arguments[i + 1];
        // Quotes decide the type: a bare `them` becomes the other player's key, a quoted one stays
        // text, and other bare words must be numbers.
        if (value.quoted) {
            fields.emplace_back(line.text(i), value.text);
        } else if (value.text == "them") {
            fields.emplace_back(line.text(i), them);
        } else {
            fields.emplace_back(line.text(i), line.integer(i + 1));
        }
    }
    const Json::Value reply =
        support::BackendClient(player.backendUrl()).send(line.integer(1), fields, xNet.accessToken.str());
    if (reply["STATUS"] != kUnauthorized) throw Failure("the backend took it: " + Json::FastWriter().write(reply));
}

}  // namespace drive
