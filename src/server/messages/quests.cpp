/*
 * Fills the quest lists during start-up, and reports progress, completions and conditions finished
 * for pop. Each list reply first resets its lines, then applies the elements that the server sent,
 * and then lets the start-up go on. A request keeps the step that its line was at, because the
 * line can move on before the reply arrives; the wire and the statistics both use that stored
 * step. Completions and purchases are tracked only after the reply agrees with the queued
 * balances.
 */
#include "server/messages/quests.h"

#include "progress/levels.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "server/start_up.h"

namespace {

// The daily and the weekly quests share one pair of events; mquestType tells them apart.
struct QuestEvents {
    NetEvent update;
    NetEvent complete;
};

// By QuestKind.
constexpr std::array<QuestEvents, kQuestKinds.size()> kQuestEvents{{
    {NetEvent::QuestUpdate, NetEvent::QuestComplete},
    {NetEvent::EventQuestUpdate, NetEvent::EventQuestComplete},
    {NetEvent::MissionQuestUpdate, NetEvent::MissionQuestComplete},
    {NetEvent::DateQuestUpdate, NetEvent::DateQuestComplete},
    {NetEvent::DateQuestUpdate, NetEvent::DateQuestComplete},
}};

struct FunnelStep {
    int step;  // of the main line, counted from 1
    std::string_view label;
};

// The labels number their quests on their own, so step 11 carries the label of quest 4. Steps
// without an entry are not tracked in the funnel.
constexpr FunnelStep kFunnel[] = {
    {1, "퀘스트1 완료(한걸음,한걸음)"}, {2, "퀘스트2 완료(클럽의얼굴)"},  {3, "퀘스트3 완료(나만의티켓부스)"},
    {11, "퀘스트4 완료(음표가생겼어)"}, {12, "퀘스트5 완료(DJ~음악큐!)"}, {15, "퀘스트6 완료(골드벌기2)"},
};
// Also the last step of the funnel, so completing it sends both its label and the conversion.
constexpr int kConversionStep = 15;
constexpr std::string_view kFunnelConversionLabel = "quest_funnel_passed";

// A line at the step that it had when the request was queued.
struct QuestPlace {
    Quest quest;
    int step = 0;
};

struct XNETQUESTUPDATE {
    QuestPlace place;
    int state = 0;
    int condition = 0;
    int gain = 0;
};

struct XNETQUESTFASTCASH {
    QuestPlace place;
    int condition = 0;
};

base::Record<XNETQUESTUPDATE> xNetQuestUpdate;
base::Record<QuestPlace> xNetQuestComplete;
base::Record<XNETQUESTFASTCASH> xNetQuestFastCash;

QuestPlace placeOf(Quest quest) { return {quest, quest.line().step}; }

// On the wire, the daily and the weekly quests are the steps of two lines.
Request& addPlace(Request& request, const QuestPlace& place) {
    const auto [kind, index] = place.quest;
    if (isDated(kind)) return request.add("mquestType", kind == QuestKind::Daily ? 0 : 1).add("mquestNum", index);
    return request.add("mquestType", index).add("mquestNum", place.step);
}

// Compares each reward's value with the balance expected when the request was queued, so a value
// is the total after the reward and not the gain. Returns false at the first that differs, which
// keeps the completion from being tracked.
bool checkRewards(const Reply& reply, int places) {
    for (int place = 1; place <= places; ++place) {
        const int kind = reply[format("rewardType%d", place)];
        // Rewards outside this range are not compared with a balance; the test has to come before
        // the cast to Balance.
        if (kind < toInt(Balance::Gold) || kind > toInt(Balance::Exp)) continue;
        if (!checkSame(expectedBalance(Balance{kind}), reply[format("rewardValue%d", place)])) return false;
    }
    return true;
}

void trackStoryStep(const QuestPlace& place, std::string_view action, std::string_view label) {
    trackContent(action, format("퀘스트 %d_%d", place.quest.index, place.step), kNoDetail, label);
}

// The funnel counts the main line's steps from 1.
void trackMainStep(int step) {
    // Step 10 counts as 11 and sends the label of quest 4; step 14 counts as 15 and reports the
    // conversion too.
    const int number = step + 1;
    for (const auto& [funnelStep, label] : kFunnel) {
        if (funnelStep == number) trackFunnel(label, kNoDetail, kNoDetail, label);
    }
    if (number == kConversionStep) setGoogleADInfo(kFunnelConversionLabel, "0");
}

void trackMission(std::string_view action, std::string_view label) {
    trackContent(action, levelLabel(), kNoDetail, label);
}

void trackCompletion(const QuestPlace& place) {
    const XQUESTSTEP& step = place.quest.stepAt(place.step);
    switch (place.quest.kind) {
        case QuestKind::Story:
            if (place.quest.index == kMainLine) trackMainStep(place.step);
            return trackStoryStep(place, "퀘스트 클리어", "클리어");
        case QuestKind::Event: return;
        case QuestKind::Mission: return trackMission("연속 미션 이용", step.title);
        // Dated quests are tracked by the text of their first condition, missions by the title of
        // their step.
        case QuestKind::Daily: return trackMission("일일 미션 이용", getQuestInfo(step.conditions[0]));
        case QuestKind::Weekly: return trackMission("주간 미션 이용", getQuestInfo(step.conditions[0]));
    }
}

// A list of lines that advance step by step; those that it leaves out are closed. Step, state and progress are kept as
// they come: a step that the table does not have is one without conditions.
void recvLines(const Reply& reply, std::string_view listKey, std::span<XQUESTLINE> lines, int conditions) {
    if (startUpRefused(reply)) return;
    for (XQUESTLINE& line : lines) line.state = QuestState::Closed;
    for (const Reply& element : reply.list(listKey)) {
        XQUESTLINE* line = element.pick("mquestType", lines);
        if (!line) continue;
        line->step = element["mquestNum"];
        line->state = QuestState{element["state"]};
        // Also clears the conditions that are not read below, so that no progress remains from an
        // earlier step.
        line->progress = {};
        for (int i = 0; i < conditions; ++i) line->progress[i] = element[format("value%d", i + 1)];
    }
    continueStartUp();
}

}  // namespace

void recvQuestList(const Reply& reply) { recvLines(reply, "QuestList", xQuest.lines, kMaxQuestConditions); }

void recvEventQuestList(const Reply& reply) {
    recvLines(reply, "EventQuestList", xEventQuest.lines, kMaxQuestConditions);
}

// Only value1 is read for a mission; its other progress stays cleared.
void recvMissionQuestList(const Reply& reply) { recvLines(reply, "MissionQuestList", xMissionQuest.lines, 1); }

void recvDateQuestList(const Reply& reply) {
    if (startUpRefused(reply)) return;
    // The order matches the type numbers that addPlace sends: 0 for daily, 1 for weekly.
    const std::array<std::span<XQUESTLINE>, 2> lists{xDayQuest.lines, xWeekQuest.lines};
    for (const std::span<XQUESTLINE> list : lists) {
        // Unlike the lines above, a dated quest that the reply leaves out counts as finished, not
        // closed.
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

void requestQuestUpdate(Quest quest, int condition, int gain) {
    const int state = isDated(quest.kind) ? kNone : toInt(quest.line().state);
    addNetEvent(kQuestEvents[toInt(quest.kind)].update, xNetQuestUpdate, {placeOf(quest), state, condition, gain});
}

void buildQuestUpdate(Request& request) {
    addPlace(request.add("userKey", xPlayer.userKey), xNetQuestUpdate.place).add("state", xNetQuestUpdate.state);
    request.add("valueType", xNetQuestUpdate.condition).add("value", xNetQuestUpdate.gain);
}

// All five balances are queued, because only the reply tells which of them the rewards concern.
void requestQuestComplete(Quest quest) {
    addNetEvent(
        kQuestEvents[toInt(quest.kind)].complete, xNetQuestComplete, placeOf(quest),
        {.gold = xPlayer.gold, .pop = xPlayer.pop, .beat = xPlayer.beat, .exp = xPlayer.exp, .heart = xPlayer.heart});
}

void buildQuestComplete(Request& request) { addPlace(request.addOwnKeys(), xNetQuestComplete).addMemberKeys(); }

void recvQuestComplete(const Reply& reply) {
    const QuestKind kind = xNetQuestComplete.quest.kind;
    // Story and event steps have three reward places to check, the other kinds one.
    const int places = kind == QuestKind::Story || kind == QuestKind::Event ? 3 : 1;
    if (!refused(reply) && checkRewards(reply, places)) trackCompletion(xNetQuestComplete);
}

void requestQuestFastCash(Quest quest, int condition) {
    addNetEvent(NetEvent::QuestFastCash, xNetQuestFastCash, {placeOf(quest), condition}, {.pop = xPlayer.pop});
}

void buildQuestFastCash(Request& request) {
    addPlace(request.addOwnKeys(), xNetQuestFastCash.place).add("type", xNetQuestFastCash.condition);
    request.addPurchaseKeys("item_basic_quest");
}

void recvQuestFastCash(const Reply& reply) {
    failOnRecvError(reply);
    if (reply.result() == 2) showFatal("재화부족\n");
    if (reply.ok() && checkBalances(reply, {Balance::Pop})) {
        trackStoryStep(xNetQuestFastCash.place, "퀘스트 즉시완료", "즉시완료");
    }
}
