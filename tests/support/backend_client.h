#pragma once

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/server.h"

namespace support {

using Fields = std::vector<std::pair<std::string, Json::Value>>;

struct HttpAnswer {
    int status = 0;  // 0 when no server answered
    std::string body;

    Json::Value json() const;
};

// Somebody who is logged in.
struct Player {
    int member = 0;
    std::string token;
    int key = 0;
};

// A backend in `dataFolder`, on the content that lies next to the running program.
backend::ServerOptions backendOptions(const std::string& dataFolder);

// Speaks to a backend over HTTP, as the game and the platform's host do.
class BackendClient {
public:
    explicit BackendClient(std::string url) : url_(std::move(url)) {}

    HttpAnswer get(const std::string& path) const;
    // With the token as its bearer, unless it is empty.
    HttpAnswer post(const std::string& path, const std::string& body, const std::string& token = "") const;
    HttpAnswer put(const std::string& path, const std::string& body, const std::string& token) const;
    HttpAnswer platform(const std::string& command, const Player& player, Fields fields = {}) const;

    Json::Value send(int protocol, Fields fields, const std::string& token = "") const;
    // With the player's token, and the player's "userKey" unless the fields have one.
    Json::Value send(const Player& player, int protocol, Fields fields = {}) const;
    // About the club of `ownerKey`, with the sender's token, as a visitor asks.
    Json::Value sendAbout(const Player& sender, int ownerKey, int protocol, Fields fields = {}) const;

    // On the platform only: the player has no key yet.
    Player platformLogin(const std::string& account) const;
    Json::Value gameLogin(const Player& player) const;

    // Makes the game account when there is none, but no character.
    Player signIn(const std::string& account) const;
    Json::Value createCharacter(const Player& player, const std::string& nickname) const;
    Player newPlayer(const std::string& nickname) const;

    Json::Value gameData(const Player& player) const;

private:
    std::string url_;
};

}  // namespace support
