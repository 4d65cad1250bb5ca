/*
 * Fills the tables of characters, dances and collection books from the server's replies. The
 * character and dance lists replace what was held, while the books only set marks and never clear
 * one. The lists and the special character also serve as steps of start-up and call
 * continueStartUp once their data is in place.
 */
#include "server/messages/characters.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/tables/characters.h"
#include "server/character_reader.h"
#include "server/start_up.h"

namespace {

// Kept until the reply, whose characters are filed under this owner.
base::Record<OwnerRecord> xNetGetCharacter;

// Serves both books, which differ in the list's name, the index key and the table. An index that
// has no row in the table is skipped.
void markCollected(const Reply& reply, std::string_view book, std::string_view indexKey, auto& table) {
    if (reply.result() == 1) showFatal(format("출석(%d)실패\n", reply.result()));
    if (!reply.ok()) return;
    for (const Reply& element : reply.list(book)) {
        if (auto* row = element.pick(indexKey, table)) row->collected = true;
    }
}

}  // namespace

void requestCharacters(int ownerKey) {
    xNetGetCharacter = {ownerKey};
    netSend(Protocol::GetCharacter);
}

void buildGetCharacter(Request& request) { request.addKeys(xNetGetCharacter.userKey); }

void recvGetCharacter(const Reply& reply) {
    // During start-up any refusal is fatal. Afterwards only RESULT 1 is, and other refusals leave
    // the inventory as it was, because it is cleared further down.
    const bool stopsStartUp = !reply.ok() && isStartingUp();
    if (reply.result() == 1 || stopsStartUp) showFatal(format("캐릭터정보(%d)실패\n", reply.result()));
    if (!reply.ok()) return;

    xInventoryCharacter.clear();
    for (const Reply& element : reply.list("Character")) {
        UserCharacter* character = readCharacter(element["Character_Key"], xNetGetCharacter.userKey, element);
        // An element that yields no character is left out, and the rest of the list is still read.
        if (!character) continue;
        character->dances = readDances(element);
        character->pangDances = readPangDances(element);
        xInventoryCharacter.add({character->key, getUserCharacterData(character->key)});
    }
    continueStartUp();
}

void recvDanceList(const Reply& reply) {
    if (startUpRefused(reply)) return;
    // Emptied first, so that a dance missing from the list counts as not owned. The amounts are
    // stored and not added up, so reading the same list twice gives the same result.
    xInventoryDance = {};
    for (const Reply& element : reply.list("DanceList")) {
        if (int* copies = element.pick("DanceIndex", xInventoryDance)) *copies = element.count("amount");
    }
    continueStartUp();
}

void requestCollections() {
    addNetEvent(NetEvent::CharacterCollection);
    addNetEvent(NetEvent::DanceCollection);
}

void recvCharacterCollection(const Reply& reply) {
    markCollected(reply, "CharacterBook", "Character_Index", xCharacterData);
}

void recvDanceCollection(const Reply& reply) { markCollected(reply, "DanceBook", "DanceIndex", xDanceData); }

void recvSpecialCharacter(const Reply& reply) {
    if (reply.result() == 1 || (!reply.ok() && isStartingUp())) showRecvFailure(reply);
    if (!reply.ok()) return;

    // Both keys are set before the character is read, as it is filed under them. They stay set
    // even if no character results, and start-up goes on in that case too.
    xWorldMap.operatorKey = reply["NikitaKey"];
    xWorldMap.operatorCharacterKey = reply["Character_Key"];
    if (UserCharacter* character = readCharacter(xWorldMap.operatorCharacterKey, xWorldMap.operatorKey, reply)) {
        character->pangDances = readPangDances(reply);
    }
    continueStartUp();
}
