/*
 * Casts the deck from a preset, turns it back into one, and starts a challenge with it. A preset
 * names rows of the character table, while the deck holds keys of owned characters whose dances
 * sit in xUserCharacterData; settingInfiniteDeck and deckAsPreset translate between the two. Both
 * work through deckSlots, whose length follows the chosen floor, so a floor must be chosen first.
 * Loading a preset wipes the current deck and its dances, so a deck worth keeping has to be saved
 * before.
 */
#include "minigames/infinite/deck.h"

#include "club/counters.h"
#include "club/effects/rewards.h"
#include "club/world_map.h"
#include "manage/dancer_edit.h"
#include "manage/dances.h"
#include "minigames/infinite.h"
#include "minigames/infinite/score.h"
#include "runtime/popup.h"
#include "server/messages/infinite.h"

namespace {

const XCHARACTERDATA& rowOf(const DeckCard& card) { return characterData(userCharacter(card.key).index); }

// Nobody is in the deck, and every dance is free.
void clearDeck() {
    xInfiniteSetting.deck.fill(kNone);
    xInfiniteSetting.cards.clear();
    xDancerEdit.slots.fill(kNone);
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        xInfiniteSetting.cards.add({.key = owned.key});
        xUserCharacterData[owned.record].infiniteDances.fill(kNone);
    }
}

// Characters already in the deck are passed over, so a preset with the same kind twice gets two
// different owned characters, or one and a gap.
UserCharacter* freeCharacterOf(int kind) {
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        UserCharacter& character = xUserCharacterData[owned.record];
        if (character.index == kind && !checkInfiniteSettingUse(character.key)) return &character;
    }
    return nullptr;
}

void restoreDances(UserCharacter& character, const DanceSlots& dances) {
    for (int slot = 0; slot < kDanceSlots; ++slot) {
        const int dance = dances[slot];
        // A special dance is accepted once per character; others depend on the count that remains.
        // A refused dance leaves its slot at kNone, as clearDeck set it.
        const bool known = isSpecialDance(character.index, dance) && !contains(character.infiniteDances, dance);
        if (known || getRemainDanceCountInfinite(kNone, dance) > 0) character.infiniteDances[slot] = dance;
    }
}

DeckPreset deckAsPreset() {
    // Starts from the empty preset, so gaps keep their position and places beyond the floor's
    // deckSize stay kNone.
    DeckPreset preset = kEmptyPreset;
    for (int slot = 0; slot < countOf(deckSlots()); ++slot) {
        if (deckSlots()[slot] == kNone) continue;
        const UserCharacter& character = userCharacter(deckSlots()[slot]);
        preset[slot] = {character.index, character.infiniteDances};
    }
    return preset;
}

}  // namespace

// A view, not a copy: writing to a slot changes the deck.
std::span<int> deckSlots() { return std::span(xInfiniteSetting.deck).first(chosenFloor().deckSize); }

List<int, kMaxDeckSize> deckMembers() {
    List<int, kMaxDeckSize> members;
    for (const int key : deckSlots()) {
        if (key != kNone) members.add(key);
    }
    return members;
}

bool checkInfiniteSettingUse(int characterKey) { return contains(xInfiniteSetting.deck, characterKey); }

bool addToDeck(int characterKey) {
    // kNone plays two parts here: the value of an empty slot, and the answer of indexOf when there
    // is no such slot.
    const int slot = indexOf(deckSlots(), kNone);
    if (slot == kNone || checkInfiniteSettingUse(characterKey)) return false;
    deckSlots()[slot] = characterKey;
    return true;
}

void initInfiniteSetting() {
    auto& cards = xInfiniteSetting.cards;
    xInfinite.state = InfiniteState::DeckSetting;
    xInfiniteSetting.cardList = {};
    // Must come before the sort, because clearDeck rebuilds the cards in inventory order.
    settingInfiniteDeck(0);
    exchangeSort(cards, [](const DeckCard& a, const DeckCard& b) { return rowOf(a).grade > rowOf(b).grade; });
    xInfinite.pickedKey = cards.empty() ? kNone : cards[0].key;
}

void settingInfiniteDeck(int preset) {
    xInfiniteSetting.preset = preset;
    clearDeck();
    for (int slot = 0; slot < countOf(deckSlots()); ++slot) {
        const PresetMember& member = xInfiniteDeck[preset][slot];
        if (UserCharacter* character = freeCharacterOf(member.character)) {
            // The slot is taken before the next search, which is how freeCharacterOf knows that
            // this character is in use.
            deckSlots()[slot] = character->key;
            restoreDances(*character, member.dances);
        }
    }
}

void saveInfiniteDeck() {
    xInfiniteDeck[xInfiniteSetting.preset] = deckAsPreset();
    requestSetDeck(xInfiniteSetting.preset);
}

void startChallenge() {
    const auto members = deckMembers();
    const int hearts = chosenFloor().hearts;
    if (members.empty()) return showNotice("최소 1개이상의\n캐릭터를 배치해주세요");
    if (std::ranges::any_of(members, [](int key) { return scoringDances(key).empty(); })) {
        return showNotice("댄스를 장착하지 않은\n캐릭터가 있습니다.");
    }
    // All checks come before this point. After it the hearts are taken at once, without waiting
    // for the server's reply.
    if (!canPay(Currency::Hearts, hearts)) return;

    setBonus({xTouch.x, xTouch.y}, Icon::Heart, -hearts);
    setHeart(-hearts);
    xWorldMap.connecting = true;
    requestChallenge(xInfinite.floor, infiniteDeckScore(), deckAsPreset());
    saveInfiniteDeck();
}
