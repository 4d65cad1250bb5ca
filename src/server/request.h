#pragma once

#include <span>

#include "runtime/common.h"

namespace Json {
class Value;
}

// Writes the keys of a request. Calls can be chained.
class Request {
public:
    explicit Request(Json::Value& object) : object_(&object) {}

    Request& add(std::string_view key, int value);
    Request& add(std::string_view key, std::string_view text);

    template <class Enum>
    requires std::is_enum_v<Enum> Request& add(std::string_view key, Enum value) { return add(key, toInt(value)); }

    // prefix + "0", prefix + "1", ...
    Request& addNumbered(std::string_view prefix, std::span<const int> values);

    // "userKey" and "shardingKey".
    Request& addKeys(int userKey);
    Request& addOwnKeys();

    // The player's "userKey" and "User_shardingKey", and the other user's "Friend_shardingKey".
    Request& addFriendKeys(int friendUserKey);

    // The player's "member_no" and "nickname_no", as texts.
    Request& addMemberKeys();

    // "item_id" and the member keys, for whatever may charge pop. An empty id repeats the last one.
    Request& addPurchaseKeys(std::string_view itemId);

    // A new object at the end of the array `key`.
    Request append(std::string_view key);

private:
    Json::Value* object_;
};
