/*
 * Builds the HTTP requests that tests make of a backend and unpacks the replies. Calls with a
 * protocol number all meet in the first send, which packs the fields into a JSON object and picks
 * the path. Signing in goes in order: the platform gives the token, the game login gives the key,
 * and only then can a character be made. The client keeps just the URL, and opens a new connection
 * for each request.
 */
#include "support/backend_client.h"

#include <httplib.h>
#include <json/json.h>

#include <filesystem>

namespace support {
namespace {

constexpr int kLastLoginProtocol = 102;

httplib::Client connectionTo(const std::string& url) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    // Paths go out as they are given, so a caller must encode special characters itself.
    client.set_url_encode(false);
    return client;
}

HttpAnswer answerOf(const httplib::Result& result) {
    return result ? HttpAnswer{result->status, result->body} : HttpAnswer{};
}

httplib::Headers bearer(const std::string& token) {
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

std::string bodyOf(const Fields& fields) {
    Json::Value object(Json::objectValue);
    // A key that occurs twice keeps its last value. The methods below rely on this when they put
    // their defaults in front, where the caller's fields override them.
    for (const auto& [key, value] : fields) object[key] = value;
    return object.toStyledString();
}

}  // namespace

Json::Value HttpAnswer::json() const {
    Json::Value value;
    // The parser's verdict is not looked at. The empty body of a failed request leaves the value
    // null, and its "RESULT" is then unequal to 0, which callers take as a refusal.
    Json::Reader().parse(body, value);
    return value;
}

backend::ServerOptions backendOptions(const std::string& dataFolder) {
    // The link leads to the running program itself, so the content is found whatever the current
    // folder is.
    return {dataFolder, std::filesystem::read_symlink("/proc/self/exe").replace_filename("content")};
}

HttpAnswer BackendClient::get(const std::string& path) const { return answerOf(connectionTo(url_).Get(path)); }

HttpAnswer BackendClient::post(const std::string& path, const std::string& body, const std::string& token) const {
    return answerOf(connectionTo(url_).Post(path, bearer(token), body, "application/json"));
}

HttpAnswer BackendClient::put(const std::string& path, const std::string& body, const std::string& token) const {
    return answerOf(connectionTo(url_).Put(path, bearer(token), body, "image/png"));
}

HttpAnswer BackendClient::platform(const std::string& command, const Player& player, Fields fields) const {
    fields.insert(fields.begin(), {{"member_no", player.member}, {"access_token", player.token}});
    return post("/platform/" + command, bodyOf(fields));
}

Json::Value BackendClient::send(int protocol, Fields fields, const std::string& token) const {
    // Added last, so it wins over a "PROTOCOL" among the caller's fields.
    fields.emplace_back("PROTOCOL", protocol);
    return post(protocol <= kLastLoginProtocol ? "/login" : "/game", bodyOf(fields), token).json();
}

Json::Value BackendClient::send(const Player& player, int protocol, Fields fields) const {
    fields.emplace(fields.begin(), "userKey", player.key);
    return send(protocol, fields, player.token);
}

Json::Value BackendClient::sendAbout(const Player& sender, int ownerKey, int protocol, Fields fields) const {
    fields.emplace(fields.begin(), "userKey", ownerKey);
    return send(protocol, fields, sender.token);
}

Player BackendClient::platformLogin(const std::string& account) const {
    const Json::Value login = post("/platform/login", bodyOf({{"account", account}})).json();
    return {login["member_no"].asInt(), login["access_token"].asString()};
}

Json::Value BackendClient::gameLogin(const Player& player) const {
    return send(102, {{"strId", std::to_string(player.member)}, {"game_access_token", player.token}});
}

Player BackendClient::signIn(const std::string& account) const {
    Player player = platformLogin(account);
    // The first login only shows whether the game account exists. If it is refused, protocol 101
    // makes the account, and the second login below fetches the key in either case.
    if (gameLogin(player)["RESULT"] != 0) send(101, {{"strId", std::to_string(player.member)}}, player.token);
    player.key = gameLogin(player)["userKey"].asInt();
    return player;
}

Json::Value BackendClient::createCharacter(const Player& player, const std::string& nickname) const {
    return send(player, 220, {{"strNickName", nickname}, {"sex", 1}, {"age", 1996}, {"style", 3}});
}

Player BackendClient::newPlayer(const std::string& nickname) const {
    // The nickname doubles as the platform account, so each name gets a member of its own.
    const Player player = signIn(nickname);
    if (createCharacter(player, nickname)["RESULT"] != 0) throw std::runtime_error("cannot create " + nickname);
    return player;
}

Json::Value BackendClient::gameData(const Player& player) const {
    // The players ask about themselves: "userKey", which send adds, and "visitor_userKey" hold the
    // same key.
    return send(player, 103, {{"visitor_userKey", player.key}});
}

}  // namespace support
