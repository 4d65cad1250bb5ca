#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/callbacks.h"
#include "host/preferences.h"

namespace Json {
class Value;
}

namespace host {

// The publisher's account and payment platform: numbered commands in, JSON replies out on a later frame.
// Accounts, products and orders are the backend's.
class Platform {
public:
    Platform(const Settings& settings, Preferences& preferences, const Callbacks& callbacks)
        : settings_(settings), preferences_(preferences), callbacks_(callbacks) {}

    // Tells the game that the platform is ready.
    void start();

    void command(int number, int argument, std::string_view text);
    void askLoginState();

    std::string pageUrl(std::string_view name) const;

    // Empty while nobody is logged in.
    const std::string& accessToken() const { return accessToken_; }

private:
    enum class Api;
    using Answer = std::function<void(const std::optional<Json::Value>&)>;  // nothing when the call failed

    void reply(Api api, int returnCode, Json::Value fields);
    void get(std::string_view path, Answer answer) const;
    void post(std::string_view path, const Json::Value& body, Answer answer) const;
    Json::Value credentials() const;

    void configure();
    void logIn(Api api);
    void logOut();
    void withdraw();
    void forgetLogin();
    void openPage(int number);
    void listProducts();
    void offer(const std::string& productId, bool asGift);
    void buy(const std::string& productId);
    void failPurchase();

    const Settings& settings_;
    Preferences& preferences_;
    const Callbacks& callbacks_;
    int memberNo_ = 0;
    std::string accessToken_;
};

}  // namespace host
