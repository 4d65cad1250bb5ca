#pragma once

#include "runtime/common.h"
#include "runtime/tables/quests.h"

enum class QuestState { Closed = 0, New = 1, Running = 2, Finished = 3 };

constexpr int kTickerStopped = 999;

struct XQUESTLINE {
    int step = 0;
    QuestState state = QuestState::Closed;
    std::array<int, kMaxQuestConditions> progress{};
    std::array<bool, kMaxQuestConditions> met{};
    int metCount = 0;
    bool completed = false;
    Text<260> ticker;
    int tickerFrame = 0;
};

template <int Lines>
struct QuestFamily {
    std::array<XQUESTLINE, Lines> lines{};
    List<int, Lines> shown;  // line indexes, in the order on screen
    bool soundPending = false;
    int soundCooldown = 0;  // ticks
};

// The main line, then the sub lines.
constexpr int kMainLine = 0;
inline QuestFamily<kQuestLines> xQuest;
inline QuestFamily<kEventQuestLines> xEventQuest;
inline QuestFamily<kMissionLines> xMissionQuest;
inline QuestFamily<kMaxDateQuests> xDayQuest;
inline QuestFamily<kMaxDateQuests> xWeekQuest;

// Whether a line has met every condition of its step, so that the reward can be collected.
inline bool isStepComplete(const XQUESTLINE& line, const XQUESTSTEP& step) {
    return !step.conditions.empty() && line.metCount >= step.conditions.size();
}

// How every feature reports progress. `param` is kNone for a code that has none.
void setQuest(QuestCode code, int param, int amount);

void prcQuest();
