#pragma once

// The ring of buttons around whatever is being placed on the map (an item, a dancer, the avatar), and dragging it.

#include "club/characters/npc.h"
#include "club/screen.h"
#include "runtime/image.h"

constexpr Atlas kRingAtlas{10};

// Frames of that atlas. A button without a face cannot be pressed.
enum class RingFace {
    None = 0,
    FillAll = 10000,
    Characters = 10001,
    Cancel = 10002,
    Dances = 10003,
    Marker = 10004,
    PutAway = 10005,
    Handle = 10006,
    Ok = 10007,
    Rotate = 10008,
};

struct RingFaces {
    RingFace top = RingFace::None;
    RingFace side = RingFace::None;  // opposite the rotate button
    bool rotateShown = true;
    bool rotates = true;  // a rotate button that is not shown may still be pressed, and one that is shown may not
    bool okShown = true;  // it can be pressed either way
};

struct EditRing {
    XTOUCH top = kNoTouch;
    XTOUCH side = kNoTouch;
    XTOUCH rotate = kNoTouch;
    XTOUCH cancel = kNoTouch;
    XTOUCH ok = kNoTouch;
    XTOUCH handle = kNoTouch;
    XTOUCH body = kNoTouch;
};

inline base::Record<EditRing> xEditRing;

// Around a point of map space. Its cancel button becomes the back key's target.
void drawEditRing(Point inMap, const RingFaces& faces);

// Pans the map, as far as it goes, until the ring around a point of map space begins below `top` on the screen.
void keepRingBelow(Point inMap, int top);

// After a press on the handle or the body, the finger drags what stands on `tile`.
void startDragIfGrabbed(Tile tile);

// Carries a drag on, and calls `follow` with the tile that it is over. Else the touch pans the map, and this is false.
bool dragOrPan(const ScreenTouch& touch, void (*follow)(Tile));

// A translucent copy of what is dragged: `draw` gets its place in map space.
void drawDragged(void (*draw)(Point));

// The character in hand is no part of the club's simulation, so its screen lets it breathe.
void animatePreview(XSHOPNPC& preview);

// A release where the finger was pressed.
bool isTap();
