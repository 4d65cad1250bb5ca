#include "server/messages/infinite.h"

#include "club/world_map.h"
#include "minigames/infinite.h"
#include "minigames/infinite/battle.h"
#include "runtime/analytics.h"
#include "runtime/save.h"

namespace {

struct XNETDANCEBATTLEGIFT {
    int battleMission = 0;  // the floor
    int score = 0;
    DeckPreset team{};
};

base::Record<XNETDANCEBATTLEGIFT> xNetDanceBattleGift;
base::Record<int> xNetSetDeck = 0;  // a preset

void addTeam(Request& request, std::string_view key, const DeckPreset& team, int danceSlots) {
    for (const auto& [character, dances] : team) {
        request.append(key)
            .add("CharacterIndex", character)
            .addNumbered("DanceIndex", std::span(dances).first(danceSlots));
    }
}

}  // namespace

void requestChallenge(int floor, int score, const DeckPreset& team) {
    addNetEvent(NetEvent::DanceBattleGift, xNetDanceBattleGift, {floor, score, team}, {.heart = xPlayer.heart});
}

void buildDanceBattleGift(Request& request) {
    const auto& [floor, score, team] = xNetDanceBattleGift;
    request.addOwnKeys().add("BattleMission", floor).add("clientScore", score);
    addTeam(request, "BattleCharacterInfo", team, kInfiniteDanceSlots);
}

void recvDanceBattleGift(const Reply& reply) {
    constexpr int kLost = 4;
    if (reply.result() != kLost && refused(reply)) return;
    xWorldMap.connecting = false;
    if (!checkBalances(reply, {Balance::Heart})) return;

    const bool won = reply.ok();
    xSaveGame.infiniteDeckScore = won ? 0 : xNetDanceBattleGift.score;
    gameSave(SaveSlot::Game);
    xDanceBattleMission.reachedFloor = reply["BattleMission"];
    initInfiniteBattle(won);
    trackContent("무한의스테이지", kNoDetail, won ? "성공" : "실패",
                 format(won ? "%d층 성공" : "%d층 실패", xNetDanceBattleGift.battleMission));
}

void requestSetDeck(int preset) { addNetEvent(NetEvent::SetDeck, xNetSetDeck, preset); }

void buildSetDeck(Request& request) {
    request.addOwnKeys().add("team", xNetSetDeck);
    addTeam(request, "teamInfo", xInfiniteDeck[xNetSetDeck], kDanceSlots);
}

void recvGetDecks(const Reply& reply) {
    if (refused(reply)) return;
    xWorldMap.connecting = false;
    xInfiniteDeck.fill(kEmptyPreset);
    for (const Reply& element : reply.list("teamAllInfo")) {
        DeckPreset* preset = element.pick("team", xInfiniteDeck);
        if (PresetMember* member = preset ? element.pick("num", *preset) : nullptr) {
            *member = {element["CharacterIndex"], element.numbered<kDanceSlots>("DanceIndex")};
        }
    }
    initInfinite();
    openScreen(Screen::Infinite);
}
