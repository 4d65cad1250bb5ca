#include "server/messages/quests.h"

#include "progress/quests.h"
#include "server/start_up.h"

namespace {

// A list of lines that advance step by step; those that it leaves out are closed.
void recvLines(const Reply& reply, std::string_view listKey, std::span<XQUESTLINE> lines, int conditions) {
    if (refusedFatally(reply)) return;
    for (XQUESTLINE& line : lines) line.state = QuestState::Closed;
    for (const Reply& element : reply.list(listKey)) {
        XQUESTLINE* line = element.pick("mquestType", lines);
        if (!line) continue;
        line->step = element.count("mquestNum");
        line->state = element.oneOf("state", QuestState::Closed, QuestState::Finished);
        line->progress = element.numbered<kMaxQuestConditions>("value", 1);
        std::fill(line->progress.begin() + conditions, line->progress.end(), 0);
    }
    continueStartUp();
}

}  // namespace

void recvQuestList(const Reply& reply) { recvLines(reply, "QuestList", xQuest.lines, kMaxQuestConditions); }

void recvEventQuestList(const Reply& reply) {
    recvLines(reply, "EventQuestList", xEventQuest.lines, kMaxQuestConditions);
}

void recvMissionQuestList(const Reply& reply) { recvLines(reply, "MissionQuestList", xMissionQuest.lines, 1); }

void recvDateQuestList(const Reply& reply) {
    if (refusedFatally(reply)) return;
    const std::array<std::span<XQUESTLINE>, 2> lists{xDayQuest.lines, xWeekQuest.lines};
    for (const std::span<XQUESTLINE> list : lists) {
        for (XQUESTLINE& quest : list) quest.state = QuestState::Finished;
    }
    for (const Reply& element : reply.list("DateQuestList")) {
        const std::span<XQUESTLINE>* list = element.pick("mquestType", lists);
        XQUESTLINE* quest = list ? element.pick("mquestNum", *list) : nullptr;
        if (!quest) continue;
        quest->step = 0;
        quest->state = element.flag("state") ? QuestState::Finished : QuestState::Running;
        quest->progress = {element["value1"]};
    }
    continueStartUp();
}
