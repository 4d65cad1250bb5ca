/*
 * Keeps the state of every quest line in the five families and moves the lines along. Each tick,
 * prcQuest opens or finishes lines, marks conditions from the progress counts, rebuilds the lists
 * of shown lines and rings for new completions. okQuestResult pays a complete step and either
 * finishes the line or closes it, so that a later tick can open its next step. The two meet in
 * playState: prcQuest does nothing under a modal, and okQuestResult clears that state. What
 * differs between families is kept in kFamilies and in the switches on QuestKind.
 */
#include "progress/quests.h"

#include "club/counters.h"
#include "progress/dialog.h"
#include "progress/rewards.h"
#include "progress/tutorial.h"
#include "runtime/analytics.h"
#include "runtime/sound.h"
#include "runtime/tables/events.h"
#include "runtime/web_page.h"
#include "server/messages/quests.h"

namespace {

// Counted down in ring, so it stands still while a modal or a web view is open.
constexpr int kSoundCooldown = 30;  // ticks

struct FamilyRow {
    QuestBoard& board;
    std::span<XQUESTLINE> lines;
    std::string_view rewardLabel;  // for analytics
};

// By QuestKind.
constexpr std::array<FamilyRow, kQuestKinds.size()> kFamilies{{
    {xQuest, xQuest.lines, "퀘스트 보상"},
    {xEventQuest, xEventQuest.lines, "이벤트 퀘스트 보상"},
    {xMissionQuest, xMissionQuest.lines, "미션 보상"},
    {xDayQuest, xDayQuest.lines, "일일 미션 보상"},
    {xWeekQuest, xWeekQuest.lines, "주간 미션 보상"},
}};

const FamilyRow& familyOf(QuestKind kind) { return kFamilies[toInt(kind)]; }

// Daily and weekly lines are counted by the rows of their tables, since each of those lines reads
// the row with its own index. The other families use their whole array.
int lineCount(QuestKind kind) {
    if (kind == QuestKind::Daily) return xDayQuestData.size();
    if (kind == QuestKind::Weekly) return xWeekQuestData.size();
    return countOf(questLines(kind));
}

// Leaves `step` alone, so that okQuestResult can raise it first. Clearing `completed` lets the
// next step ring again.
void resetLine(XQUESTLINE& line, QuestState state) {
    line.state = state;
    line.progress = {};
    line.met = {};
    line.metCount = 0;
    line.completed = false;
}

void openLine(Quest quest, QuestState state) {
    resetLine(quest.line(), state);
    requestQuestUpdate(quest);
}

// `unlock` is a player level for the main line, but a main-line step for a sub line. That step has
// to be passed: with an unlock of 4, the sub line opens once the main line stands at 5.
bool isUnlocked(Quest quest) {
    const int unlock = quest.step().unlock;
    // Tested first, so that the marker is never compared as a level or a step.
    if (unlock == kQuestNeverOpens) return false;
    return quest.index == kMainLine ? xPlayer.lv >= unlock : unlock < kMainQuest.line().step;
}

// A start dialog is a modal, and keeps the lines after it waiting.
bool mayOpenNow(Quest quest) { return quest.line().state == QuestState::Closed && playState == PlayState::None; }

void openStoryLines() {
    for (const Quest quest : questsOf(QuestKind::Story)) {
        if (!mayOpenNow(quest) || !isUnlocked(quest)) continue;
        openLine(quest, QuestState::New);
        setDialogStory(quest.step().startDialog, quest.index, quest.line().step);
    }
}

// With a stepCount of 3, steps 0 to 2 can open and a line at 3 is finished. The end is tested
// first, or a line closed after its last step would be opened once more.
void openOrFinish(Quest quest, int stepCount, QuestState opened) {
    if (quest.line().step >= stepCount) {
        quest.line().state = QuestState::Finished;
    } else if (mayOpenNow(quest)) {
        openLine(quest, opened);
    }
}

void openEventLines() {
    for (const Quest quest : questsOf(QuestKind::Event)) {
        switch (xEventStateData.eventQuestLines[quest.index]) {
            // Closes the line in any state but keeps its step. Switched on again, it reopens at
            // that step with its progress back at zero.
            case EventLineSwitch::Off: quest.line().state = QuestState::Closed; break;
            case EventLineSwitch::On:
                openOrFinish(quest, xEventQuestData[quest.index].stepCount, QuestState::New);
                break;
        }
    }
}

void openMissions() {
    for (const Quest quest : questsOf(QuestKind::Mission)) {
        openOrFinish(quest, xMissionQuestData[quest.index].stepCount, QuestState::Running);
    }
}

// Finished missions stay listed, finished event lines do not.
bool isShown(Quest quest) {
    switch (quest.kind) {
        case QuestKind::Story:
        case QuestKind::Event: return quest.marked();
        case QuestKind::Mission: return quest.line().state != QuestState::Closed;
        default: return true;
    }
}

// By the marks alone, so that a finished mission, whose step past the last has no conditions, counts as complete.
void moveCompleteUp(QuestKind kind, int firstRow) {
    auto& shown = questBoard(kind).shown;
    const auto complete = [kind](int index) { return Quest{kind, index}.allMet(); };
    // Each row takes the next complete line by a swap, so the incomplete ones may change their
    // order. With 2 and 9 complete, {4, 7, 2, 9} becomes {2, 7, 4, 9} and then {2, 9, 4, 7}.
    for (int row = firstRow; row < shown.size(); ++row) {
        int* next = std::find_if(shown.begin() + row, shown.end(), complete);
        if (next != shown.end()) std::swap(shown[row], *next);
    }
}

void listShown(QuestKind kind) {
    auto& shown = questBoard(kind).shown;
    shown.clear();
    for (const Quest quest : questsOf(kind)) {
        if (isShown(quest)) shown.add(quest.index);
    }
    if (kind == QuestKind::Mission) moveCompleteUp(kind, 0);
    // The first of these is the one for finishing the others, and keeps its place.
    if (isDated(kind)) moveCompleteUp(kind, 1);
}

void markMet(Quest quest) {
    XQUESTLINE& line = quest.line();
    const auto& conditions = quest.step().conditions;
    line.metCount = 0;
    // metCount is already zero here, so a collected daily quest that has conditions no longer
    // ranks as complete in moveCompleteUp.
    if (!quest.marked()) return;
    for (int i = 0; i < conditions.size(); ++i) {
        line.met[i] = line.progress[i] >= conditions[i].target;
        line.metCount += line.met[i];
    }

    // During a lesson `completed` stays unset as well, so a line that is still complete when the
    // lesson ends rings then.
    if (xTuto.active || line.completed || !quest.complete()) return;
    line.completed = true;
    QuestBoard& board = questBoard(quest.kind);
    // The line already counts as completed, so one that falls within the cooldown stays silent for
    // good. Several lines completed together ring once.
    if (board.soundCooldown > 0) return;
    board.soundPending = true;
    board.soundCooldown = kSoundCooldown;
}

void ring(QuestBoard& board) {
    board.soundCooldown = std::max(board.soundCooldown - 1, 0);
    // Fetches and clears the request in one go, so one request plays one sound.
    if (std::exchange(board.soundPending, false)) playSnd(Sound::QuestDing);
}

}  // namespace

QuestBoard& questBoard(QuestKind kind) { return familyOf(kind).board; }

std::span<XQUESTLINE> questLines(QuestKind kind) { return familyOf(kind).lines; }

XQUESTLINE& Quest::line() const { return questLines(kind)[index]; }

const XQUESTSTEP& Quest::stepAt(int step) const {
    switch (kind) {
        case QuestKind::Story: return questStepData(xQuestData, index, step);
        case QuestKind::Event: return questStepData(xEventQuestData, index, step);
        case QuestKind::Mission: return questStepData(xMissionQuestData, index, step);
        // The index alone picks the row, whatever step is asked for. That is why okQuestResult
        // finishes a dated quest instead of raising its step.
        default: return rowAt(kind == QuestKind::Daily ? xDayQuestData : xWeekQuestData, index);
    }
}

bool Quest::counts() const {
    const QuestState state = line().state;
    return state != QuestState::Closed && (kind == QuestKind::Story || state != QuestState::Finished);
}

bool Quest::marked() const {
    const QuestState state = line().state;
    switch (kind) {
        case QuestKind::Story: return state != QuestState::Closed;
        case QuestKind::Event: return state == QuestState::New || state == QuestState::Running;
        default: return state == QuestState::Running;
    }
}

// A step without conditions passes at once, as 0 >= 0, so complete() also asks for marked().
bool Quest::allMet() const { return line().metCount >= step().conditions.size(); }

// The entries hold only kind and index and look up their line at each call, so a loop over them
// sees changes made along the way.
Quests questsOf(QuestKind kind) {
    Quests quests;
    for (int index = 0; index < lineCount(kind); ++index) quests.add({kind, index});
    return quests;
}

Quests shownQuests(QuestKind kind) {
    Quests quests;
    for (const int index : questBoard(kind).shown) quests.add({kind, index});
    return quests;
}

// Relies on the marks of the last prcQuest that ran, not on the latest progress.
bool hasQuestReward(QuestKind kind) { return std::ranges::any_of(questsOf(kind), &Quest::complete); }

void prcQuest() {
    if (playState != PlayState::None) return;
    reportQuestTotals();
    openStoryLines();
    openEventLines();
    openMissions();
    for (const QuestKind kind : kQuestKinds) {
        // The whole family is marked before it is listed, since the order of the list depends on
        // metCount.
        for (const Quest quest : questsOf(kind)) markMet(quest);
        listShown(kind);
        // A sound asked for while the web view is open stays pending and plays after it closes.
        if (!xWebView.open) ring(questBoard(kind));
    }
}

void okQuestResult(Quest quest) {
    XQUESTLINE& line = quest.line();
    // This refers to the row of the step being paid, and `collected` keeps its number. Both are
    // still needed for the dialog after line.step has moved on.
    const XQUESTSTEP& step = quest.step();
    const int collected = line.step;

    // A daily or weekly quest pays its first reward only, whatever else its row holds. With the modal still open, this
    // gold does not count as earned.
    const std::span<const Reward> rewards(step.rewards.data(), isDated(quest.kind) ? 1 : step.rewards.size());
    for (const Reward reward : rewards) payReward(reward, familyOf(quest.kind).rewardLabel);
    // Sent while the line still stands at the paid step.
    requestQuestComplete(quest);
    if (isDated(quest.kind)) {
        line.state = QuestState::Finished;
    } else {
        ++line.step;
        // Closed, not New: the opening rules decide in a later tick whether the next step opens or
        // the line is finished.
        resetLine(line, QuestState::Closed);
    }

    // Cleared before the reward dialog is set, so that a modal opened by the dialog is not wiped
    // out again.
    playState = PlayState::None;
    if (quest.kind != QuestKind::Story) return;
    // Lessons started from the main line end here, when their step is paid; endLesson leaves them
    // active.
    if (quest.index == kMainLine) xTuto.active = false;
    setDialogStory(step.rewardDialog, quest.index, collected);
}
