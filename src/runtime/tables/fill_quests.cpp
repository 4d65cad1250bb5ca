/*
 * Fills the story, event and mission quest lines, the daily and weekly quests, and the pages of
 * dialog. The three kinds of lines share fillLines, which finds the step that a row belongs to and
 * lets the given function build it from the columns of that table. Daily and weekly quests are
 * built by missionStep too, but are appended to two lists in table order. Each fill first resets
 * its counts or lists, so it can run again.
 */
#include "runtime/tables/fillers.h"
#include "runtime/tables/quests.h"

namespace {

// The line and step columns are the same in all three tables that go through fillLines.
constexpr int kLineColumn = 1;
constexpr int kStepColumn = 2;
// For the reward slots that a mission has no columns for.
constexpr Reward kNoReward{RewardKind::None, kNone};

enum class Period { Daily = 0, Weekly = 1 };

// Each is a code, a parameter and a target.
void addConditions(XQUESTSTEP& step, const TableRow& row, int column, int count,
                   const std::array<int, kMaxQuestConditions>& finishPrices = {}) {
    // Each condition takes three columns: from column 4, the first has 4 to 6 and the second 7 to
    // 9. Empty ones are skipped, but the price goes by `i`, not by the place in the list, so a
    // condition after a gap keeps its own price.
    for (int i = 0; i < count; ++i) {
        const auto [code, parameter, target] = numbersAt<3>(row, column + 3 * i);
        if (code != kNone) step.conditions.add({QuestCode{code}, parameter, target, finishPrices[i]});
    }
}

XQUESTSTEP storyStep(const TableRow& row) {
    XQUESTSTEP step{.unlock = row.number(3),
                    .rewards = {rewardAt(row, 22), rewardAt(row, 24), rewardAt(row, 26)},
                    .title = row.text(19),
                    .firstText = row.text(20),
                    .secondText = row.text(21),
                    .portrait = row.number(18),
                    .startDialog = row.number(16),
                    .rewardDialog = row.number(17)};
    addConditions(step, row, 4, kMaxQuestConditions, numbersAt<kMaxQuestConditions>(row, 13));
    return step;
}

// This table has no unlock column, so the step gets the record's default unlock, which replaces
// the kQuestNeverOpens set by fillLines.
XQUESTSTEP eventStep(const TableRow& row) {
    XQUESTSTEP step{.rewards = {rewardAt(row, 15), rewardAt(row, 17), rewardAt(row, 19)},
                    .title = row.text(12),
                    .firstText = row.text(13),
                    .secondText = row.text(14),
                    .startDialog = kNone,
                    .rewardDialog = kNone};
    addConditions(step, row, 3, kMaxQuestConditions);
    return step;
}

// Daily and weekly quests have the same columns.
XQUESTSTEP missionStep(const TableRow& row) {
    XQUESTSTEP step{.rewards = {rewardAt(row, 6), kNoReward, kNoReward},
                    .title = row.text(9),
                    .startDialog = kNone,
                    .rewardDialog = kNone,
                    .icon = row.number(8)};
    addConditions(step, row, 3, 1);
    return step;
}

template <class Lines>
void fillLines(Lines& lines, const TableText& table, XQUESTSTEP (*stepOf)(const TableRow&)) {
    // Closes every step before the rows are read, so one that has lost its row cannot open with
    // its old contents.
    for (auto& line : lines) {
        line.stepCount = 0;
        for (XQUESTSTEP& step : line.steps) step.unlock = kQuestNeverOpens;
    }
    for (const TableRow& row : table) {
        auto* line = elementAt(lines, row.number(kLineColumn));
        XQUESTSTEP* step = line ? elementAt(line->steps, row.number(kStepColumn)) : nullptr;
        if (!step) continue;
        *step = stepOf(row);
        // Counts rows, so each step should appear once, numbered from 0. The cap keeps the count
        // within the array even if rows repeat.
        line->stepCount = std::min(line->stepCount + 1, countOf(line->steps));
    }
}

}  // namespace

void fillQuests(const TableText& table) { fillLines(xQuestData, table, storyStep); }

void fillEventQuests(const TableText& table) { fillLines(xEventQuestData, table, eventStep); }

void fillMissions(const TableText& table) { fillLines(xMissionQuestData, table, missionStep); }

void fillDateQuests(const TableText& table) {
    xDayQuestData.clear();
    xWeekQuestData.clear();
    for (const TableRow& row : table) {
        // A row with any period but 0 or 1 goes into neither list.
        const Period period{row.number(1)};
        XQUESTSTEP step = missionStep(row);
        if (period == Period::Daily) xDayQuestData.add(step);
        if (period == Period::Weekly) {
            // A weekly quest's words are its second text, not its title.
            step.title.clear();
            step.secondText = row.text(9);
            xWeekQuestData.add(step);
        }
    }
}

void fillDialog(const TableText& table) {
    xDialogData.pageCount = std::min(table.size(), countOf(xDialogData.pages));
    // Blanks all pages first, so a page number that is missing from the table shows nothing old.
    // The count comes from the number of rows, while each row goes to the page that its column 0
    // names.
    xDialogData.pages.fill({});
    for (const TableRow& row : table) {
        DialogPage* page = elementAt(xDialogData.pages, row.number(0));
        if (!page) continue;
        *page = {
            .portraits = numbersAt<3>(row, 1), .speaker = row.number(4), .voice = row.number(6), .text = row.text(5)};
    }
}
