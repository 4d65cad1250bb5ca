// The lists of acquaintances and friends: asking for them, and putting them in order.

#include "club/world_map.h"
#include "progress/daily_bonus.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/scroll.h"
#include "runtime/tables/levels.h"
#include "runtime/text_format.h"
#include "server/messages/friends.h"
#include "social/friends.h"

namespace {

using SortKey = int XUSERDATA::*;

// By FriendSort. The last pass decides; the earlier ones only order those who are equal in it.
constexpr std::array<std::array<SortKey, 3>, 3> kSortPasses{{
    {&XUSERDATA::famous2, &XUSERDATA::lv, &XUSERDATA::friendly},
    {&XUSERDATA::famous2, &XUSERDATA::friendly, &XUSERDATA::lv},
    {&XUSERDATA::lv, &XUSERDATA::friendly, &XUSERDATA::famous2},
}};

void askForList(FriendListType type) {
    xFriend.rows.clear();
    xFriend.loading = true;
    initDragScrollInit();
    requestJiInList(type);
}

void initThemeFriendList() {
    xFriend.rows.clear();
    for (const FriendEntry& entry : xFriend.themeFriends) xFriend.rows.add(entry);
}

void takeRankSnapshot() {
    xSaveRank.previousOrder = xSaveRank.currentOrder;
    xSaveRank.previousCount = xSaveRank.currentCount;
    xSaveRank.currentCount = xFriend.rows.size();
    std::ranges::transform(xFriend.rows, xSaveRank.currentOrder.begin(), &FriendEntry::userKey);
    xSaveRank.day = xTodayBonus.day;
    gameSave(SaveSlot::Rank);
}

int rankIn(std::span<const int> order, int count, int userKey) {
    return indexOf(order.first(std::clamp(count, 0, countOf(order))), userKey);
}

}  // namespace

void initJiInList() { askForList(FriendListType::Acquaintances); }

void initFriendList() { askForList(FriendListType::Friends); }

void initFriend() {
    if (xFriend.tab == FriendView::Themes) return initThemeFriendList();
    xFriend.tab == FriendView::Friends ? initFriendList() : initJiInList();
}

bool addFriend(int userKey, int characterKey) {
    if (userKey == xPlayer.userKey || getIsNpc(userKey)) {
        showNotice("자신 또는 NPC는\n추가하실수 없습니다.");
        return false;
    }
    addUser(userKey).isFriend = true;
    requestAddFriend(userKey, characterKey);
    return true;
}

void setFriendListSort(FriendSort sort) {
    // Looked up once, since the directory is searched row by row.
    using Row = std::pair<FriendEntry, const XUSERDATA*>;
    List<Row, kMostFriendRows> rows;
    for (const FriendEntry& entry : xFriend.rows) rows.add({entry, &userOf(entry.userKey)});
    for (const SortKey key : kSortPasses[toInt(sort)]) {
        exchangeSort(rows, [&](const Row& a, const Row& b) { return a.second->*key > b.second->*key; });
    }

    xFriend.rows.clear();
    for (const auto& [entry, user] : rows) xFriend.rows.insert(isPm(entry.userKey) ? 0 : xFriend.rows.size(), entry);
}

void checkJiinRank() {
    if (xSaveRank.day != xTodayBonus.day) takeRankSnapshot();
    for (const FriendEntry& row : xFriend.rows) {
        const int before = rankIn(xSaveRank.previousOrder, xSaveRank.previousCount, row.userKey);
        const int now = rankIn(xSaveRank.currentOrder, xSaveRank.currentCount, row.userKey);
        int& change = addUser(row.userKey).rankChange;
        if (before == kNone) {
            change = kRankNew;
        } else if (now != kNone) {
            change = before == now ? kRankUnchanged : before - now;
        }
    }
}

int getRelationShipGrade(int intimacy) {
    int grade = 0;
    while (grade + 1 < xRelationShipData.size() && intimacy >= xRelationShipData[grade + 1].minIntimacy) ++grade;
    return grade;
}

Relationship relationshipAt(int intimacy) {
    const int grade = getRelationShipGrade(intimacy);
    const int start = grade > 0 ? relationshipData(grade).minIntimacy : 0;
    if (!inRange(grade + 1, xRelationShipData)) return {grade, start};
    const int goal = relationshipData(grade + 1).minIntimacy;
    return {grade, goal, intimacy - start, goal - start};
}

std::string lastLoginText(int secondsAgo) { return format("%s 전", setTimeNumMin(secondsAgo).c_str()); }

int themeFriendIndex(int userKey) {
    return findIndex(xFriend.themeFriends, [&](const FriendEntry& entry) { return entry.userKey == userKey; });
}

bool isPm(int userKey) { return userKey == xWorldMap.operatorKey; }

bool getIsNpcTheme(int userKey) { return themeFriendIndex(userKey) != kNone; }

bool getIsNpc(int userKey) { return isPm(userKey) || getIsNpcTheme(userKey); }
