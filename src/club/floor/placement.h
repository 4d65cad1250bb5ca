#pragma once

#include "club/floor/map.h"

// Holding an item over the floor: where it starts, whether it fits, and putting it back.

enum class EditMode { Move = 0, Buy = 1, FromStorage = 2 };

// What a tap picks up in edit mode.
enum class PickMode { Objects = 0, Surfaces = 1, Hanging = 2 };

struct XEDIT {
    EditMode mode = EditMode::Move;
    PickMode pickMode = PickMode::Objects;
    Tile start;
    Tile current;
    int code = kNone;  // the held item
    int startCode = 0;
    int* key = nullptr;  // where the held item's instance key is kept

    bool dragging = false;
    Point dragFinger;
    Point dragPosition;  // where the held item is drawn while it is dragged

    bool fromShop = false;
};

inline base::Record<XEDIT> xEdit;

// What it takes to cover the whole floor, or both walls, with one item.
struct XALLTILE {
    int toBuy = 0;
    int stored = 0;
    int alreadyLaid = 0;
    int fromStorage = 0;
    int unitPrice = 0;
    std::array<int, 512> replaced{};  // by item index
    int code = 0;
};

inline base::Record<XALLTILE> xAllTile;

// No item unless edit mode is open and has one in hand.
Item heldItem();

// Whether that is a tile or a piece of wall of the layer; and one that was lifted from its place.
bool holdsSurface(Layer layer);
bool movesSurface(Layer layer);

void initEditMode(int code);
void cancelEdit();

// Whether the held item cannot go where it is.
bool getEditErr();

// Puts the item that was picked up into storage.
void invenEdit();

void initAllTile(int code);

// An item that the server has on an occupied place is reported, and goes to storage.
void addTileErr(int key, int code);
void prcTileErr();
