#pragma once

#include "club/inventory.h"
#include "club/screen.h"
#include "runtime/common.h"

// A row of a list of players. Their names, levels and photos are in the user directory.
struct FriendEntry {
    int userKey = 0;
    int relationship = 0;
    int state = 0;
    int characterIndex = 0;
    DanceSlots dances{};
};

enum class FriendView { Acquaintances = 0, Friends = 1, Editing = 2, Searching = 3, Themes = 4 };
enum class FriendSort { Intimacy = 0, Level = 1, Fame = 2 };

constexpr int kMostFriendRows = 502;

// As a user's rankChange.
constexpr int kRankNew = 0;
constexpr int kRankUnchanged = -9999;

struct XFRIEND {
    FriendView view = FriendView::Acquaintances;
    bool loading = false;
    List<FriendEntry, kMostFriendRows> rows;  // the list that is shown
    int selected = 0;
    FriendSort sort = FriendSort::Intimacy;
    bool friendsLoaded = false;
    int friendCount = 0;
    List<FriendEntry, 32> themeFriends;
};

inline XFRIEND xFriend;

struct XBLOCKLIST {
    List<FriendEntry, 128> rows;
};

inline XBLOCKLIST xBlockList;

// Each empties the list and asks the server for it.
void initJiInList();
void initFriendList();

// The operator stays first.
void setFriendListSort(FriendSort sort);

// Compares the acquaintances' order with yesterday's.
void checkJiinRank();

int getRelationShipGrade(int intimacy);

// The place among the theme friends, or kNone.
int themeFriendIndex(int userKey);

// The operator; a theme friend; either of them.
bool isPm(int userKey);
bool getIsNpcTheme(int userKey);
bool getIsNpc(int userKey);

// Asks the server to add a user of the directory as a friend.
void addFriend(int userKey, int characterKey);

// The friends screen, from its first tab.
void enterFriends();
void drawJiInList();
void keyJiInList(const ScreenTouch& touch);

// The player has typed the reason of a report.
void setAccuseReasonText(std::string_view reason);
void friendsPictures(bool load);
