#include "server/messages/inventory.h"

#include "manage/draws.h"
#include "runtime/popup.h"
#include "server/character_reader.h"

namespace {

struct XNETSETDANCE {
    int characterKey = 0;
    DanceSlots dances{};
};

struct XNETCOMPOSE {
    Ingredients ingredients{};
    bool discounted = false;
    Currency paidWith = Currency::Gold;
};

base::Record<int> xNetSetMainCharacter = 0;  // a character key
base::Record<int> xNetSellCharacter = 0;     // likewise
base::Record<int> xNetSellDance = 0;
base::Record<XNETSETDANCE> xNetSetDance;
base::Record<XNETCOMPOSE> xNetComposeCharacter;
base::Record<XNETCOMPOSE> xNetCompose;

constexpr std::string_view kComposed = "합성";

bool compositionRefused(const Reply& reply) { return reply.result() == 1 ? refusedFatally(reply) : refused(reply); }

}  // namespace

void requestSetMainCharacter(int characterKey) {
    addNetEvent(NetEvent::SetMainCharacter, xNetSetMainCharacter, characterKey);
}

void buildSetMainCharacter(Request& request) { request.addOwnKeys().add("Character_Key", xNetSetMainCharacter); }

void recvSetMainCharacter(const Reply& reply) {
    if (reply.result() == 1) showFatal(format("Recv(%d)메인캐릭터지정실패\n", reply.result()));
}

void requestSetDance(int characterKey) {
    addNetEvent(NetEvent::SetDance, xNetSetDance, {characterKey, userCharacter(characterKey).dances});
}

void buildSetDance(Request& request) {
    request.addOwnKeys().add("Character_Key", xNetSetDance.characterKey).addNumbered("Dance", xNetSetDance.dances);
}

void requestSellCharacter(int characterKey) {
    addNetEvent(NetEvent::SellCharacter, xNetSellCharacter, characterKey, {.gold = xPlayer.gold});
}

void buildSellCharacter(Request& request) { request.addOwnKeys().add("Character_Key", xNetSellCharacter); }

void recvSellCharacter(const Reply& reply) {
    if (!refused(reply)) checkBalances(reply, {Balance::Gold});
}

void requestComposeCharacter(const Ingredients& keys, Currency paidWith, bool discounted) {
    addNetEvent(
        NetEvent::ComposeCharacter, xNetComposeCharacter, {keys, discounted, paidWith},
        paidWith == Currency::Pop ? ExpectedBalances{.pop = xPlayer.pop} : ExpectedBalances{.gold = xPlayer.gold});
}

void buildComposeCharacter(Request& request) {
    const auto& [keys, discounted, paidWith] = xNetComposeCharacter;
    Ingredients indexes;
    std::ranges::transform(keys, indexes.begin(), [](int key) { return userCharacter(key).index; });
    request.addOwnKeys().add("Type", paidWith);
    request.addNumbered("Character_Key", keys).addNumbered("Character_Index", indexes);
    request.add("eventState", discounted).addPurchaseKeys("item_basic_upgrade");
}

void recvComposeCharacter(const Reply& reply) {
    if (compositionRefused(reply) || !checkBalances(reply, {Balance::Gold, Balance::Pop})) return;
    const int index = readCharacterIndex(reply);
    gainCharacter(reply["Character_Key"], index);
    xCharacterCompose.state = ComposeState::Result;
    revealCharacter(index);
    trackCharacterGain(index, kComposed);
}

void requestSellDance(int dance) { addNetEvent(NetEvent::SellDance, xNetSellDance, dance, {.gold = xPlayer.gold}); }

void buildSellDance(Request& request) { request.addOwnKeys().add("DanceIndex", xNetSellDance).add("amount", 1); }

void recvSellDance(const Reply& reply) {
    if (reply.result() == 2) showNotice("수량부족\n");
    if (reply.result() == 3) showNotice("댄스없음\n");
    if (!refusedWithNotice(reply)) checkBalances(reply, {Balance::Gold});
}

void requestComposeDance(const Ingredients& dances, bool discounted) {
    addNetEvent(NetEvent::ComposeDance, xNetCompose, {dances, discounted}, {.gold = xPlayer.gold});
}

void buildComposeDance(Request& request) {
    request.addOwnKeys().addNumbered("DanceIndex", xNetCompose.ingredients);
    request.add("eventState", xNetCompose.discounted).addMemberKeys();
}

void recvComposeDance(const Reply& reply) {
    if (compositionRefused(reply) || !checkBalances(reply, {Balance::Gold})) return;
    // A dance outside the table is shown like any other, and counted nowhere: gainDance keeps to its counts.
    const int dance = reply["DanceIndex"];
    gainDance(dance);
    xDanceCompose.state = ComposeState::Result;
    revealDance(dance);
    trackDanceGain(dance, kComposed);
}
