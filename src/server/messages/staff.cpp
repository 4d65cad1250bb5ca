/*
 * Carries changes of stage dancers, bartenders, the ticket seller and the DJ to the server, and
 * reads the list of stage dancers back. A request function passes its values to addNetEvent along
 * with a record of this file, and the build function writes the message from that record. The
 * reply to a stage change reads the same record again, to learn which stage it was about and
 * whether the dancer was new. The stage list goes out directly through netSend, and during
 * start-up its failure is fatal.
 */
#include "server/messages/staff.h"

#include "club/facilities/facilities.h"
#include "club/floor/layout.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/popup.h"
#include "server/start_up.h"

namespace {

struct StaffRecord {
    int facilityKey = 0;
    int characterKey = 0;
};

base::Record<StaffRecord> xNetSetStaff;
base::Record<StaffRecord> xNetDjChange;
base::Record<OwnerRecord> xNetGetStageList;

struct XNETSETSTAGE {
    int facilityKey = 0;
    StageDancer dancer;
    int characterIndex = 0;
    bool added = false;
};

struct XNETDELSTAGE {
    int placementKey = 0;
};

base::Record<XNETSETSTAGE> xNetSetStage;
base::Record<XNETDELSTAGE> xNetDelStage;

// A stage or character that the client cannot find costs a notice and this one dancer; the loop in
// recvGetStageList goes on with the next.
void readDancer(const Reply& element) {
    Stage* stage = elementAt(xStage, getStageKey(element["Interior_Key"]));
    if (!stage) return showNotice(format("(스테이지검색 실패 확인필요 : %d)", toInt(xNet.protocol)));
    if (getUserCharacterData(element["Character_Key"]) == kNone) {
        return showNotice(format("(캐릭터 실패 확인필요 : %d)", toInt(xNet.protocol)));
    }
    // The offset counts tiles from the stage's own tile, so it can be negative: a dancer at x 7 on
    // a stage at x 9 has -2. requestSetStage takes the same difference on the way out.
    placeStageDancer(*stage, {.placementKey = element["stageKey"],
                              .characterKey = element["Character_Key"],
                              .offset = {element.within("x", -kLargestFloor, kLargestFloor),
                                         element.within("y", -kLargestFloor, kLargestFloor)},
                              .facing = element.oneOf("direction", Facing::DownLeft, Facing::UpLeft)});
}

}  // namespace

void requestStageList(int ownerKey) {
    xNetGetStageList = {ownerKey};
    netSend(Protocol::GetStageList);
}

void buildGetStageList(Request& request) { request.addKeys(xNetGetStageList.userKey); }

void recvGetStageList(const Reply& reply) {
    const std::string failure = format("(스테이지정보 실패 : %d)", toInt(xNet.protocol));
    if (!reply.ok() && isStartingUp()) return showFatal(failure);  // the title would wait behind a notice
    if (reply.result() == 1) showNotice(failure);
    if (!reply.ok()) return;

    // Every stage is emptied first, so dancers that the new list lacks disappear. A failed reply
    // has returned by now and leaves the dancers as they were.
    for (Stage& stage : xStage) stage.dancers.clear();
    for (const Reply& element : reply.list("StageCharacterList")) readDancer(element);
    continueStartUp();
}

void requestSetStaff(int facilityKey, int characterKey) {
    addNetEvent(NetEvent::SetStaff, xNetSetStaff, {facilityKey, characterKey});
}

void buildSetStaff(Request& request) {
    request.addOwnKeys().add("Interior_Key", xNetSetStaff.facilityKey).add("Character_Key", xNetSetStaff.characterKey);
}

void recvSetStaff(const Reply& reply) {
    if (reply.result() == 1) showFatal(format("Recv(%d)스태프지정실패\n", reply.result()));
}

void requestDjChange(int boothKey, int characterKey) {
    addNetEvent(NetEvent::DjChange, xNetDjChange, {boothKey, characterKey});
}

void buildDjChange(Request& request) {
    const auto& [boothKey, characterKey] = xNetDjChange;
    request.addOwnKeys().add("Interior_Key", boothKey);
    request.add("Character_Index", userCharacter(characterKey).index).add("Character_Key", characterKey);
}

void requestSetStage(const Stage& stage, const XSHOPNPC& dancer, bool added) {
    const StageDancer place{dancer.stagePlacementKey, dancer.userCharacterKey, dancer.tile - stage.tile, dancer.facing};
    addNetEvent(NetEvent::SetStage, xNetSetStage, {stage.key, place, dancer.face.id, added});
    xWorldMap.connecting = true;
}

void buildSetStage(Request& request) {
    const StageDancer& dancer = xNetSetStage.dancer;
    request.addOwnKeys().add("Interior_Key", xNetSetStage.facilityKey).add("Character_Key", dancer.characterKey);
    request.add("x", dancer.offset.x).add("y", dancer.offset.y).add("direction", dancer.facing);
    request.add("type", xNetSetStage.added ? 0 : 1).add("stageKey", dancer.placementKey);
    request.add("Character_Index", xNetSetStage.characterIndex);
}

void recvSetStage(const Reply& reply) {
    // Cleared before the result is looked at, so a failed reply does not keep input held.
    xWorldMap.connecting = false;
    if (reply.result() == 1) showFatal(format("(%d)실패\n", reply.result()));
    Stage* stage = elementAt(xStage, getStageKey(xNetSetStage.facilityKey));
    // Only an added dancer needs the server's key; a moved one has it already. The last dancer of
    // the stage is taken for the new one, which holds if it was appended before the reply and none
    // has followed it.
    if (!reply.ok() || !xNetSetStage.added || !stage || stage->dancers.empty()) return;
    stage->dancers.back().stagePlacementKey = reply["stageKey"];
    stage->dancers.back().ownerKey = xPlayer.userKey;
}

void requestDelStage(int placementKey) { addNetEvent(NetEvent::DelStage, xNetDelStage, {placementKey}); }

void buildDelStage(Request& request) { request.addOwnKeys().add("stageKey", xNetDelStage.placementKey); }
