#include "server/messages/pang.h"

#include "club/counters.h"
#include "club/world_map.h"
#include "progress/levels.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "social/party.h"
#include "social/party_rank.h"

namespace {

enum class StartResult { Started = 0, Failed = 1, CannotPay = 2, PartyOver = 3 };
enum class ReportResult { Counted = 0, Failed = 1, PartyOver = 2 };

constexpr int kPartnerShare = 10;  // the partner is sent one part in so many

struct XNETSTARTACTION {
    bool withSpecialPartner = false;
};

struct XNETRESULTACTION {
    PangMode mode = PangMode::Couple;
    int partnerKey = 0;
    int score = 0;
};

struct XNETSETDANCEPANG {
    int characterKey = 0;
    PangDanceSlots dances{};
};

base::Record<XNETSTARTACTION> xNetStartAction;
base::Record<XNETRESULTACTION> xNetResultAction;
base::Record<XNETSETDANCEPANG> xNetSetDancePang;

Request& addMembership(Request& request) {
    return request.add("Party_Key", xPartyTime.partyKey).add("Participants_Key", xPartyTime.participantsKey);
}

Request& addPartyKind(Request& request) {
    return request.add("Party_Grade", xPartyTime.level).add("Concept", xPartyTime.partyConcept);
}

void takePhase(const Reply& reply) { xPartyTime.phase = static_cast<PartyPhase>(reply["Party_achieve"]); }

// A party that is gone altogether names no phase in its refusal; it is not running again for that.
void takeNamedPhase(const Reply& reply) {
    if (reply.has("Party_achieve")) takePhase(reply);
}

// The round starts only where it was asked for; elsewhere the hearts are paid and nothing more.
void startRound(const Reply& reply) {
    const int cost = partyRules().pangHearts;
    takePhase(reply);
    payUnreported(Currency::Hearts, cost);
    if (!checkSame(xPlayer.heart, reply["heart"])) return;
    if (xNetStartAction.withSpecialPartner) xPartyTime.specialPartnerUses = reply["nikita"];
    xPartyRank.pangGames = reply["PangCount"];

    if (!contains(std::array{Screen::PangLobby, Screen::PangLobbyFriend, Screen::Pang}, xWorldMap.screen)) return;
    if (onScreen(Screen::PangLobby)) xPang.mode = PangMode::Couple;
    if (onScreen(Screen::PangLobbyFriend)) xPang.mode = PangMode::Friends;
    openScreen(Screen::Pang);
    setQuest(isCouplePang() ? QuestCode::PlayCouplePang : QuestCode::PlayFriendsPang, kNone, 1);
    trackSpend(Currency::Hearts, pangName(xPang.mode), cost);
}

std::string_view scoreBracket(int score) {
    constexpr std::pair<int, std::string_view> kBrackets[] = {{10'000, "10,000점 이하"},
                                                              {100'000, "100,000점 이하"},
                                                              {500'000, "500,000점 이하"},
                                                              {1'000'000, "1,000,000점 이하"}};
    for (const auto& [most, name] : kBrackets) {
        if (score <= most) return name;
    }
    return "1,000,000점 초과";
}

void trackRound() {
    const std::string_view name = pangName(xNetResultAction.mode);
    const bool couple = xNetResultAction.mode == PangMode::Couple;
    trackContent(couple ? "커플팡 이용" : "댄스팡 이용", kNoDetail, kNoDetail, scoreBracket(xNetResultAction.score));
    trackContent("추가 콘텐츠 이용", name, levelLabel(), name);
}

}  // namespace

void requestStartAction(bool withSpecialPartner) {
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::StartAction, xNetStartAction, {withSpecialPartner});
}

void buildStartAction(Request& request) {
    addMembership(addPartyKind(request.addOwnKeys())).add("Type", xNetStartAction.withSpecialPartner ? 0 : 1);
}

void recvStartAction(const Reply& reply) {
    xWorldMap.connecting = false;
    switch (static_cast<StartResult>(reply.result())) {
        case StartResult::Started: return startRound(reply);
        case StartResult::Failed: return failOnRecvError(reply);
        case StartResult::CannotPay: return showNotice("재화부족.");
        case StartResult::PartyOver: return showNotice("파티가 종료되었습니다.");
    }
}

void requestResultAction(PangMode mode, int partnerKey, int score) {
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::ResultAction, xNetResultAction, {mode, partnerKey, score});
}

void buildResultAction(Request& request) {
    const auto& [mode, partnerKey, score] = xNetResultAction;
    const bool couple = mode == PangMode::Couple;
    const char* nickname = xPlayer.nickname.c_str();

    request.add("userKey", xPlayer.userKey).add("User_shardingKey", xPlayer.shardingKey);
    request.add("userNickName", xPlayer.nickname).add("User_CharacterKey", xPlayer.userKey);
    request.add("ReceiveuserKey", partnerKey).add("Friend_CharacterKey", partnerKey);
    request.add("Friend_shardingKey", couple ? getUserShardingKey(partnerKey) : 0);
    request.add("ActionNum", couple ? 1 : 0).add("ActionScore", score).add("ReceiveActionScore", score / kPartnerShare);
    request.add("Content",
                couple ? format("%s님이 %s님과 커플팡을 했습니다.", nickname, userOf(partnerKey).strNickName.c_str())
                       : format("%s님이 친구들과 댄스팡을 했습니다.", nickname));
    addMembership(addPartyKind(request));
}

void recvResultAction(const Reply& reply) {
    xWorldMap.connecting = false;
    takeNamedPhase(reply);
    switch (static_cast<ReportResult>(reply.result())) {
        case ReportResult::Counted: return trackRound();
        case ReportResult::Failed: return failOnRecvError(reply);
        case ReportResult::PartyOver: return showNotice("파티가 종료되어\n결과가 반영되지 않았습니다.");
    }
}

void requestSetDancePang(const UserCharacter& character) {
    addNetEvent(NetEvent::SetDancePang, xNetSetDancePang, {character.key, character.pangDances});
}

void buildSetDancePang(Request& request) {
    addMembership(request.addOwnKeys()).add("Character_Key", xNetSetDancePang.characterKey);
    request.addNumbered("DancePang", xNetSetDancePang.dances);
}
