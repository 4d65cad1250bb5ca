/*
 * Keeps the music boxes, bars, stages, DJ booth and ticket booth of the club that is shown, and
 * ties staff and guests to them. Small templates find, move and remove an entry by its key, and
 * thin functions for each kind call them. A key stays with its item, while an index can shift when
 * a list shrinks, so refitFacilityUsers must follow a removal to turn the guests' stored keys back
 * into indexes. A guest holds a booth or bar through its slot number in reservedBy until
 * releaseFacilities gives it up.
 */
#include "club/facilities/facilities.h"

#include <cstdio>

#include "club/characters/guest.h"
#include "club/characters/guest_ai.h"
#include "club/characters/stances.h"
#include "club/inventory.h"
#include "runtime/numbers.h"

namespace {

// A facility's lights have long finished switching on when it is first shown.
constexpr int kSettledAnimTicks = 1000;

template <class Facilities>
int indexOfKey(const Facilities& facilities, int key) {
    return findIndex(facilities, [&](const auto& facility) { return facility.key == key; });
}

template <class Facilities>
int keyAt(const Facilities& facilities, Tile tile) {
    const int index = findIndex(facilities, [&](const auto& facility) { return facility.tile == tile; });
    return index == kNone ? kNone : facilities[index].key;
}

// Gathers the keys of all that pass and draws one, so guests spread over what is free: with bars
// 5, 6 and 7 and 6 taken, the draw is between 5 and 7. The key list has the capacity of the
// searched list, so it has room even when all pass.
template <class Facilities, class Predicate>
int randomKey(const Facilities& facilities, Predicate available) {
    List<int, Facilities::capacity()> keys;
    for (const Facility& facility : facilities) {
        if (available(facility)) keys.add(facility.key);
    }
    return keys.empty() ? kNone : randomElement(keys);
}

template <class Facilities>
void removeKey(Facilities& facilities, int key, const char* complaint) {
    const int index = indexOfKey(facilities, key);
    if (index == kNone) std::puts(complaint);
    facilities.remove(index);
}

// The forwarding reference lets a temporary span over the lone DJ booth pass as well as a list. A
// found facility keeps its state, timers and staff; only its code and tile change.
template <class Facilities>
void moveKey(Facilities&& facilities, int key, int code, Tile tile, const char* complaint) {
    auto* facility = elementAt(facilities, indexOfKey(facilities, key));
    if (!facility) {
        std::puts(complaint);
        return;
    }
    facility->code = code;
    facility->tile = tile;
}

Facility newFacility(int code, int key, Tile tile) {
    return {.state = FacilityState::Idle,
            .tile = tile,
            .code = code,
            .key = key,
            .animTicks = kSettledAnimTicks,
            .reservedBy = kNone};
}

bool takesGuest(const Facility& facility) {
    return facility.state == FacilityState::Running && !facility.busy && facility.reservedBy == kNone;
}

// Only the holder can let go. That lets releaseFacilities offer one guest's slot to the booth and
// every bar without freeing those held by others.
void release(Facility& facility, int guestSlot) {
    if (facility.reservedBy != guestSlot) return;
    facility.reservedBy = kNone;
    facility.busy = false;
}

// Keys are the server's, one for each placed item, so the list that holds one need not be known.
int indexOfAnyKey(int key) {
    for (const int index : {getBarKey(key), getStageKey(key), getDjBoothKey(key)}) {
        if (index != kNone) return index;
    }
    return kNone;
}

}  // namespace

void clearFacilities() {
    xBeatBox.boxes.clear();
    xBar.clear();
    xStage.clear();
    xDjBooth = {};
    // A default record has 0 here, which is a guest slot and not kNone, so the booth would look
    // reserved.
    xDjBooth.reservedBy = kNone;
    xDjBooth.staff.userCharacterKey = kNone;
    xTicketBooth = {};
    xTicketBooth.staff.userCharacterKey = kNone;
}

BeatBox* addBeatBox(int code, int key, Tile tile) {
    return xBeatBox.boxes.add(
        {.state = FacilityState::Idle, .tile = tile, .code = code, .key = key, .animTicks = kSettledAnimTicks});
}

void delBeatBox(int key) { removeKey(xBeatBox.boxes, key, "에러에러에러에러에러에러에러(xBeatBox삭제)"); }

void updateBeatBox(int key, int code, Tile tile) {
    moveKey(xBeatBox.boxes, key, code, tile, "에러에러에러에러에러에러에러(xBeatBoxUpdate)");
}

int getBeatBoxPosKey(Tile tile) { return keyAt(xBeatBox.boxes, tile); }

int getBeatBoxKey(int key) { return indexOfKey(xBeatBox.boxes, key); }

void addDjBooth(int code, int key, Tile tile) {
    // Assigns the Facility part alone, so the staff record survives and its character key can be
    // used to hire the same DJ again two lines below. After clearFacilities that key is kNone and
    // the booth starts vacant.
    static_cast<Facility&>(xDjBooth) = newFacility(code, key, tile);
    xDjBooth.staff.eventBox = {};
    initStaffNpc(code, 0, xDjBooth.staff.userCharacterKey);
}

void updateDjBooth(int key, int code, Tile tile) {
    // The span refers to the record itself, so the change lands in xDjBooth and not in a copy.
    moveKey(std::span(&xDjBooth, 1), key, code, tile, "에러에러에러에러에러에러에러(xDjBoothUpdate)");
}

int getDjBoothWaitKey() { return takesGuest(xDjBooth) ? xDjBooth.key : kNone; }

int getDjBoothPosKey(Tile tile) { return xDjBooth.tile == tile ? xDjBooth.key : kNone; }

int getDjBoothKey(int key) { return xDjBooth.key == key ? 0 : kNone; }

StaffedFacility* addBar(int code, int key, Tile tile) {
    StaffedFacility* bar = xBar.add({newFacility(code, key, tile)});
    // The new bar is the last one, hence size() - 1. When the list was full nothing was added, and
    // hiring here would empty the place of the bar that is already last.
    if (bar) initStaffNpc(code, xBar.size() - 1, kNone);
    return bar;
}

void delBar(int key) { removeKey(xBar, key, "에러에러에러에러에러에러에러(Bar삭제)"); }

void updateBar(int key, int code, Tile tile) {
    moveKey(xBar, key, code, tile, "에러에러에러에러에러에러에러(BarUpdate)");
}

int getBarWaitKey() { return randomKey(xBar, takesGuest); }

int getBarPosKey(Tile tile) { return keyAt(xBar, tile); }

int getBarKey(int key) { return indexOfKey(xBar, key); }

Stage* addStage(int code, int key, Tile tile) { return xStage.add({newFacility(code, key, tile)}); }

void delStage(int key) { removeKey(xStage, key, "에러에러에러에러에러에러에러(xStage삭제)"); }

void updateStage(int key, int code, Tile tile) {
    moveKey(xStage, key, code, tile, "에러에러에러에러에러에러에러(xStageUpdate)");
}

int getStageWaitKey() {
    // Running and reservedBy play no part here, unlike at a bar or the DJ booth: an idle stage
    // takes guests too.
    return randomKey(xStage, [](const Facility& stage) { return !stage.busy; });
}

int getStagePosKey(Tile tile) { return keyAt(xStage, tile); }

int getStageKey(int key) { return indexOfKey(xStage, key); }

void hireStaff(XSHOPNPC& staff, NpcType type, int characterKey) {
    const UserCharacter& character = userCharacter(characterKey);
    staff.type = type;
    staff.userCharacterKey = characterKey;
    staff.ownerKey = character.ownerKey;
    staff.face = {.id = character.index, .ownerKey = character.ownerKey};
    staff.timer = 0;
    staff.nextFacing.reset();
    staff.speed = kWalkSpeed;
    staff.partnerState = PartnerState::None;
    setStaffState(staff, NpcState::StaffIdle, Motion::Stand);
}

void initStaffNpc(int code, int index, int characterKey) {
    if (interiorKind(code) == InteriorKind::DjBooth) {
        hireStaff(xDjBooth.staff, NpcType::Dj, characterKey);
    } else if (interiorKind(code) == InteriorKind::Bar && inRange(index, xBar)) {
        hireStaff(xBar[index].staff, NpcType::Bartender, characterKey);
    }
}

void refitFacilityUsers() {
    for (XSHOPNPC& guest : xShopNpc) {
        if (!guest.present() || guest.facilitySlot == kNone) continue;
        // If the bar with key 13 sat at index 2 and now sits at 1, a guest waiting for 13 gets
        // slot 1. Guests without a slot were skipped above, since they use nothing.
        guest.facilitySlot = indexOfAnyKey(guest.facilityWaitKey);
        if (guest.facilitySlot == kNone && inState(guest, {NpcState::WalkingToBar, NpcState::AtBar})) standIdle(guest);
    }
}

void releaseFacilities(const XSHOPNPC& guest) {
    release(xDjBooth, guest.slot);
    for (Facility& bar : xBar) release(bar, guest.slot);
}

void delShopNpcLink(XSHOPNPC& guest) {
    releaseFacilities(guest);
    // Clears the state while reading the old one, so a guest without a partner, or a second call,
    // ends here after the facilities are released.
    if (std::exchange(guest.partnerState, PartnerState::None) == PartnerState::None) return;

    partnerRecord(guest).partnerState = PartnerState::None;
    if (XSHOPNPC* partner = answeringPartner(guest)) setShopNpcStateAi(*partner, NpcState::Standing, Motion::Stand);
}
