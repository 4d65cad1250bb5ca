#pragma once

#include "club/characters/npc.h"
#include "club/effects/note_icons.h"
#include "club/event_box.h"

enum class FacilityState { Absent = 0, Idle = 1, Running = 2 };

struct BeatBox {
    FacilityState state = FacilityState::Absent;
    Tile tile;
    int code = 0;
    int key = 0;
    int product = 0;  // the recipe
    int secondsLeft = 0;
    XEVENTBOX eventBox;
    int effectTicks = 0;
    std::array<XEFF, 16> effects{};
    int animTicks = 0;
};

// The DJ booth, a bar or a stage.
struct Facility {
    FacilityState state = FacilityState::Absent;
    Tile tile;
    int code = 0;
    int key = 0;
    int animTicks = 0;
    int reservedBy = 0;  // the guest on the way to it, or kNone
    bool busy = false;
    int product = 0;      // a bar's drink
    int secondsLeft = 0;  // for a stage: until the tips are full
    int elapsed = 0;      // seconds
    XEVENTBOX eventBox;
};

struct StaffedFacility : Facility {
    XSHOPNPC staff;

    bool staffed() const { return staff.userCharacterKey != kNone; }
};

constexpr int kMostDancers = 32;  // on one stage

struct Stage : Facility {
    List<XSHOPNPC, kMostDancers> dancers;
    int tipRate = 0;
    int tips = 0;
};

struct XBEATBOX {
    List<BeatBox, 64> boxes;
    int storage = 0;  // the notes that all boxes together can hold
};

// It has no tile: it stands at the door.
struct XTICKETBOOTH {
    int code = 0;  // 0 when there is none
    int key = 0;
    XEVENTBOX eventBox;
    XSHOPNPC staff;   // its bubble is that of the takings
    int elapsed = 0;  // seconds
    int secondsUntilFull = 0;
    float rate = 0;
    float takings = 0;

    bool staffed() const { return staff.userCharacterKey != kNone; }
};

inline base::Record<XBEATBOX> xBeatBox;
inline base::Record<StaffedFacility> xDjBooth;
inline base::Record<List<StaffedFacility, 64>> xBar;
inline base::Record<List<Stage, 64>> xStage;
inline base::Record<XTICKETBOOTH> xTicketBooth;

// Everybody who works in the club that is shown.
template <class Visit>
void forEachStaff(Visit visit) {
    if (xTicketBooth.staffed()) visit(xTicketBooth.staff);
    if (xDjBooth.staffed()) visit(xDjBooth.staff);
    for (StaffedFacility& bar : xBar) {
        if (bar.staffed()) visit(bar.staff);
    }
    for (Stage& stage : xStage) {
        for (XSHOPNPC& dancer : stage.dancers) visit(dancer);
    }
}

// Leaves the club without facilities and staff, ready for a layout.
void clearFacilities();

// For each kind: get...PosKey gives the key of the one anchored on a tile, get...Key the index for a key, and
// get...WaitKey the key of one that a guest may go to; all give kNone when there is none. add... gives null when full.

BeatBox* addBeatBox(int code, int key, Tile tile);
void delBeatBox(int key);
void updateBeatBox(int key, int code, Tile tile);
int getBeatBoxPosKey(Tile tile);
int getBeatBoxKey(int key);

void addDjBooth(int code, int key, Tile tile);
void updateDjBooth(int key, int code, Tile tile);
int getDjBoothWaitKey();
int getDjBoothPosKey(Tile tile);
int getDjBoothKey(int key);

StaffedFacility* addBar(int code, int key, Tile tile);
void delBar(int key);
void updateBar(int key, int code, Tile tile);
int getBarWaitKey();
int getBarPosKey(Tile tile);
int getBarKey(int key);

Stage* addStage(int code, int key, Tile tile);
void delStage(int key);
void updateStage(int key, int code, Tile tile);
int getStageWaitKey();
int getStagePosKey(Tile tile);
int getStageKey(int key);

// Makes `staff` that owned character, standing idle; kNone leaves the place vacant.
void hireStaff(XSHOPNPC& staff, NpcType type, int characterKey);

// Sets up the DJ, or the bartender of the bar with that index.
void initStaffNpc(int code, int index, int characterKey);

// After a facility has gone from its list, the guests who use one by its index find theirs again by its key. Those
// whose bar has gone stop waiting at it.
void refitFacilityUsers();

// Releases a guest's hold on the DJ booth or a bar.
void releaseFacilities(const XSHOPNPC& guest);

// The same, and parts the guest from a partner.
void delShopNpcLink(XSHOPNPC& guest);

// Who works in the player's own club; remembered while another one is shown.
void prcWorking();
bool isWorking(int characterKey);

// The main character can also be changed away from home.
void updateWorkingMainCharacter();

// Schedules the local notifications for what will be finished.
void prcPush();
