#pragma once

#include <cstdint>

#include "club/characters/npc.h"

enum class SpawnPhase { Idle = 0, AskingServer = 1, Ready = 2 };

// A guest who was in the club when the player last left it.
struct SavedGuest {
    int characterIndex = 0;
    VisitorKind kind = VisitorKind::Common;
    int guestKey = 0;
    int ownerKey = 0;
    int userCharacterKey = 0;
    int staySeconds = 0;
    Mood mood = Mood::Riot;
};

struct XMAKEWORLDMAPNPC {
    SpawnPhase phase = SpawnPhase::Idle;
    std::int64_t lastSpawnTime = 0;  // epoch seconds
    int streetCount = 0;

    // Who comes next.
    VisitorKind kind = VisitorKind::Common;
    int characterIndex = 0;
    int visitorKey = 0;
    int visitorCharacterKey = 0;

    List<SavedGuest, 64> savedGuests;
};

inline base::Record<XMAKEWORLDMAPNPC> xMakeWorldMapNpc;

// A one-way lane around the club's front corner.
struct Lane {
    Tile start;
    Tile corner;
    Tile end;
    Facing facing;  // at its start
};

constexpr Lane kOuterLane{{33, 10}, {33, 33}, {10, 33}, Facing::DownRight};
constexpr Lane kInnerLane{{10, 32}, {32, 32}, {32, 10}, Facing::DownLeft};
inline constexpr std::array kLanes{kOuterLane, kInnerLane};

// Puts a character on the street and returns its slot, or kNone.
int makeWorldMapNpc(const XSHOPNPC& model, Tile tile = kNoTile);
void prcWorldMapNpc(XSHOPNPC& npc);
void worldMapNpcAi(XSHOPNPC& npc);

// Counts guests and queue, and sends the next passer-by when it is time.
void makeWorldMapNpcPrc();

// The row of a plain passer-by.
int getCharacterCodeRanDom(VisitorKind kind);
