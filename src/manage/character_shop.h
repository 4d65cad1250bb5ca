#pragma once

// The character inventory: the player's own, with a detail panel, and that of a visited club's owner.

#include "club/screen.h"
#include "manage/cards.h"
#include "runtime/image.h"
#include "runtime/scroll.h"

enum class CharacterTab { All = 0, Djs = 1, Bartenders = 2, Ticketers = 3, Dancers = 4 };
constexpr int kCharacterTabs = 5;

// A working character, or all the free copies of one.
struct CharacterCard {
    int key = 0;    // of the first copy, which the detail panel acts on
    int index = 0;  // row of the character table
    bool working = false;
    int copies = 0;
    bool isNew = false;  // any of the copies
    CardDancer dancer;
};

struct XCHARACTERSHOP {
    CharacterTab tab = CharacterTab::All;
    List<CharacterCard, xInventoryCharacter.capacity()> cards;
    XDRAGSCROLL list;
    std::array<XTOUCH, kCharacterTabs> tabs{};
    std::array<XTOUCH, 6> cardAreas{};
    XTOUCH collection;

    bool detailOpen = false;
    int pickedKey = 0;
    int idleFrame = 0;
};

inline base::Record<XCHARACTERSHOP> xCharacterShop;

inline base::Loaded<XIMG> imgCharacterShopInfoBg{"charactershopinfobg.chs"};

// Lays out the cards of the current tab; the list stays where it was scrolled, also between the two screens.
void initCharacterShop();
void drawCharacterShop();
void keyCharacterShop(const ScreenTouch& touch);
void keyCharacterShopFriend(const ScreenTouch& touch);
void characterShopPictures(bool load);

void drawCharacterShopInfo();
void keyCharacterShopInfo();

// For the popup that confirms a sale; the price is in gold.
int pickedCharacterSellPrice();
void sellPickedCharacter();
