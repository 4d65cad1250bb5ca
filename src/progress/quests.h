#pragma once

// The five quest families: where each of their lines stands, and how it counts, opens and pays.

#include "runtime/common.h"
#include "runtime/tables/quests.h"

// Story is the main line with its sub lines. A daily or weekly quest is a line of one step.
enum class QuestKind { Story = 0, Event = 1, Mission = 2, Daily = 3, Weekly = 4 };

inline constexpr std::array kQuestKinds{QuestKind::Story, QuestKind::Event, QuestKind::Mission, QuestKind::Daily,
                                        QuestKind::Weekly};

constexpr bool isDated(QuestKind kind) { return kind == QuestKind::Daily || kind == QuestKind::Weekly; }

// Only story and event lines are ever New: until the player has seen them on their screen. A state that the server
// gives is kept as it comes, and each family's rules say what it takes part in.
enum class QuestState { Closed = 0, New = 1, Running = 2, Finished = 3 };

constexpr int kTickerStopped = 999;

struct XQUESTLINE {
    int step = 0;
    QuestState state = QuestState::Closed;
    std::array<int, kMaxQuestConditions> progress{};
    std::array<bool, kMaxQuestConditions> met{};
    int metCount = 0;
    bool completed = false;  // its sound has been asked for
    Text<260> ticker;
    int tickerFrame = 0;
};

struct QuestBoard {
    List<int, kEventQuestLines> shown;  // line indexes, in the order on screen
    bool soundPending = false;
    int soundCooldown = 0;  // ticks
};

template <int Lines>
struct QuestFamily : QuestBoard {
    std::array<XQUESTLINE, Lines> lines{};
};

// The main line, then the sub lines.
constexpr int kMainLine = 0;
inline base::Record<QuestFamily<kQuestLines>> xQuest;
inline base::Record<QuestFamily<kEventQuestLines>> xEventQuest;
inline base::Record<QuestFamily<kMissionLines>> xMissionQuest;
inline base::Record<QuestFamily<kMaxDateQuests>> xDayQuest;
inline base::Record<QuestFamily<kMaxDateQuests>> xWeekQuest;

QuestBoard& questBoard(QuestKind kind);
std::span<XQUESTLINE> questLines(QuestKind kind);

// One line of one family.
struct Quest {
    QuestKind kind = QuestKind::Story;
    int index = 0;

    XQUESTLINE& line() const;

    // Past the end of the line, one without conditions that never opens.
    const XQUESTSTEP& stepAt(int step) const;
    const XQUESTSTEP& step() const { return stepAt(line().step); }

    // It counts progress: a story line in any state but closed, the others in any state but closed and finished.
    bool counts() const;

    // Its conditions are marked as met: a story line in any state but closed, an event line while new or running, the
    // others while running. Every other line has no condition met.
    bool marked() const;

    // As many of its conditions are met as its step has.
    bool allMet() const;

    // It is marked and has met every condition, so that its reward can be collected.
    bool complete() const { return marked() && allMet(); }
};

constexpr Quest kMainQuest{QuestKind::Story, kMainLine};

using Quests = List<Quest, kEventQuestLines>;

Quests questsOf(QuestKind kind);
Quests shownQuests(QuestKind kind);

bool hasQuestReward(QuestKind kind);

// How every feature reports progress. `param` is kNone for a code that has none. It counts the main and sub lines,
// then passes the report on to the other four families.
void setQuest(QuestCode code, int param, int amount);
void setEventQuest(QuestCode code, int param, int amount);
void setMissionQuest(QuestCode code, int param, int amount);
void setDayQuest(QuestCode code, int param, int amount);
void setWeekQuest(QuestCode code, int param, int amount);

// Restarts the ticker of a story or event line, with one condition of its step and the progress of that condition.
void addQuestgBar(int line, int condition);
void addEventQuestgBar(int line, int condition);

// What a condition asks for, in words.
std::string getQuestInfo(const QuestCondition& condition);

// One tick: reports the club's totals, opens what may open, and marks what is met.
void prcQuest();

// Reports what is counted by how much of it there is, such as guests or songs.
void reportQuestTotals();

// Pays a complete step, moves its line on and closes the result modal.
void okQuestResult(Quest quest);
