/*
 * Lists the gifts waiting for the player and books the contents of the one that is opened. A list
 * reply rebuilds xMail.gifts and decides whether the player is told of something new. Accepting
 * works on xMail.openedGift, which has to be set before the request is built and stay the same
 * until the reply, because the reply uses it to find the list entry and to tell a dance ticket
 * from a character ticket. The reward then goes by its type to a balance, the inventory, a gain
 * function or the shop's reveal.
 */
#include "server/messages/gifts.h"

#include "club/floor/item.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/draws.h"
#include "manage/interior_shop.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/gifts.h"
#include "runtime/tables/songs.h"
#include "social/guest_book.h"

namespace {

void readGift(const Reply& element) {
    // The sender is entered in the directory even if the gift itself is dropped below.
    readUser(element["SenduserKey"], element, {"strNickName", "photo0"});
    const RewardKind kind{element["PresentType"]};
    // A set "timeLimit" flag means that the gift does not expire; otherwise "Time" is what is
    // left. A gift with -5 seconds is dropped, and one with 0 is still listed.
    const int secondsLeft = element.flag("timeLimit") ? kNeverExpires : element["Time"];
    if (secondsLeft < 0) return;
    xMail.gifts.add({.key = element["PresentKey"],
                     .sendType = element["SendType"],
                     .senderKey = element["SenduserKey"],
                     .box = kind == RewardKind::UnboxedPop ? kNone : element["giftboxType"],
                     .reward = {kind, element["Value"]},
                     .secondsLeft = secondsLeft,
                     .text = element.text("Content")});
}

// The server has stored it already, so it is not told.
void receiveItem(int code) {
    if (!isInteriorCode(code)) return;
    // A reference into the inventory by kind and index, so the sum below changes the stored count.
    // Saturation keeps a full count from wrapping round.
    int& copies = xInventoryInterior[toInt(interiorKind(code))][interiorIndex(code)];
    copies = saturatedSum(copies, 1);
    trackAsset("인테리어 획득", interiorData(code).name, interiorGroupName(interiorKind(code)), "인테리어 획득");
}

bool receiveCharacter(int key, int character) {
    // An index outside the table gains nothing, and the false result keeps receiveDraw from
    // revealing it.
    if (!inRange(character, xCharacterData)) return false;
    gainCharacter(key, character);
    trackCharacterGain(character, "선물함");
    return true;
}

bool receiveDance(int dance) {
    if (!inRange(dance, xDanceData)) return false;
    gainDance(dance);
    trackDanceGain(dance, "선물함");
    return true;
}

void receiveSong(int key, int index) {
    // An unknown index gives null, and the song is passed over without a notice.
    XSOUNDDATA* song = elementAt(xSoundData, index);
    if (!song) return;
    song->owned = true;
    song->musicKey = key;
}

// What a ticket has drawn is shown by the shop's reveal, in place of the gift's own notice.
void receiveDraw(int key, int drawn) {
    // This runs after startGiftOpening, so the list is the state that remains when the shop opens
    // over it.
    xMail.giftState = GiftState::List;
    // The ticket's own value tells which kind of draw it was; the value in the reply is already
    // the index that was drawn.
    const bool dance = xMail.openedGift.reward.value >= kFirstDanceGacha;
    if (!(dance ? receiveDance(drawn) : receiveCharacter(key, drawn))) return;
    openInteriorShop(Screen::Mail, ShopTab::Draws, 0, Screen::CashShop);
    freeLoadImg(Screen::InteriorShop, true);
    xCashShop = dance ? CashShop::Dance : CashShop::Character;
    dance ? revealDance(drawn) : revealCharacter(drawn);
}

// For a currency, "Value" is the new balance, as the server keeps it.
void receiveContents(const Reply& reply) {
    // The meaning depends on the type: a balance, an interior code, or an index into a table. With
    // 500 gold and a gift of 100, the value is 600 and is assigned, not added.
    const int value = reply["Value"];
    switch (RewardKind{reply["Type"]}) {
        case RewardKind::Gold: xPlayer.gold = value; break;
        case RewardKind::Pop:
        case RewardKind::UnboxedPop: xPlayer.pop = value; break;
        case RewardKind::Hearts: xPlayer.heart = value; break;
        case RewardKind::Notes: xPlayer.beat = value; break;
        case RewardKind::Exp: xPlayer.exp = value; break;
        case RewardKind::Roses: xPlayer.rose = value; break;
        case RewardKind::Interior: receiveItem(value); break;
        // The result matters to a ticket's reveal alone, so it is ignored here.
        case RewardKind::Character: receiveCharacter(reply["key"], value); break;
        case RewardKind::Dance: receiveDance(value); break;
        case RewardKind::Song: receiveSong(reply["key"], value); break;
        case RewardKind::GiftBox: showNotice("직접 선물상자가 넘어올경우가 없음\n"); break;
        case RewardKind::DrawTicket: receiveDraw(reply["key"], value); break;
        default: break;
    }
}

void showGiftRefusal(const Reply& reply) {
    const int result = reply.result();
    if (result == 2) return showFatal(format("없는 선물데이터(%d)실패\n", result));
    if (result == 3) return showFatal(format("잘못된 선물타입(%d)실패\n", result));
    // Every refusal ends the game, one without words of its own with those of the first.
    showFatal(format("Recv(%d)실패\n", result));
}

}  // namespace

// The first page holds them all.
void buildGetGiftList(Request& request) { request.addOwnKeys().add("page", 0).add("LastPresenKey", 0); }

void recvGetGiftList(const Reply& reply) {
    xWorldMap.connecting = false;
    failOnRecvError(reply);
    if (!reply.ok()) return;

    xMail.gifts.clear();
    for (const Reply& element : reply.list("PresentList")) readGift(element);
    // With no gifts there is no first key to read below, and the saved key stays.
    if (xMail.gifts.empty()) return;

    // The first entry is taken as the newest, so the server's order has to be kept when the list
    // is read.
    const int newest = xMail.gifts[0].key;
    // On the mail screen the player sees the gifts, so the key is saved as known. Elsewhere, with
    // 40 saved and 42 newest, the new-gift mark is raised and 40 stays saved.
    if (onScreen(Screen::Mail)) {
        xSaveGame.lastGiftKey = newest;
        gameSave(SaveSlot::Game);
    } else if (newest != xSaveGame.lastGiftKey) {
        xMail.newGift = true;
    }
}

void buildAcceptGift(Request& request) { request.addOwnKeys().add("PresentKey", xMail.openedGift.key).addMemberKeys(); }

void recvAcceptGift(const Reply& reply) {
    xWorldMap.connecting = false;
    if (!reply.ok()) {
        xMail.giftState = GiftState::List;
        return showGiftRefusal(reply);
    }
    for (MailGift& gift : xMail.gifts) {
        // The entry loses its key but keeps its place, so the other gifts do not move in the list.
        if (gift.key == xMail.openedGift.key) gift.key = kNone;
    }
    // The opening has to start first, since receiveContents may replace its state when the gift is
    // a draw ticket.
    startGiftOpening();
    receiveContents(reply);
}
