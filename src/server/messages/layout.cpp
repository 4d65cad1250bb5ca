#include "server/messages/layout.h"

#include "club/floor/layout.h"
#include "runtime/popup.h"
#include "server/start_up.h"

namespace {

constexpr int kLargestCoordinate = 10'000;

OwnerRecord xNetGetInterior;

bool isCoordinate(int value) { return value >= 0 && value <= kLargestCoordinate; }

}  // namespace

void requestLayout(int ownerKey) {
    xNetGetInterior = {ownerKey};
    netSend(Protocol::GetInterior);
}

void buildGetInterior(Request& request) { request.addKeys(xNetGetInterior.userKey); }

void recvGetInterior(const Reply& reply) {
    if (reply.result() == 1) showFatal("인테리어정보얻기 실패\n");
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
