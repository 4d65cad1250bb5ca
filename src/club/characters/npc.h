#pragma once

#include <optional>

#include "club/event_box.h"
#include "club/floor/astar.h"
#include "club/inventory.h"
#include "runtime/common.h"
#include "runtime/face.h"
#include "runtime/tables/ai.h"

enum class NpcType { Guest = 0, Owner = 1, Dj = 2, Bartender = 3, Dancer = 4, Ticketer = 5, Queue = 6, Street = 7 };

enum class VisitorKind { Common = 0, Special = 1, User = 2, Friend = 3 };

enum class Mood { Riot = 0, Bad = 1, Normal = 2, Good = 3, InLove = 4 };

enum class PartnerState { None = 0, Approaching = 1, Approached = 2 };

// What a character is doing. Staff, queue and street characters use the low numbers in senses of their own.
enum class NpcState {
    Free = 0,
    Acting = 1,
    Wandering = 2,
    Leaving = 3,
    WalkingToAction = 4,
    WalkingToDj = 5,
    AtDj = 6,
    WalkingToBar = 7,
    AtBar = 8,
    Standing = 9,
    WantsChair = 10,
    WantsDrink = 11,
    WantsFriend = 12,
    WantsDate = 13,
    WantsFloor = 14,
    WantsSong = 15,
    WantsStage = 16,
    WithPartner = 17,
    Sitting = 18,
    WalkingToTalk = 20,
    WalkingToPartner = 21,
    BesidePartner = 22,
    WalkingToChair = 23,
    Dragged = 24,
    Held = 25,
    WalkingToHold = 26,
    ActingSeated = 27,
    AboutToWander = 28,
    TutorialCouple = 29,

    StaffIdle = 0,
    StaffBusy = 1,  // a bartender or ticket seller serves, a dancer walks
    StaffDancing = 2,

    StreetStanding = 1,
    StreetWalking = 2,
    StreetToQueue = 3,  // on the last stretch
    StreetPausing = 5,
    StreetThrownOut = 6,
    StreetInSmoke = 7,   // hidden while it is let in at once
    StreetAdmitted = 8,  // then put down before the door
    StreetEntering = 9,

    QueueReserved = 1,  // for a passer-by who is on the way
    QueueWaiting = 2,
    QueueMovingUp = 3,
    QueueToDoor = 4,
    QueueBuyingTicket = 5,
    QueueEntering = 6,
    QueueTurnedAway = 8,
};

struct XSPEAK {
    bool shown = false;
    int ticks = 0;
    int duration = 0;  // ticks
    Text<128> text;
};

struct XEMOTICON {
    bool shown = false;
    int type = 0;
    int ticks = 0;
};

struct MoodStar {
    int variant = 0;
    int age = 0;  // ticks
    Point offset;
    int percent = 0;
    int life = 0;  // ticks
};

// A character on the floor, behind a facility, in the queue or on the street.
struct XSHOPNPC {
    NpcType type = NpcType::Guest;
    int slot = 0;  // its index in its own table

    // Who it is. face.id is its row of the character table.
    XFACE face;
    Gender gender = Gender::Female;
    VisitorKind visitorKind = VisitorKind::Common;
    int ownerKey = 0;           // kNone for plain characters
    int userCharacterKey = 0;   // kNone for plain characters, and for a staff place that is vacant
    int guestKey = 0;           // the server's key of this visit
    int stagePlacementKey = 0;  // the server's key of a dancer's place

    NpcState state = NpcState::Free;
    NpcState prevState = NpcState::Free;
    int timer = 0;  // seconds left in the state
    int tickCount = 0;

    Motion anim{};
    int frame = 0;
    int danceSlot = 0;
    Facing facing = Facing::DownLeft;
    View view = View::Front;
    std::optional<Facing> nextFacing;  // taken at the next decision

    Tile tile;
    Point offset;  // from the tile's anchor, while walking
    int speed = 0;
    Path path;  // map tiles
    int pathIndex = 0;

    Mood mood = Mood::Riot;
    int staySeconds = 0;
    int patience = 0;  // seconds
    bool bored = false;
    int boredTicks = 0;
    bool leaving = false;

    int aiAction = 0;
    int prevAiAction = 0;
    int aiResponse = 0;
    AiCategory aiCategory = AiCategory::None;
    int facilityWaitKey = 0;
    int facilitySlot = 0;
    int chairSlot = 0;
    PartnerState partnerState = PartnerState::None;
    int partnerSlot = 0;

    bool joinQueue = false;
    int queueSlot = 0;
    int reservedBy = 0;  // of a queue place: the street slot that is on its way there

    XEVENTBOX eventBox;
    XSPEAK speak;
    XEMOTICON emoticon;
    bool moodFxOn = false;
    bool moodFxUp = false;
    int moodFxTicks = 0;
    int moodBoxTicks = 0;
    List<MoodStar, 6> stars;

    bool present() const { return state != NpcState::Free; }
};

inline void faceTowards(XSHOPNPC& npc, Facing facing) {
    npc.facing = facing;
    npc.view = viewOf(facing);
}

// The club owner's avatar, then the guests.
constexpr int kOwnerSlot = 0;
inline base::Record<std::array<XSHOPNPC, 50>> xShopNpc;

inline std::span<XSHOPNPC> guestsWithoutOwner() { return std::span(xShopNpc).subspan(kOwnerSlot + 1); }

inline base::Record<std::array<XSHOPNPC, 64>> xWorldMapNpc;

inline int countPresent(std::span<const XSHOPNPC> npcs) {
    return static_cast<int>(std::ranges::count_if(npcs, &XSHOPNPC::present));
}

// The queue at the door; record k stands at its position k.
struct XWAITNPC {
    int count = 0;
    int limit = 0;
    std::array<XSHOPNPC, 64> npcs;
};

inline base::Record<XWAITNPC> xWaitNpc;

// Copies a character into the first free guest slot and returns that, or kNone.
int makeShopNpc(const XSHOPNPC& model);

// Each sets state and animation; the walking animation also plans a path to `goal`.
void setWorldMapNpcState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal = kNoTile);
void setWaitNpcState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal = kNoTile);
void setStaffState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal = kNoTile);

// Gives the character a new path from the middle of its tile; false, and the old path, when there is no way.
bool planPath(XSHOPNPC& npc, Tile goal, Obstacles obstacles, int expansions = kSearchExpansions);

enum class WalkStep { BetweenTiles, OnTile, Arrived };

// Moves a character one tick along its path.
WalkStep stepAlongPath(XSHOPNPC& npc);
inline bool walkNpc(XSHOPNPC& npc) { return stepAlongPath(npc) == WalkStep::Arrived; }

// One tick of the timer and the animation; true when the animation has wrapped and the time is up.
bool animateNpc(XSHOPNPC& npc);

// The turn that was put off until the end of a walk.
void takeNextFacing(XSHOPNPC& npc);

Tile randomFloorTile();

// The next dance slot after `slot` that holds a dance, of a record of xUserCharacterData; kNone when none does.
int getNextDanceSlot(int record, int slot);
int getNextDanceSlot(const UserCharacter& character, int slot);

// Who a character is.
struct NpcIdentity {
    VisitorKind kind = VisitorKind::Common;
    int characterIndex = 0;  // of a plain character
    int ownerKey = kNone;    // these two of a user's character
    int userCharacterKey = kNone;
};

// A record in its everyday mood that is nowhere yet.
XSHOPNPC newNpc(const NpcIdentity& identity);

// A free tile for a guest who is there already when the club opens.
Tile setRandomPos();

// The club owner's avatar.
void makeUserNpc();

// Peoples the club that was just loaded.
void initMakeNpc();
void reFreshPartyTimePos();
