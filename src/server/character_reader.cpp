/*
 * Turns the character and dance fields of a server reply into club records, checking each index
 * against its table first, so that later lookups in xCharacterData or xDanceData meet a valid row
 * or kNone.
 */
#include "server/character_reader.h"

#include "runtime/tables/characters.h"
#include "server/reply.h"

namespace {

// An index outside the table empties its own slot and leaves the others in place.
template <std::size_t Count>
std::array<int, Count> readDanceSlots(const Reply& reply, std::string_view prefix) {
    std::array<int, Count> dances = reply.numbered<Count>(prefix);
    for (int& dance : dances) {
        if (!inRange(dance, xDanceData)) dance = kNone;
    }
    return dances;
}

}  // namespace

UserCharacter* readCharacter(int key, int ownerKey, const Reply& reply) {
    UserCharacter* character = meetUserCharacter(key);
    if (!character) return nullptr;
    character->ownerKey = ownerKey;
    setUserCharacterDataCode(*character, readCharacterIndex(reply));
    return character;
}

int readCharacterIndex(const Reply& reply) {
    const int index = reply["Character_Index"];
    return inRange(index, xCharacterData) ? index : 0;
}

DanceSlots readDances(const Reply& reply) { return readDanceSlots<kDanceSlots>(reply, "Dance"); }

PangDanceSlots readPangDances(const Reply& reply) { return readDanceSlots<kPangDanceSlots>(reply, "DancePang"); }
