#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "server/player.h"

namespace {

// Character keys, the main character's first. The facilities' own records are those of whichever club is shown.
// Everybody is kept, however many bars and stages there are: one left out could be sold away from work.
constexpr int kMostStaff = 3 + decltype(xBar)::capacity() + decltype(xStage)::capacity() * kMostDancers;
base::Record<List<int, kMostStaff>> xWorking;

}  // namespace

void prcWorking() {
    if (!inOwnClub() || onScreen(Screen::SubLoading)) return;
    xWorking.clear();
    xWorking.add(xPlayer.mainCharacter);
    forEachStaff([](const XSHOPNPC& staff) { xWorking.add(staff.userCharacterKey); });
}

void updateWorkingMainCharacter() {
    if (!xWorking.empty()) xWorking[0] = xPlayer.mainCharacter;
}

bool isWorking(int characterKey) { return contains(xWorking, characterKey); }
