#pragma once

// Choosing the dances of one character's slots.

#include "club/inventory.h"
#include "club/screen.h"
#include "runtime/scroll_grid.h"
#include "runtime/tables/characters.h"

enum class DancerEditArea { None = 0, Slots = 1, Dances = 2 };

struct XDANCEREDIT {
    Screen caller = Screen::Floor;  // which also says whose dances are edited
    int characterKey = 0;
    int characterIndex = 0;
    DanceSlots slots{};  // not saved yet

    List<int, 3 + kMaxDances> dances;  // the character's special ones, then every owned one
    int picked = 0;                    // in `dances`, or kNone

    bool previewing = false;  // the slots are danced in turn
    int previewSlot = 0;
    Motion lastMotion{};  // of the loop that ended last

    DancerEditArea activeArea = DancerEditArea::None;  // where the finger went down
    XDRAGSCROLL slotList;
    std::array<XTOUCH, kDanceSlots + 1> slotAreas{};
    ScrollGrid danceGrid;
};

inline base::Record<XDANCEREDIT> xDancerEdit;

// The floor and the avatar's placement edit the main character, stage edit its chosen dancer, and the infinite stage
// its picked character.
void initDancerEdit(Screen caller);
void drawDancerEdit();
void keyDancerEdit(const ScreenTouch& touch);

// Goes back to the caller without saving.
void leaveDancerEdit();
void dancerEditPictures(bool load);
