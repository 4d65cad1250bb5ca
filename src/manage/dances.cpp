/*
 * Works out which dances the player owns and how many copies of each are still free. The free
 * count combines the stock, the slots being edited in xDancerEdit and the stored slots of the
 * other characters.
 */
#include "manage/dances.h"

#include "manage/dancer_edit.h"

namespace {

// The edited character's stored slots are skipped because the working slots stand in for them, and
// special dances use no copy. With 3 owned, 1 in the working slots and 1 with another character, 1
// is left.
int freeCopies(int characterKey, int dance, DanceSlots UserCharacter::*slots) {
    int copies = rowAt(xInventoryDance, dance) - std::ranges::count(xDancerEdit.slots, dance);
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        const UserCharacter& other = xUserCharacterData[owned.record];
        if (other.key == characterKey || isSpecialDance(other.index, dance)) continue;
        copies -= std::ranges::count(other.*slots, dance);
    }
    return copies;
}

}  // namespace

int getDanceData(Motion animation) {
    return findIndex(xDanceData, [&](const XDANCEDATA& dance) { return dance.animation == animation; });
}

bool isSpecialDance(int characterIndex, int dance) {
    return dance != kNone && contains(characterData(characterIndex).specialDances, dance);
}

int getRemainDanceCount(int characterKey, int dance) { return freeCopies(characterKey, dance, &UserCharacter::dances); }

int getRemainDanceCountInfinite(int characterKey, int dance) {
    return freeCopies(characterKey, dance, &UserCharacter::infiniteDances);
}

DanceIds ownedDances() {
    DanceIds dances;
    for (int dance = 0; dance < countOf(xInventoryDance); ++dance) {
        if (xInventoryDance[dance] > 0) dances.add(dance);
    }
    exchangeSort(dances, [](int a, int b) { return danceData(a).grade > danceData(b).grade; });
    return dances;
}
