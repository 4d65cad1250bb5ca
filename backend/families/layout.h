#pragma once

#include "backend/core/call.h"

namespace backend {

constexpr int kSmallestFloor = 8;  // tiles along each side, before any extension

// Things on walls have no y. Their x is the position along the wall, plus this on the walls that run along y.
constexpr int kWallAlongY = 1000;

// A floor place counts from the club's far corner.
struct Placement {
    int code;  // with its rotation
    int x;
    int y = 0;
};

enum class FacilityState { Idle = 1, Running = 2 };

// A change of the floor or the walls that the game makes with two requests, while the second is on its way.
enum class OpenStep {
    Lifted = 0,       // a single piece went into storage, and the next piece covers its place
    StoredAhead = 1,  // a tile of the fill went into storage, and the next piece covers a place of it
    HalfSwapped = 2,  // a tile of the fill took the place of another, which goes where the first was
};

struct OpenChange {
    OpenStep step;
    ItemKind kind;
    int x, y;
    int code;   // Lifted: the piece, with its rotation; the others: what the next piece must be, without
    int piece;  // HalfSwapped: the row that the first half laid
};

std::optional<OpenChange> openChange(World& world, int user);
void storeAhead(World& world, int user, int code);

// Returns the placed item's key.
int placeItem(World& world, int user, Placement placement);

// The row of `items`; refuses for a key that is not in the user's club.
Row placedItem(World& world, int user, int key);

void setStaff(World& world, int item, int characterKey);
void startProduction(World& world, int item, int product, int seconds);

// Covers the floor, the inner or the outer walls, by the item's kind, as far as the club now reaches.
void fillClub(World& world, int user, int code);

// The club's size, fills and skins.
void describeClub(Call& call);

}  // namespace backend
