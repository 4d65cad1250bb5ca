/*
 * Handles a player's quests: listing them, recording progress, completing them for rewards and
 * buying a condition with pop. Story, event and mission lines keep one row per line that moves
 * from step to step, while dated quests keep one row per quest offered. Requests that change a
 * quest go through requestedStep, which finds it in the tables and checks that it is unlocked, and
 * are then matched with the player's row. Completing a line's step leaves the next one Closed, and
 * an update must open it before it can be completed or bought.
 */
#include "backend/families/quests.h"

#include <algorithm>

#include "backend/families/quest_counts.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    -- A line without a row is closed at its first step.
    CREATE TABLE IF NOT EXISTS quest_lines (
        user      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        family    INTEGER NOT NULL,
        line      INTEGER NOT NULL,
        step      INTEGER NOT NULL,
        state     INTEGER NOT NULL,
        value1    INTEGER NOT NULL DEFAULT 0,  -- the progress of each condition
        value2    INTEGER NOT NULL DEFAULT 0,
        value3    INTEGER NOT NULL DEFAULT 0,
        opened_at INTEGER NOT NULL DEFAULT 0,  -- when the step began to count
        bought    INTEGER NOT NULL DEFAULT 0,  -- a bit for each condition that was met with pop
        PRIMARY KEY (user, family, line)
    ) WITHOUT ROWID;
    -- What was offered by the last list. It lasts until the next one, so a game that runs past midnight can finish it.
    CREATE TABLE IF NOT EXISTS dated_quests (
        user     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        line     INTEGER NOT NULL,  -- 0 daily, 1 weekly
        step     INTEGER NOT NULL,  -- place in that list
        period   INTEGER NOT NULL,  -- day or week number
        finished INTEGER NOT NULL DEFAULT 0,
        progress INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user, line, step)
    ) WITHOUT ROWID;
)";

constexpr int kMainLine = 0;

// Day numbers and week numbers are different scales. They do not mix, because a period is compared
// only within its own line.
int periodOf(const World& world, int line) { return line == kDailyLine ? world.today() : weekNumber(world.now); }

// The aliases are the names that the reply's list carries. A line without a row is left out of it.
void listLines(Call& call, QuestFamily family, std::string_view list) {
    call.reply.setList(list, call.db.rows(R"(
        SELECT line AS mquestType, step AS mquestNum, state, value1, value2, value3
        FROM quest_lines WHERE user = ? AND family = ?)",
                                          call.user, family));
}

void listStoryQuests(Call& call) { listLines(call, QuestFamily::Story, "QuestList"); }
void listEventQuests(Call& call) { listLines(call, QuestFamily::Event, "EventQuestList"); }
void listMissions(Call& call) { listLines(call, QuestFamily::Mission, "MissionQuestList"); }

// What is not listed counts as finished, so every quest of the table is.
void listDatedQuests(Call& call) {
    // Old periods must go before the inserts below. A row left from yesterday has the same key as
    // today's, so INSERT OR IGNORE would keep it with its old progress and finished mark.
    for (const int line : {kDailyLine, kWeeklyLine}) {
        call.db.run("DELETE FROM dated_quests WHERE user = ? AND line = ? AND period != ?", call.user, line,
                    periodOf(call, line));
    }
    for (const QuestStep& quest : call.tables.quests) {
        if (quest.family != QuestFamily::Dated) continue;
        // Listing again within the same period changes nothing, since the existing row wins and
        // keeps its progress.
        call.db.run("INSERT OR IGNORE INTO dated_quests (user, line, step, period) VALUES (?, ?, ?, ?)", call.user,
                    quest.line, quest.step, periodOf(call, quest.line));
    }
    call.reply.setList("DateQuestList", call.db.rows(R"(
        SELECT line AS mquestType, step AS mquestNum, finished AS state, progress AS value1
        FROM dated_quests WHERE user = ?)",
                                                     call.user));
}

// The experience needed for a level is in the row before it: level 5 asks for the exp of row 4.
// Level 1 and below need nothing, and a level that the table lacks cannot be reached.
bool hasReached(Call& call, int level) {
    return level <= 1 || (call.tables.levels.has(level) &&
                          balanceOf(call, call.user, RewardKind::Exp) >= call.tables.levels[level - 1].exp);
}

// A main step waits for the player's level, a sub line's for the main line's step.
bool isUnlocked(Call& call, const QuestStep& quest) {
    if (quest.family != QuestFamily::Story) return true;
    if (quest.line == kMainLine) return hasReached(call, quest.unlock);
    const auto mainStep = call.db.integer("SELECT step FROM quest_lines WHERE user = ? AND family = ? AND line = ?",
                                          call.user, QuestFamily::Story, kMainLine);
    // The comparison is strict, so a sub line with unlock 3 opens when the main line stands at
    // step 4, after step 3 was completed. A player without a main row counts as being at step 0.
    return quest.unlock < mainStep.value_or(0);
}

// The step comes from the tables, so targets, prices and rewards are never taken from the request.
// An unknown or locked step is refused here, before any row is touched.
const QuestStep& requestedStep(Call& call, QuestFamily family) {
    const QuestStep* quest =
        call.tables.findQuest(family, call.request.integer("mquestType"), call.request.integer("mquestNum"));
    require(quest && isUnlocked(call, *quest));
    return *quest;
}

// The index starts at 0 and is bounded by the step's own conditions: a step with two takes 0 or 1.
int requestedCondition(Call& call, std::string_view key, const QuestStep& quest) {
    return call.request.integer(key, 0, std::ssize(quest.conditions) - 1);
}

// The progress after the request's gain, which stops at the target and at the total that the backend's rows hold.
int advanced(Call& call, const QuestCondition& condition, int progress) {
    int most = condition.target;
    if (const auto held = heldTotal(call, call.user, condition)) most = std::min(most, *held);
    // With a target of 10, a held total of 7, progress 5 and a gain of 4, most is 7 and the result
    // is 7. If the total has since dropped to 3, the room is negative and max makes it 0, so
    // progress stays at 5 and does not fall.
    return progress + std::min(call.request.amount("value"), std::max(most - progress, 0));
}

// Refuses a step with a condition on events that the backend counts itself, of which its rows show fewer than the
// target since `since`. A condition that was bought with pop is met.
void requireCounted(Call& call, const QuestStep& quest, Time since, int bought = 0) {
    for (int i = 0; i < std::ssize(quest.conditions); ++i) {
        // Bit i stands for condition i: a value of 5 skips the first and the third.
        if (bought >> i & 1) continue;
        const auto most = mostSince(call, call.user, quest.conditions[i], since);
        // An empty answer passes, since the rows cannot contradict the game there.
        require(!most || *most >= quest.conditions[i].target);
    }
}

// Each value is the balance after all of the rewards, since two may be of one kind.
void payRewards(Call& call, const QuestStep& quest) {
    // Relies on the order of RewardKind: the kinds from Gold to Exp must be exactly those kept as
    // balances. Any other kind is not credited, and its value goes into the reply as the table has
    // it.
    const auto isPaid = [](RewardKind kind) { return kind >= RewardKind::Gold && kind <= RewardKind::Exp; };
    for (const auto [kind, amount] : quest.rewards) {
        if (isPaid(kind)) credit(call, call.user, kind, amount);
    }
    // Runs only after all the credits. With no gold to begin with and rewards of 100 and 50 gold,
    // both places report 150. Places are numbered from 1.
    int place = 0;
    for (const auto [kind, value] : quest.rewards) {
        const std::string number = std::to_string(++place);
        call.reply.set("rewardType" + number, kind);
        call.reply.set("rewardValue" + number, isPaid(kind) ? balanceOf(call, call.user, kind) : value);
    }
}

// A row of quest_lines in memory. The defaults describe a line that has no row yet.
struct Line {
    QuestState state = QuestState::Closed;
    std::array<int, 3> progress{};
    Time openedAt = 0;
    int bought = 0;
};

// Refuses a step that its line is not at.
Line lineAt(Call& call, const QuestStep& quest) {
    const auto row = call.db.row("SELECT * FROM quest_lines WHERE user = ? AND family = ? AND line = ?", call.user,
                                 quest.family, quest.line);
    // Without a row the line is at step 0, so only step 0 can be requested. This also refuses a
    // second completion of the same step, as the row has moved on by then.
    require((row ? row->integer("step") : 0) == quest.step);
    if (!row) return {};
    return {QuestState{row->integer("state")},
            {row->integer("value1"), row->integer("value2"), row->integer("value3")},
            row->time("opened_at"),
            row->integer("bought")};
}

Line openLineAt(Call& call, const QuestStep& quest) {
    const Line line = lineAt(call, quest);
    require(line.state != QuestState::Closed);
    return line;
}

// The values are given by position, so they must follow the column order of the schema. A column
// added or moved there has to be matched here.
void storeLine(Call& call, const QuestStep& quest, const Line& line) {
    call.db.run("REPLACE INTO quest_lines VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", call.user, quest.family, quest.line,
                quest.step, line.state, line.progress[0], line.progress[1], line.progress[2], line.openedAt,
                line.bought);
}

template <QuestFamily Family>
void updateLine(Call& call) {
    const QuestStep& quest = requestedStep(call, Family);
    const int condition = requestedCondition(call, "valueType", quest);
    Line line = lineAt(call, quest);
    const QuestState state = call.request.choice("state", QuestState::Seen);
    // Letting a line return to Closed would make the next update set a new opening time, and
    // events already done would fall before it.
    require(state != QuestState::Closed);
    // Only the update that opens the step sets the time; later ones keep it, so events count from
    // the first opening.
    if (line.state == QuestState::Closed) line.openedAt = call.now;
    line.state = state;
    line.progress[condition] = advanced(call, quest.conditions[condition], line.progress[condition]);
    storeLine(call, quest, line);
}

// The client's next update opens the step that follows. The game may have counted an event whose request was on its
// way when the step opened.
template <QuestFamily Family>
void completeStep(Call& call) {
    const QuestStep& quest = requestedStep(call, Family);
    const Line line = openLineAt(call, quest);
    // Recorded progress must reach every target, bought conditions included, since buying sets
    // their progress to the target.
    for (int i = 0; i < std::ssize(quest.conditions); ++i) require(line.progress[i] >= quest.conditions[i].target);
    requireCounted(call, quest, line.openedAt - kClockSlack, line.bought);
    payRewards(call, quest);
    // The new row starts with no progress and no bought bits. After a line's last step it names a
    // step that the tables do not have, which requestedStep then refuses.
    setQuestLine(call, call.user, Family, quest.line, quest.step + 1, QuestState::Closed);
}

// A lesson has no price, and cannot be bought.
void buyCondition(Call& call) {
    const QuestStep& quest = requestedStep(call, QuestFamily::Story);
    const int condition = requestedCondition(call, "type", quest);
    Line line = openLineAt(call, quest);
    const int target = quest.conditions[condition].target;
    // A condition that is already met cannot be paid for again.
    require(line.progress[condition] < target);
    pay(call, {RewardKind::Pop, quest.finishPrices[condition]});
    line.progress[condition] = target;
    // Buying the third condition sets bit 2, the value 4. Without the bit, completeStep would look
    // for events that never happened and refuse the step.
    line.bought |= 1 << condition;
    storeLine(call, quest, line);
    describeBalances(call);
}

// Refuses a quest that was not offered, or is finished.
Row datedRow(Call& call, const QuestStep& quest) {
    return required(call.db.row(
        "SELECT progress, period FROM dated_quests WHERE user = ? AND line = ? AND step = ? AND NOT finished",
        call.user, quest.line, quest.step));
}

void updateDatedQuest(Call& call) {
    const QuestStep& quest = requestedStep(call, QuestFamily::Dated);
    // Dated quests use only their first condition. datedRow does not compare the period, so a
    // quest offered before midnight can still advance until the next list replaces it.
    call.db.run("UPDATE dated_quests SET progress = ? WHERE user = ? AND line = ? AND step = ?",
                advanced(call, quest.conditions.front(), datedRow(call, quest).integer("progress")), call.user,
                quest.line, quest.step);
}

// Today's quests count from midnight; those of a day that is over, and the weekly ones, are believed.
void completeDatedQuest(Call& call) {
    const QuestStep& quest = requestedStep(call, QuestFamily::Dated);
    const Row row = datedRow(call, quest);
    require(row.integer("progress") >= quest.conditions.front().target);
    // Yesterday's daily quest skips the check because today's counters say nothing about the day
    // it was offered for.
    if (quest.line == kDailyLine && row.integer("period") == call.today()) {
        requireCounted(call, quest, startOfDay(call.now));
    }
    payRewards(call, quest);
    // The row is kept and marked: the list reports it as finished, finishedOf counts it, and
    // datedRow no longer finds it for a second reward.
    call.db.run("UPDATE dated_quests SET finished = 1 WHERE user = ? AND line = ? AND step = ?", call.user, quest.line,
                quest.step);
}

}  // namespace

// REPLACE drops the old row, and the columns not named here fall back to 0, which clears progress
// and bought bits. A Closed step gets no opening time, as updateLine sets it on opening.
void setQuestLine(World& world, int user, QuestFamily family, int line, int step, QuestState state) {
    world.db.run("REPLACE INTO quest_lines (user, family, line, step, state, opened_at) VALUES (?, ?, ?, ?, ?, ?)",
                 user, family, line, step, state, state == QuestState::Closed ? 0 : world.now);
}

// The added columns are listed in the order in which they end the schema. ALTER TABLE appends, so
// an older table gets the same column order, on which storeLine depends.
extern const Family kQuestsFamily = {
    .schema = kSchema,
    .addedColumns =
        {
            {"quest_lines", "opened_at", "ALTER TABLE quest_lines ADD COLUMN opened_at INTEGER NOT NULL DEFAULT 0"},
            {"quest_lines", "bought", "ALTER TABLE quest_lines ADD COLUMN bought INTEGER NOT NULL DEFAULT 0"},
        },
    .routes =
        {
            {145, completeStep<QuestFamily::Story>},
            {146, buyCondition},
            {151, listStoryQuests},
            {152, updateLine<QuestFamily::Story>},
            {254, listEventQuests},
            {255, updateLine<QuestFamily::Event>},
            {256, completeStep<QuestFamily::Event>},
            {257, listMissions},
            {258, updateLine<QuestFamily::Mission>},
            {259, completeStep<QuestFamily::Mission>},
            {260, listDatedQuests},
            {261, updateDatedQuest},
            {262, completeDatedQuest},
        },
};

}  // namespace backend
