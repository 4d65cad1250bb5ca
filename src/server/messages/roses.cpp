/*
 * Buys roses and sends them to other players. The number of roses is taken from each accepted
 * reply and not counted here, so neither request queues an expected balance.
 */
#include "server/messages/roses.h"

#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "social/rose.h"

namespace {

struct XNETBUYROSE {
    int pack = 0;
};

struct XNETSENDROSE {
    int receiverKey = 0;
    bool withGiftBox = false;
};

base::Record<XNETBUYROSE> xNetBuyRose;
base::Record<XNETSENDROSE> xNetSendRose;

// Replaces the count with the server's total instead of adding to it. Call it only once the reply
// has passed the refusal check.
void takeRoseCount(const Reply& reply, std::string_view notice) {
    xWorldMap.connecting = false;
    xPlayer.rose = reply["rose"];
    showNotice(notice);
}

}  // namespace

void requestBuyRose(int pack) { addNetEvent(NetEvent::BuyRose, xNetBuyRose, {pack}); }

void buildBuyRose(Request& request) {
    // The item id is made from the pack number: pack 2 buys "rose2".
    request.addOwnKeys().add("priceType", 0).add("order_id", 0).addPurchaseKeys(format("rose%d", xNetBuyRose.pack));
}

void recvBuyRose(const Reply& reply) {
    if (!refused(reply)) takeRoseCount(reply, "장미꽃을 구매하였습니다.");
}

void requestSendRose(int receiverKey, bool withGiftBox) {
    addNetEvent(NetEvent::SendRose, xNetSendRose, {receiverKey, withGiftBox});
}

void buildSendRose(Request& request) {
    const auto& [receiverKey, withGiftBox] = xNetSendRose;
    request.addFriendKeys(receiverKey).add("strNickName", xPlayer.nickname).add("photo0", xPlayer.photos[0]);
    request.add("frienduserKey", receiverKey).add("User_CharacterKey", xPlayer.mainCharacter);
    request.add("member_no", std::to_string(userOf(receiverKey).memberNo)).add("game_id", kGameId);
    // The reverse of the flag: 0 with a gift box, 1 without.
    request.add("pushType", withGiftBox ? 0 : 1);
}

void recvSendRose(const Reply& reply) {
    if (refused(reply)) return;
    takeRoseCount(reply, "장미꽃을 선물로 보냈습니다.");
    // The value is stored with the receiver, whose key comes from the record of the request.
    readUser(xNetSendRose.receiverKey, reply, {"friendly"});
    trackContent("장미꽃선물", kNoDetail, kNoDetail, "장미꽃선물");
    closeRose();
}
