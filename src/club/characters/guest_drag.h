#pragma once

#include "club/floor/tile.h"
#include "runtime/common.h"

enum class DragPhase { None = 0, Dragging = 1, Dropped = 2 };

struct XDRAGANDDROPNPC {
    DragPhase phase = DragPhase::None;
    int slot = 0;
};

inline XDRAGANDDROPNPC xDragAndDropNpc;

// The long press that lifts a guest.
void prcMoveEventTime();
void prcDragAndDropNpc();
void drawDragAndDropNpc();

// The trail of tiles under a lifted guest.
void drawMeCursor4();

// The arrow over the player's avatar.
void drawMeCursor(Point at);
