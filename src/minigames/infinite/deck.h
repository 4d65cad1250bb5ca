#pragma once

// The characters that the player sends to a floor, and the three presets in which the server keeps them.

#include "club/inventory.h"
#include "manage/cards.h"
#include "runtime/scroll.h"
#include "runtime/tables/infinite.h"

constexpr int kDeckPresets = 3;

// A deck as the server knows it: by rows of the character table, not by owned characters.
struct PresetMember {
    int character = 0;  // kNone for an empty place
    DanceSlots dances{};
};

using DeckPreset = std::array<PresetMember, kMaxDeckSize>;

constexpr DeckPreset kEmptyPreset =
    filledArray<PresetMember, kMaxDeckSize>({kNone, filledArray<int, kDanceSlots>(kNone)});

inline base::Record<std::array<DeckPreset, kDeckPresets>> xInfiniteDeck{};

struct DeckCard {
    int key = 0;
    CardDancer dancer;
};

struct XINFINITESETTING {
    std::array<int, kMaxDeckSize> deck{};  // character keys, or kNone
    int preset = 0;
    List<DeckCard, xInventoryCharacter.capacity()> cards;
    XDRAGSCROLL cardList;
};

inline base::Record<XINFINITESETTING> xInfiniteSetting;

// The slots that the chosen floor allows, and the characters in them.
std::span<int> deckSlots();
List<int, kMaxDeckSize> deckMembers();

bool checkInfiniteSettingUse(int characterKey);

// Into the first empty slot. False when there is none, or the character has one already.
bool addToDeck(int characterKey);

void initInfiniteSetting();

// Makes the preset the current one, and casts it from what the player owns now.
void settingInfiniteDeck(int preset);

// Stores the deck as the current preset, here and on the server.
void saveInfiniteDeck();

// Pays for the chosen floor and challenges it, or says why not.
void startChallenge();
