#include "server/messages/friends.h"

#include "club/help_marks.h"
#include "club/world_map.h"
#include "server/character_reader.h"
#include "server/start_up.h"
#include "social/friends.h"

namespace {

// The rest of the list is room for the marks that the player leaves.
constexpr int kMostHelpMarks = 119;

OwnerRecord xNetHelpList;

// An element of any list of players; it also fills their directory entry.
FriendEntry readFriend(const Reply& element) {
    const XUSERDATA& user =
        readUser(element["friend_userKey"], element,
                 {"shardingKey", "strNickName", "photo0", "lv", "sex", "age", "famous", "friendly", "member_no",
                  "OnParty", "social_Heart", "social_Pop", "social_Help", "social_Song"});
    return {.userKey = user.userKey,
            .relationship = element["relationship"],
            .state = element["state"],
            .characterIndex = readCharacterIndex(element),
            .dances = readDances(element)};
}

void readHelpMarks(const Reply& reply) {
    xSocialData.clear();
    for (const Reply& element : reply.list("SocialList", kMostHelpMarks)) {
        xSocialData.add({.helpKey = element["helpKey"],
                         .kind = element.oneOf("socialType", HelpKind::Used, HelpKind::Exp),
                         .helperCharacterKey = element["Friend_CharacterKey"],
                         .targetKey = element["Key"],
                         .helperKey = element["help_userKey"]});
        readUser(element["help_userKey"], element,
                 {"shardingKey", "Friend_CharacterKey", "strNickName", "help_photo0"});
    }
}

}  // namespace

void requestHelpList(int ownerKey) {
    xNetHelpList = {ownerKey};
    netSend(Protocol::HelpList);
}

void requestHelpRefresh() { addNetEvent(NetEvent::HelpList, xNetHelpList, {xPlayer.userKey}); }

void buildHelpList(Request& request) { request.add("userKey", xNetHelpList.userKey); }

void recvHelpList(const Reply& reply) {
    xWorldMap.refreshing = false;
    if (refusedFatally(reply)) return;
    xWorldMap.connecting = false;
    readHelpMarks(reply);
    continueStartUp();
}

void recvThemeList(const Reply& reply) {
    if (refused(reply)) return;
    xFriend.themeFriends.clear();
    for (const Reply& element : reply.list("ThemeList")) {
        const FriendEntry entry = readFriend(element);
        addUser(entry.userKey).isFriend = false;
        xFriend.themeFriends.add(entry);
    }
    continueStartUp();
}
