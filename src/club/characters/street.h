#pragma once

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
    int lastSpawnTime = 0;  // epoch seconds
    int streetCount = 0;

    // Who comes next.
    VisitorKind kind = VisitorKind::Common;
    int characterIndex = 0;
    int visitorKey = 0;
    int visitorCharacterKey = 0;

    List<SavedGuest, 64> savedGuests;
};

inline XMAKEWORLDMAPNPC xMakeWorldMapNpc;

// Puts a character on the street and returns its slot, or kNone.
int makeWorldMapNpc(const XSHOPNPC& model, Tile tile = kNoTile);
void makeWorldMapNpcPrc();
void prcWorldMapNpc(XSHOPNPC& npc);

// The row of a plain passer-by.
int getCharacterCodeRanDom(VisitorKind kind);
