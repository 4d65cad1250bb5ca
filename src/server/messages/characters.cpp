#include "server/messages/characters.h"

#include "club/world_map.h"
#include "runtime/popup.h"
#include "server/character_reader.h"
#include "server/start_up.h"

namespace {

OwnerRecord xNetGetCharacter;

}  // namespace

void requestCharacters(int ownerKey) {
    xNetGetCharacter = {ownerKey};
    netSend(Protocol::GetCharacter);
}

void buildGetCharacter(Request& request) { request.addKeys(xNetGetCharacter.userKey); }

void recvGetCharacter(const Reply& reply) {
    if (reply.result() == 1) showFatal(format("캐릭터정보(%d)실패\n", reply.result()));
    if (!reply.ok()) return;

    xInventoryCharacter.clear();
    for (const Reply& element : reply.list("Character")) {
        UserCharacter* character = readCharacter(element["Character_Key"], xNetGetCharacter.userKey, element);
        if (!character) continue;
        character->dances = readDances(element);
        character->pangDances = readPangDances(element);
        xInventoryCharacter.add({character->key, getUserCharacterData(character->key)});
    }
    continueStartUp();
}

void recvDanceList(const Reply& reply) {
    if (refusedWithNotice(reply)) return;
    xInventoryDance = {};
    for (const Reply& element : reply.list("DanceList")) {
        if (int* copies = element.pick("DanceIndex", xInventoryDance)) *copies = element.count("amount");
    }
    continueStartUp();
}

void recvSpecialCharacter(const Reply& reply) {
    if (reply.result() == 1) showRecvFailure(reply);
    if (!reply.ok()) return;

    xWorldMap.operatorKey = reply["NikitaKey"];
    xWorldMap.operatorCharacterKey = reply["Character_Key"];
    if (UserCharacter* character = readCharacter(xWorldMap.operatorCharacterKey, xWorldMap.operatorKey, reply)) {
        character->pangDances = readPangDances(reply);
    }
    continueStartUp();
}

void requestCollections() {
    addNetEvent(NetEvent::CharacterCollection);
    addNetEvent(NetEvent::DanceCollection);
}
