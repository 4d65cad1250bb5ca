#pragma once

#include "club/screen.h"
#include "progress/quests.h"
#include "runtime/game.h"
#include "runtime/scroll.h"

// Rows and one more, which is partly in view.
constexpr int kQuestRowSlots = 7;

// The screen of the story lines, or that of the event lines.
struct XQUESTINFO {
    XDRAGSCROLL list;
    int selected = 0;   // a row of the shown lines
    int condition = 0;  // the one that the player is asked to pay for
    XTOUCH close;
    std::array<XTOUCH, kQuestRowSlots> rows{};
    std::array<XTOUCH, kMaxQuestConditions> finishButtons{};
    std::array<XTOUCH, kMaxQuestConditions> goButtons{};
    XTOUCH reward;
};

inline base::Record<XQUESTINFO> xQuestInfo;
inline base::Record<XQUESTINFO> xEventQuestInfo;

inline constexpr std::array kMissionTabs{QuestKind::Daily, QuestKind::Weekly, QuestKind::Mission};

struct XMISSIONQUESTINFO {
    int tab = 0;
    std::array<XDRAGSCROLL, kMissionTabs.size()> lists{};
    XTOUCH close;
    std::array<XTOUCH, kMissionTabs.size()> tabs{};
    std::array<XTOUCH, kQuestRowSlots> rows{};
};

inline base::Record<XMISSIONQUESTINFO> xMissionQuestInfo;

// The first two open on the first line that is complete, else the first that is new, else the first.
void openQuestInfo();
void openEventQuestInfo();
void openMissionQuestInfo();

void drawQuestInfo();
void keyQuestInfo(const ScreenTouch& touch);
void questInfoPictures(bool load);
void drawEventQuestInfo();
void keyEventQuestInfo(const ScreenTouch& touch);
void eventQuestInfoPictures(bool load);
void drawMissionQuestInfo();
void keyMissionQuestInfo(const ScreenTouch& touch);
void missionQuestInfoPictures(bool load);

// Pays the pop that the popup's extra value holds, and meets the picked condition.
void finishQuestNow();

// Whether a condition leads to a screen on which it can be advanced. With `go`, also leaves the current screen for
// that one, or tells the player why not.
bool getQuestLink(QuestCode code, int parameter, bool go);

// What the quest screens and the result draw alike.

// A story line's icon is its number.
void drawQuestIcon(int x, int y, int icon);

constexpr XTOUCH kQuestCloseArea{cx + 520, cy - 320, 100, 100};

constexpr Color kQuestAmberOutline{210, 138, 28};
constexpr Color kQuestTitleColor{177, 172, 142};
constexpr Color kQuestTextColor{124, 118, 82};
constexpr Color kQuestRewardColor{134, 86, 45};

// Lines 24 pixels apart, the first with its left end on (x, y).
void drawQuestText(int x, int y, std::string_view text, int charactersInLine, int size);

// Dim for a condition that leads nowhere.
void drawGoButton(int frame, const QuestCondition& condition, int x, int y);

std::string progressText(int progress, const QuestCondition& condition);

// Those of a step's rewards that it has.
List<Reward, 3> rewardsOf(const XQUESTSTEP& step);
