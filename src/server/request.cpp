/*
 * Writes into a JSON object that the caller owns and must keep alive, as a Request holds just a
 * pointer to it. The grouped methods all build on add(), where a repeated key overwrites the
 * earlier value.
 */
#include "server/request.h"

#include <json/value.h>

#include "server/transport.h"
#include "server/users.h"

Request& Request::add(std::string_view key, int value) {
    (*object_)[std::string(key)] = value;
    return *this;
}

Request& Request::add(std::string_view key, std::string_view text) {
    (*object_)[std::string(key)] = std::string(text);
    return *this;
}

Request& Request::addNumbered(std::string_view prefix, std::span<const int> values) {
    // The prefix "slot" with 4 and 9 writes "slot0" = 4 and "slot1" = 9.
    for (int i = 0; i < countOf(values); ++i) add(std::string(prefix) + std::to_string(i), values[i]);
    return *this;
}

Request& Request::addKeys(int userKey) {
    return add("userKey", userKey).add("shardingKey", getUserShardingKey(userKey));
}

Request& Request::addOwnKeys() { return addKeys(xPlayer.userKey); }

Request& Request::addFriendKeys(int friendUserKey) {
    add("userKey", xPlayer.userKey).add("User_shardingKey", xPlayer.shardingKey);
    return add("Friend_shardingKey", getUserShardingKey(friendUserKey));
}

Request& Request::addMemberKeys() {
    return add("member_no", std::to_string(xPlayer.memberNo)).add("nickname_no", std::to_string(xPlayer.nicknameNo));
}

Request& Request::addPurchaseKeys(std::string_view itemId) {
    // Stored first, so a later call with an empty id sends the same item.
    if (!itemId.empty()) xNet.itemIdText = itemId;
    return add("item_id", xNet.itemIdText).addMemberKeys();
}

Request Request::append(std::string_view key) {
    // A key not yet set becomes an array here; one already set must hold an array.
    return Request((*object_)[std::string(key)].append(Json::objectValue));
}
