#pragma once

// Lifting a guest with a long press, and dropping it on what it asks for. In a party the player lifts
// their own avatar from the door queue instead, and lets it down on the floor to come in.

#include "club/floor/tile.h"
#include "runtime/common.h"

enum class DragPhase { None = 0, Dragging = 1, Dropped = 2 };

// The first seven answer the seven wishes, in their order.
enum class DropKind {
    Chair = 0,
    Bar = 1,
    Friend = 2,
    Date = 3,
    Floor = 4,
    DjBooth = 5,
    Stage = 6,
    Door = 8,
    Blocked = 9,
};

struct DropTarget {
    DropKind kind = DropKind::Chair;
    Tile tile;
    int guest = 0;  // of a friend or a date
};

struct XSHOPNPC;

struct TrailMark {
    Tile tile;
    int age = 0;  // ticks
};

struct XDRAGANDDROPNPC {
    DragPhase phase = DragPhase::None;
    int slot = 0;            // of the guest, or in the door queue
    bool fromQueue = false;  // the player's avatar, waiting at a party's door
    Point finger;            // in map space
    bool valid = false;
    DropTarget target;  // its kind stays while the box closes
    int boxTicks = 0;
    List<TrailMark, 30> trail;
};

inline base::Record<XDRAGANDDROPNPC> xDragAndDropNpc;

// The character on the finger, while there is one: else nothing is drawn of it where it stood.
bool isLifted(const XSHOPNPC& npc);

// The long press that lifts a guest.
void prcMoveEventTime();
void prcDragAndDropNpc();

// Finds what the lifted guest is held over.
void checkDragAndDropInfoBox();
void drawDragAndDropNpc();

// Lets the lifted guest fall on its target.
void dropGuest();

// The trail of tiles under a lifted guest.
void addMeCursor4(Tile tile);
void drawMeCursor4();

// The arrow over the player's avatar.
void drawMeCursor(Point at);
