/*
 * A request stores its arguments in a record, and its build function later turns that record and
 * the player directory into request fields. The request either goes through addNetEvent together
 * with its record, or fills the record by hand and calls netSend at once. The reply functions
 * often look back at the same record to learn what was asked, then write into shared state: the
 * directory of players, the friend rows, the party candidates, the block list and the marks of a
 * club. Directory entries must be filled by an earlier reply before a request that copies a
 * player's name, level or sharding key out of them.
 */
#include "server/messages/friends.h"

#include "club/help_marks.h"
#include "club/world_map.h"
#include "minigames/infinite.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/tables/tuning.h"
#include "server/character_reader.h"
#include "server/start_up.h"
#include "social/friend_search.h"
#include "social/friends.h"
#include "social/friends/block_list.h"
#include "social/invitations.h"
#include "social/profiles.h"

namespace {

// The rest of the list is room for the marks that the player leaves.
constexpr int kMostHelpMarks = 119;

// The reply is read by the type kept here, not by anything in the reply itself.
struct XNETGETJIINLIST {
    FriendListType type = FriendListType::Acquaintances;
};

struct XNETFRIENDSEARCH {
    Text<64> nickname;
};

struct XNETEDITJIIN {
    int userKey = 0;
    RelationChange change = RelationChange::Unblock;
};

struct XNETADDFRIEND {
    int userKey = 0;
    int characterKey = 0;
};

struct XNETFRIENDACCUSE {
    int userKey = 0;
    int reason = 0;
    Text<512> text;
};

// Build and reply functions get no arguments of the request, so whatever they need to know about
// it has to be in one of these records.
base::Record<XNETGETJIINLIST> xNetGetJiInList;
base::Record<XNETEDITJIIN> xNetEditJiIn;
base::Record<XNETADDFRIEND> xNetAddFriend;
base::Record<XNETFRIENDACCUSE> xNetFriendAccuse;
base::Record<OwnerRecord> xNetMiniProfile;
base::Record<XNETFRIENDSEARCH> xNetFriendSearch;
base::Record<OwnerRecord> xNetFriendInit;
base::Record<OwnerRecord> xNetHelpList;

// The owner and the owner's character are noted when the mark is left, because another club may be
// on screen by the time the request is built.
struct XNETHELPSEND {
    HelpKind kind = HelpKind::Pop;
    int targetKey = 0;
    int ownerKey = 0;
    int ownerCharacterKey = 0;
};

base::Record<XNETHELPSEND> xNetHelpSend;
base::Record<HelpMark> xNetHelpRecv;

// Any kind other than Pop and Heart gets the last name.
const char* nameOf(HelpKind kind) { return kind == HelpKind::Pop ? "팝" : kind == HelpKind::Heart ? "하트" : "헬프"; }

void trackHelp(HelpKind kind, std::string_view direction, std::string_view label, int amount) {
    setTabjoyEventQV("소셜/유저", "헬프/하트/팝 주고 받기", nameOf(kind), direction, label, amount);
}

// An element of any list of players; it also fills their directory entry. The theme clubs have no infinite stage.
FriendEntry readFriend(const Reply& element, bool withInfiniteStage = true) {
    XUSERDATA& user = readUser(element["friend_userKey"], element,
                               {"shardingKey", "strNickName", "photo0", "lv", "sex", "age", "famous", "friendly",
                                "member_no", "OnParty", "social_Heart", "social_Pop", "social_Help", "social_Song"});
    // Read apart from the other fields, so that a theme list leaves the stage already in the
    // directory alone.
    if (withInfiniteStage) readUser(user.userKey, element, {"unLimitedStage"});
    return {.userKey = user.userKey,
            .relationship = element["relationship"],
            .state = element["state"],
            .characterIndex = readCharacterIndex(element),
            .dances = readDances(element)};
}

// Every player listed is known and counted; the list shows as many as it holds.
void readFriendRows(const Reply& reply, FriendListType type) {
    xFriend.rows.clear();
    // A total is reset only by the list that rebuilds it: reading the friends leaves the
    // relationship sum as it was, and reading the acquaintances leaves the candidates.
    if (type == FriendListType::Acquaintances) xPlayer.relationshipSum = 0;
    if (type == FriendListType::Friends) xInvite.candidates.clear();
    for (const Reply& element : reply.list("FriendlyList")) {
        FriendEntry row = readFriend(element);
        setQuest(QuestCode::Intimacy, kNone, element["friendly"]);
        // The entry that readFriend has just filled, so the friendliness graded below is the one
        // from this reply.
        XUSERDATA& user = addUser(row.userKey);
        if (type == FriendListType::Acquaintances) xPlayer.relationshipSum += getRelationShipGrade(user.friendly);
        // The key is tested in the loop's condition: for ordinary players the loop ends before its
        // first pass and the dances from the reply stay, while an operator gets every slot from
        // the tuning table.
        for (int slot = 0; isPm(row.userKey) && slot < kDanceSlots; ++slot) {
            row.dances[slot] = tuning(Tuning::OperatorDanceBySlot, slot);
        }
        if (type == FriendListType::Friends) {
            user.isFriend = true;
            // An operator is marked as a friend and has a row, but cannot be invited.
            if (!isPm(row.userKey)) xInvite.candidates.add(row);
        }
        xFriend.rows.add(row);
    }
}

// The operator's row is taken out after the counting, so its grade stays in the sum. With grades 2
// and 3 for two players and 1 for the operator, relationshipSum is 6 while two rows are shown.
// Sorting comes last, on the rows that remain.
void readAcquaintances(const Reply& reply) {
    readFriendRows(reply, FriendListType::Acquaintances);
    xFriend.rows.remove(findIndex(xFriend.rows, [](const FriendEntry& row) { return isPm(row.userKey); }));
    checkJiinRank();
    setFriendListSort(xFriend.sort);
}

// The count is taken from the rows, so it includes an operator's row and stops at what the list
// can hold.
void readFriends(const Reply& reply) {
    readFriendRows(reply, FriendListType::Friends);
    xFriend.friendsLoaded = true;
    xFriend.friendCount = xFriend.rows.size();
    initInfiniteSocialInfo();
    setFriendListSort(xFriend.sort);
}

// Blocked players have a list of their own. The rows, sums and candidates of the other two types
// stay as they are, though the directory entries are refreshed here too.
void readBlockList(const Reply& reply) {
    xBlockList.rows.clear();
    for (const Reply& element : reply.list("FriendlyList")) xBlockList.rows.add(readFriend(element));
}

// The old marks go first, so the list holds those of one club at a time.
void readHelpMarks(const Reply& reply) {
    xSocialData.clear();
    for (const Reply& element : reply.list("SocialList", kMostHelpMarks)) {
        xSocialData.add({.helpKey = element["helpKey"],
                         .kind = HelpKind{element["socialType"]},  // one of no kind matches no bubble
                         .helperCharacterKey = element["Friend_CharacterKey"],
                         .targetKey = element["Key"],
                         .helperKey = element["help_userKey"]});
        // A helper need not be in any list read so far, so the mark itself brings what the
        // directory has to know about them.
        readUser(element["help_userKey"], element,
                 {"shardingKey", "Friend_CharacterKey", "strNickName", "help_photo0"});
    }
}

// One who is no longer a friend is helped no more, nor asked for a song, nor invited to a party, though the counts and
// the candidates of the last list stay; the next list gives them again.
void endFavours(int userKey) {
    // Called when the request is made, before any answer. A refusal does not restore these counts.
    XUSERDATA& user = addUser(userKey);
    user.socialHeart = user.socialPop = user.socialHelp = user.socialSong = 0;
    // An acquaintance who is not a friend, or an operator, is no candidate; the search then gives
    // kNone and there is nothing to remove.
    const int candidate = findIndex(xInvite.candidates, [&](const FriendEntry& row) { return row.userKey == userKey; });
    if (candidate != kNone) xInvite.candidates.remove(candidate);
}

}  // namespace

void requestJiInList(FriendListType type) { addNetEvent(NetEvent::GetJiInList, xNetGetJiInList, {type}); }

void buildGetJiInList(Request& request) { request.add("userKey", xPlayer.userKey).add("Type", xNetGetJiInList.type); }

void recvGetJiInList(const Reply& reply) {
    // Cleared before the result is looked at, so that a refused request ends the waiting as well.
    xFriend.loading = false;
    if (reply.result() == 1 || reply.result() == 2) {
        // The number shown is that of the protocol, not the result.
        showNotice(format("(지인리스트응답 실패 : %d)", toInt(xNet.protocol)));
    }
    // A refused list leaves the previous rows, sums and candidates in place.
    if (!reply.ok()) return;

    switch (xNetGetJiInList.type) {
        case FriendListType::Acquaintances: readAcquaintances(reply); break;
        case FriendListType::Blocked: readBlockList(reply); break;
        case FriendListType::Friends: readFriends(reply); break;
    }
    // The blocked list has not touched xFriend.rows, so the selected index still points to the
    // same row.
    if (xNetGetJiInList.type == FriendListType::Blocked) return;
    // The club's buttons to the next and the previous friend count from the club on screen, wherever it is now.
    if (xWorldMap.visiting) {
        // The rows have been read anew and sorted, so an old index may mean somebody else. An
        // owner in the third row gives 2, and one who is not listed gives kNone.
        xFriend.selected =
            findIndex(xFriend.rows, [](const FriendEntry& row) { return row.userKey == xWorldMap.ownerKey; });
    }
    // The theme tab asks for nothing, so a list that was on its way when it was chosen would stay under it.
    if (xFriend.tab == FriendView::Themes) initFriend();
}

void requestFriendSearch(std::string_view nickname) {
    addNetEvent(NetEvent::FriendSearch, xNetFriendSearch, {nickname});
}

void buildFriendSearch(Request& request) {
    request.add("userKey", xPlayer.userKey).add("strNickName", xNetFriendSearch.nickname);
}

void recvFriendSearch(const Reply& reply) {
    xWorldMap.connecting = false;
    if (reply.result() == 1) showRecvFailure(reply);
    // A search that finds no one is left to the search's own state to show, without a notice from
    // here.
    if (reply.result() == 2) xFriendSearch.failed = true;
    if (!reply.ok()) return;

    // This has to come before the character is read, since mainCharacter is taken from this same
    // reply and is the key for it.
    const XUSERDATA& user = readUser(reply["friend_userKey"], reply,
                                     {"shardingKey", "strNickName", "photo0", "lv", "friendly", "sex", "age",
                                      "member_no", "famous2", "mainCharacter"});
    xFriendSearch.userKey = user.userKey;
    xFriendSearch.characterKey = user.mainCharacter;
    // Without a character record the dances are skipped, but the player found is still set above.
    if (UserCharacter* character = readCharacter(user.mainCharacter, user.userKey, reply)) {
        character->dances = readDances(reply);
    }
}

void requestEditJiIn(int userKey, RelationChange change) {
    // Blocking and deleting end the favours at once; one who is being unblocked has none to lose.
    if (change != RelationChange::Unblock) endFavours(userKey);
    addNetEvent(NetEvent::EditJiIn, xNetEditJiIn, {userKey, change});
}

void buildEditJiIn(Request& request) {
    const auto& [userKey, change] = xNetEditJiIn;
    // The enumerators' own values are what the server gets, so Delete has to stay 3 despite the
    // gap before it.
    request.addFriendKeys(userKey).add("friend_userKey", userKey).add("Type", change);
    request.add("game_id", kGameId).add("nickname_no", xPlayer.nicknameNo);
}

void recvEditJiIn(const Reply& reply) {
    xFriend.loading = false;
    if (reply.result() == 1) showNotice(format("(실패코드 : %d)", toInt(xNet.protocol)));
    // The server allows ten deletions of friends a day and answers 2 beyond that.
    if (reply.result() == 2) showNotice("친구삭제는 하루 10번만 가능합니다. ");
    // Only an accepted deletion takes the flag away; a block leaves it. The row in xFriend is not
    // touched here.
    if (reply.ok() && xNetEditJiIn.change == RelationChange::Delete) addUser(xNetEditJiIn.userKey).isFriend = false;
}

void requestAddFriend(int userKey, int characterKey) {
    addNetEvent(NetEvent::AddFriend, xNetAddFriend, {userKey, characterKey});
}

void buildAddFriend(Request& request) {
    // The request carries a copy of the friend's profile and character from the directory, so both
    // must have been loaded before, as recvFriendSearch does for a player who was searched for.
    const XUSERDATA& user = userOf(xNetAddFriend.userKey);
    const UserCharacter& character = userCharacter(xNetAddFriend.characterKey);
    request.add("userKey", xPlayer.userKey).add("friend_userKey", user.userKey);
    request.add("Friend_shardingKey", user.shardingKey).add("strNickName", user.strNickName).add("lv", user.lv);
    request.add("photo0", user.photos[0]).add("friendly", user.friendly).add("relationship", FriendListType::Friends);
    request.add("sex", user.sex).add("age", user.age);
    request.add("Character_Index", character.index).addNumbered("Dance", character.dances);
    request.add("game_id", kGameId).add("nickname_no", xPlayer.nicknameNo);
}

void recvAddFriend(const Reply& reply) {
    const int result = reply.result();
    xWorldMap.connecting = false;
    switch (result) {
        case 0: showNotice("친구 추가 완료."); break;
        case 1: showNotice(format("친구추가(%d)실패\n", result)); break;
        case 2: showNotice("이미 등록된 유저입니다."); break;
        case 3: showNotice("자신은 추가하실수 없습니다."); break;
        case 4: showNotice("100명 이상 등록하실수 없습니다."); break;
    }
    // After 1 (failed) or 4 (the list of 100 is full) the player has not become a friend, so a
    // flag set ahead of the answer is taken back. After 2 they were a friend already, and the flag
    // stays.
    if (result == 1 || result == 4) addUser(xNetAddFriend.userKey).isFriend = false;
}

void requestMiniProfile(int userKey) { addNetEvent(NetEvent::MiniProfile, xNetMiniProfile, {userKey}); }

void buildMiniProfile(Request& request) {
    const int userKey = xNetMiniProfile.userKey;
    request.add("userKey", xPlayer.userKey).add("friend_userKey", userKey);
    request.add("shardingKey", getUserShardingKey(userKey));
}

void recvMiniProfile(const Reply& reply) {
    if (reply.result() == 1) showRecvFailure(reply);
    if (!reply.ok()) return;
    // The player's key comes from the record. The directory and the character are updated even if
    // the card has been closed meanwhile; just the card's own fields depend on the test below.
    const XUSERDATA& user = readUser(xNetMiniProfile.userKey, reply,
                                     {"strNickName", "photo0", "lv", "sex", "age", "loginTime", "followCount",
                                      "famous2", "style", "strTalk", "mainCharacter"});
    if (UserCharacter* character = readCharacter(user.mainCharacter, user.userKey, reply)) {
        character->dances = readDances(reply);
    }

    // A card can be closed while it waits, and another one opened.
    if (xGuestProfile.userKey != user.userKey) return;
    xGuestProfile.characterKey = user.mainCharacter;
    xGuestProfile.characterIndex = readCharacterIndex(reply);
    xGuestProfile.loaded = true;
}

// The backend blocks whom the player reports.
void requestFriendAccuse(int userKey, int reason, std::string_view text) {
    // The favours end together with the report, as they do for a block that the player asks for,
    // since no separate block request is made.
    endFavours(userKey);
    addNetEvent(NetEvent::FriendAccuse, xNetFriendAccuse, {userKey, reason, text});
}

void buildFriendAccuse(Request& request) {
    const XUSERDATA& accused = userOf(xNetFriendAccuse.userKey);
    request.addOwnKeys().add("strNickName", xPlayer.nickname).add("blacklist_userKey", accused.userKey);
    request.add("blacklist_strNickName", accused.strNickName).add("blacklist_shardingKey", accused.shardingKey);
    // Here "Type" is the reason of the report, not a kind of list or change as in the other
    // requests.
    request.add("Type", xNetFriendAccuse.reason).add("Content", xNetFriendAccuse.text);
}

void recvFriendAccuse(const Reply& reply) {
    xWorldMap.connecting = false;
    if (!refused(reply)) showNotice("신고 처리 되었습니다.");
}

void requestFriendInit(int ownerKey) {
    // The record has to be filled before netSend, because buildFriendInit reads the owner from it;
    // the other way round, the previous owner could be sent.
    xNetFriendInit = {ownerKey};
    netSend(Protocol::FriendInit);
}

void buildFriendInit(Request& request) {
    // The "famous" field is filled from famous2, and the dances are those of the owner's main
    // character, so that character must be known by now.
    const XUSERDATA& owner = userOf(xNetFriendInit.userKey);
    const UserCharacter& character = userCharacter(owner.mainCharacter);
    request.add("userKey", xPlayer.userKey).add("friend_userKey", xNetFriendInit.userKey);
    request.add("Character_Index", character.index).add("famous", owner.famous2).add("lv", owner.lv);
    request.addNumbered("Dance", character.dances);
}

void requestHelpList(int ownerKey) {
    xNetHelpList = {ownerKey};
    netSend(Protocol::HelpList);
}

// Shares its record, build and reply functions with requestHelpList; the own key is all that
// differs in the request.
void requestHelpRefresh() { addNetEvent(NetEvent::HelpList, xNetHelpList, {xPlayer.userKey}); }

void buildHelpList(Request& request) { request.add("userKey", xNetHelpList.userKey); }

void recvHelpList(const Reply& reply) {
    // Read and cleared in one step, so the flag is down whichever way this function is left.
    const bool refreshing = std::exchange(xWorldMap.refreshing, false);
    // The title, or the club view behind the refresh's connecting mark, would wait for good.
    if (!reply.ok() && (isStartingUp() || refreshing)) return showProtocolFailure();
    if (refusedFatally(reply)) return;
    xWorldMap.connecting = false;
    // The marks are in place before the start goes on to its next step.
    readHelpMarks(reply);
    continueStartUp();
}

void requestHelpSend(const HelpMark& mark) {
    addNetEvent(NetEvent::HelpSend, xNetHelpSend,
                {mark.kind, mark.targetKey, xWorldMap.ownerKey, xWorldMap.ownerCharacterKey});
}

void buildHelpSend(Request& request) {
    const XNETHELPSEND& help = xNetHelpSend;
    request.addFriendKeys(help.ownerKey).add("socialType", help.kind).add("key", help.targetKey);
    request.add("help_userKey", help.ownerKey).add("help_photo0", xPlayer.photos[0]);
    request.add("User_CharacterKey", xPlayer.mainCharacter).add("Friend_CharacterKey", help.ownerCharacterKey);
    request.addMemberKeys();
    // Counted when the request is built, so a mark that the server then refuses has been counted
    // too. A Pop mark gets the label "팝 주기".
    trackHelp(help.kind, "주기", format("%s 주기", nameOf(help.kind)), 1);
}

void requestHelpRecv(const HelpMark& mark) {
    // The pop balance of this moment goes along with the event, with the reward already in it.
    addNetEvent(NetEvent::HelpRecv, xNetHelpRecv, mark, {.pop = xPlayer.pop});
}

void buildHelpRecv(Request& request) {
    const HelpMark& mark = xNetHelpRecv;
    request.addFriendKeys(mark.helperKey).add("helpKey", mark.helpKey).add("socialType", mark.kind);
    request.add("help_userKey", mark.helperKey).add("User_CharacterKey", xPlayer.mainCharacter);
    request.add("Friend_CharacterKey", mark.helperCharacterKey).addMemberKeys();
    trackHelp(mark.kind, "받기", kNoDetail, 0);
}

void recvHelpRecv(const Reply& reply) {
    // Pop is the one kind whose balance is compared with the server's; after a heart or a help
    // nothing is checked.
    if (!refused(reply) && xNetHelpRecv.kind == HelpKind::Pop) checkBalances(reply, {Balance::Pop});
}

void recvThemeList(const Reply& reply) {
    if (refused(reply)) return;
    // Cleared after the test for refusal, so a refused reply keeps the earlier theme clubs.
    xFriend.themeFriends.clear();
    for (const Reply& element : reply.list("ThemeList")) {
        const FriendEntry entry = readFriend(element, false);
        // The owners of theme clubs share the directory with real friends, so the flag is set to
        // false explicitly.
        addUser(entry.userKey).isFriend = false;
        xFriend.themeFriends.add(entry);
    }
    continueStartUp();
}
