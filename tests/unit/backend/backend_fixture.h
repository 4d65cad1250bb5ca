#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "backend/core/service.h"
#include "support/backend_client.h"
#include "support/sandbox.h"

namespace backend {

using support::Fields;
using support::Player;

// Experience past the last level, where the shop sells everything and the club may hold the most facilities.
constexpr int kEveryLevel = 1'000'000;

// A freshly seeded backend, and a client that reaches it over HTTP.
class BackendTest : public ::testing::Test {
protected:
    void restart() {
        server.reset();
        client = support::BackendClient(server.emplace(options, clock).url());
    }

    void pass(int seconds) { clock.advance(seconds * std::int64_t{1000}); }

    Balances balances(const Player& player) const { return server->balances(player.key).value(); }

    // Works on the server's database from the side, to arrange or to inspect what no request can.
    void inWorld(const std::function<void(World&)>& work) {
        if (!side_) side_.emplace(folder.path() + "backend.db", tableFolder(), clock, 0);
        side_->transact(work);
    }

    const Catalogue& tables() const {
        static const Catalogue loaded = loadCatalogue(tableFolder());
        return loaded;
    }

    support::TemporaryFolder folder;
    base::ManualClock clock{support::kStartMillis};
    ServerOptions options = support::backendOptions(folder.path());
    std::optional<Server> server{std::in_place, options, clock};
    support::BackendClient client{server->url()};

private:
    std::string tableFolder() const { return options.contentFolder + "/server/DATA/" + kDataVersion; }

    std::optional<Service> side_;
};

// The integers under `key` in every element of an array.
inline std::vector<int> column(const Json::Value& list, const char* key) {
    std::vector<int> values;
    for (const Json::Value& element : list) values.push_back(element[key].asInt());
    return values;
}

// The first element of a layout's "Interior" that is of this kind, or null.
inline Json::Value firstOfKind(const Json::Value& layout, ItemKind kind) {
    for (const Json::Value& item : layout["Interior"]) {
        if (kindOf(item["Item_Index"].asInt()) == kind) return item;
    }
    return {};
}

}  // namespace backend
