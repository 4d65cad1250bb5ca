#include "backend/families/quests.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    -- A line without a row is closed at its first step.
    CREATE TABLE IF NOT EXISTS quest_lines (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        family INTEGER NOT NULL,
        line   INTEGER NOT NULL,
        step   INTEGER NOT NULL,
        state  INTEGER NOT NULL,
        value1 INTEGER NOT NULL DEFAULT 0,  -- the progress of each condition
        value2 INTEGER NOT NULL DEFAULT 0,
        value3 INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user, family, line)
    ) WITHOUT ROWID;
    -- A row of an earlier period counts as none.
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

constexpr int kDailyLine = 0;

int periodOf(const World& world, int line) { return line == kDailyLine ? world.today() : weekNumber(world.now); }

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
    call.reply.setList("DateQuestList");
    for (const QuestStep& quest : call.tables.quests) {
        if (quest.family != QuestFamily::Dated) continue;
        const auto row =
            call.db.row("SELECT * FROM dated_quests WHERE user = ? AND line = ? AND step = ? AND period = ?", call.user,
                        quest.line, quest.step, periodOf(call, quest.line));
        call.reply.append("DateQuestList")
            .set("mquestType", quest.line)
            .set("mquestNum", quest.step)
            .set("state", row ? row->integer("finished") : 0)
            .set("value1", row ? row->integer("progress") : 0);
    }
}

}  // namespace

void setQuestLine(World& world, int user, QuestFamily family, int line, int step, QuestState state) {
    world.db.run("REPLACE INTO quest_lines (user, family, line, step, state) VALUES (?, ?, ?, ?, ?)", user, family,
                 line, step, state);
}

extern const Family kQuestsFamily = {
    .schema = kSchema,
    .routes =
        {
            {151, listStoryQuests},
            {254, listEventQuests},
            {257, listMissions},
            {260, listDatedQuests},
        },
};

}  // namespace backend
