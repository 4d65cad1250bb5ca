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
constexpr int kMostThemeFriends = 32;

// As a user's rankChange.
constexpr int kRankNew = 0;
constexpr int kRankUnchanged = -9999;

struct XFRIEND {
    FriendView view = FriendView::Acquaintances;
    FriendView tab = FriendView::Acquaintances;  // the view to which editing and searching return
    bool loading = false;
    List<FriendEntry, kMostFriendRows> rows;  // the list that is shown
    int selected = 0;                         // the row whose club is visited
    FriendSort sort = FriendSort::Intimacy;
    bool friendsLoaded = false;
    int friendCount = 0;
    List<FriendEntry, kMostThemeFriends> themeFriends;
};

inline base::Record<XFRIEND> xFriend;

// Each empties the list and asks the server for it.
void initJiInList();
void initFriendList();

// Fills the list anew for the chosen tab.
void initFriend();

// The operator stays first.
void setFriendListSort(FriendSort sort);

// Compares the acquaintances' order with yesterday's.
void checkJiinRank();

int getRelationShipGrade(int intimacy);

// An intimacy as a bar shows it.
struct Relationship {
    int grade = 0;
    int goal = 0;      // the next grade's minimum; the highest grade has only its own, and a full bar
    int progress = 1;  // out of `span`
    int span = 1;
};

Relationship relationshipAt(int intimacy);

// "3시간 전"
std::string lastLoginText(int secondsAgo);

// The place among the theme friends, or kNone.
int themeFriendIndex(int userKey);

// The operator; a theme friend; either of them.
bool isPm(int userKey);
bool getIsNpcTheme(int userKey);
bool getIsNpc(int userKey);

// Marks a user of the directory as a friend and tells the server; or says why not, and is false.
bool addFriend(int userKey, int characterKey);

// The friends screen, from its first tab.
void enterFriends();
void drawJiInList();
void keyJiInList(const ScreenTouch& touch);

// The player has typed the reason of a report.
void setAccuseReasonText(std::string_view reason);
void friendsPictures(bool load);
