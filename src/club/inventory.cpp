#include "club/inventory.h"

namespace {

UserCharacter blankCharacter(int key) {
    return {.key = key,
            .dances = filledArray<int, kDanceSlots>(kNone),
            .pangDances = filledArray<int, kPangDanceSlots>(kNone),
            .infiniteDances = filledArray<int, kDanceSlots>(kNone)};
}

}  // namespace

int getUserCharacterData(int key) {
    return findIndex(xUserCharacterData, [&](const UserCharacter& character) { return character.key == key; });
}

const UserCharacter& userCharacter(int key) {
    static const UserCharacter unknown = blankCharacter(kNone);
    const UserCharacter* character = elementAt(xUserCharacterData, getUserCharacterData(key));
    return character ? *character : unknown;
}

UserCharacter* meetUserCharacter(int key) {
    UserCharacter* known = elementAt(xUserCharacterData, getUserCharacterData(key));
    return known ? known : xUserCharacterData.add(blankCharacter(key));
}

void setUserCharacterDataCode(UserCharacter& character, int index) {
    if (character.index == 0) character.index = index;
}

int getInventoryCharacter(int key) {
    return findIndex(xInventoryCharacter, [&](const InventoryCharacter& owned) { return owned.key == key; });
}
