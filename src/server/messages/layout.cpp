#include "server/messages/layout.h"

#include "club/floor/layout.h"
#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "server/start_up.h"

namespace {

constexpr int kLargestCoordinate = 10'000;

// By kind, for the platform's item id.
constexpr std::array<const char*, kInteriorKindCount> kItemWords{
    "musicbox", "Djbooth", "bar",  "stage", "table", "chair",  "door",    "tile",
    "deco",     "wall",    "deco", "rug",   "top",   "exdeco", "TCbooth", "exdeco"};

struct XNETSETINTERIOR {
    PlaceAction action = PlaceAction::Buy;
    Placed item;
    Tile tile;
    int fame = 0;

    bool awaited() const {
        const Layer layer = setInteriorData(item.code).layer;
        if (action == PlaceAction::Move) return isOnFloor(layer) || isSurface(layer);
        return action != PlaceAction::Store;
    }
};

base::Record<OwnerRecord> xNetGetInterior;
base::Record<XNETSETINTERIOR> xNetSetInterior;

// One change may take several requests, and an item cannot be touched again before it has its key.
base::Record<int> awaitedReplies = 0;

Tile placeOnWire(const XNETSETINTERIOR& change) {
    const bool nowhere = change.action == PlaceAction::Store && !isOnFloor(setInteriorData(change.item.code).layer);
    return nowhere ? Tile{} : layoutPlaceOf(change.item.code, change.tile);
}

bool isCoordinate(int value) { return value >= 0 && value <= kLargestCoordinate; }

}  // namespace

void requestLayout(int ownerKey) {
    xNetGetInterior = {ownerKey};
    netSend(Protocol::GetInterior);
}

void buildGetInterior(Request& request) { request.addKeys(xNetGetInterior.userKey); }

void recvGetInterior(const Reply& reply) {
    if (reply.result() == 1 || (!reply.ok() && isStartingUp())) showFatal("인테리어정보얻기 실패\n");
    if (!reply.ok()) return;

    clearLayout();
    for (const Reply& element : reply.list("Interior")) {
        if (!isCoordinate(element["x"]) || !isCoordinate(element["y"])) continue;
        placeLayoutItem({.code = element["Item_Index"],
                         .key = element["Interior_Key"],
                         .place = {element["x"], element["y"]},
                         .state = element["STATE"],
                         .product = element["Sales_Index"],
                         .seconds = element["Complete_Time"],
                         .staffKey = element["Character_Key"]});
    }
    continueStartUp();
}

void requestSetInterior(PlaceAction action, Placed item, Tile tile, const ExpectedBalances& expected) {
    const XNETSETINTERIOR change{action, item, tile, xPlayer.fame};
    addNetEvent(NetEvent::SetInterior, xNetSetInterior, change, expected);
    if (!change.awaited()) return;
    ++awaitedReplies;
    xWorldMap.connecting = true;
}

void requestStoreInterior(Placed item, const ExpectedBalances& expected) {
    requestSetInterior(PlaceAction::Store, item, {}, expected);
}

void buildSetInterior(Request& request) {
    const auto& [code, key] = xNetSetInterior.item;
    const Tile place = placeOnWire(xNetSetInterior);
    request.addOwnKeys().add("item_Index", code).add("ACTION", xNetSetInterior.action).add("Interior_Key", key);
    request.add("famous2", xNetSetInterior.fame).add("x", place.x).add("y", place.y);
    request.addPurchaseKeys(
        format("item_interior_%s_%d", kItemWords[toInt(interiorKind(code))], withoutRotation(code)));
}

void recvSetInterior(const Reply& reply) {
    if (refused(reply) || !checkBalances(reply, {Balance::Gold, Balance::Pop})) return;
    if (xNetSetInterior.awaited()) xWorldMap.connecting = --awaitedReplies > 0;

    const auto& [code, key] = xNetSetInterior.item;
    switch (xNetSetInterior.action) {
        case PlaceAction::Buy:
            trackAsset("인테리어 획득", interiorData(code).name, interiorGroupName(interiorKind(code)),
                       "인테리어 획득");
            [[fallthrough]];
        case PlaceAction::FromStorage: return confirmNewItem(code, reply["Interior_Key"], xNetSetInterior.tile);
        case PlaceAction::Move: return confirmMovedItem(code, key, xNetSetInterior.tile);
        case PlaceAction::Store: return confirmStoredItem(code, key);
    }
}
