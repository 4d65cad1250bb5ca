#pragma once

// The shop's draws of characters and dances: paying for one, its reveal, and the list of what it can give.

#include "club/screen.h"
#include "manage/light_show.h"
#include "runtime/tables/characters.h"

enum class DrawKind { Free, Single, Ten };

// The tutorial step that is done when a character is drawn.
constexpr int kDrawLesson = 29002;

struct DrawProduct {
    DrawKind kind = DrawKind::Free;
    Prize prize = Prize::Character;
    Currency currency = Currency::None;
    std::array<int, 2> gachaTables{};  // the second may be kNone
    const char* label = "";            // for analytics
};

// By the product's place in the shop's list. The free ones come first, so their place is also their timer's.
const DrawProduct& drawProduct(int product);

// The player tapped a product of the shop's draw list.
void startDraw(int product);

// False, with a popup and nothing paid, when the player has no room for characters or cannot afford it.
bool payForDraw(const DrawProduct& product, int price);

struct XREVEAL {
    int item = 0;  // row of the character or the dance table
    int ticks = 0;
    Performer performer;
    XTOUCH confirm;
    XTOUCH again;
};

inline base::Record<XREVEAL> xNewCharacter;
inline base::Record<XREVEAL> xNewDance;

// Starts a reveal from its first frame.
inline void revealCharacter(int characterIndex) { xNewCharacter = {.item = characterIndex}; }
inline void revealDance(int danceIndex) { xNewDance = {.item = danceIndex}; }

// While the reply is awaited only the background is drawn.
void newCharacter(bool waitingOnly);
void newDance(bool waitingOnly);

// For the shop's screen. Another screen that shows a reveal tests its `confirm` itself.
void keyNewCharacter(const ScreenTouch& touch);
void keyNewDance(const ScreenTouch& touch);

// The characters or dances that a product can give, the highest grade first.
List<int, 512> drawContents(const DrawProduct& product);

// The overlay that shows them for the shop's picked product.
void setGachaInfo();
void drawGachaInfo();
void keyGachaInfo(const ScreenTouch& touch);
