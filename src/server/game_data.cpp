/*
 * Unpacks the reply that describes a club into the global records used by the rest of the game.
 * readGameData fills the owner's entry first, because the player's record and the visit fields are
 * copied from it. In the player's own club, readPlayer, readPurchases and readProgress then run in
 * that order, and readClub comes last for any club.
 */
#include "server/game_data.h"

#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "minigames/infinite.h"
#include "progress/daily_bonus.h"
#include "progress/deals.h"
#include "progress/levels.h"
#include "progress/options.h"
#include "runtime/tables.h"
#include "server/reply.h"
#include "server/users.h"
#include "social/party.h"

namespace {

constexpr int kSkinCount = 6;
// Keeps kSmallestFloor plus the extensions from going past kLargestFloor.
constexpr int kMostExtensions = kLargestFloor - kSmallestFloor;

const XUSERDATA& readOwner(int ownerKey, const Reply& reply) {
    XUSERDATA& owner = readUser(
        ownerKey, reply,
        {"sex", "age", "exp", "lv", "style", "strNickName", "famous2", "mainCharacter", "strTalk", "sexy", "cute",
         "manner", "visitCount", "visitCountAll", "followCount", "member_no", "nickname_no", "loginTime"});
    owner.photos = reply.numbered<kPhotoCount>("photo");
    // The first element must itself be a valid index into this array; otherwise it becomes kNone.
    if (!inRange(owner.photos[0], owner.photos)) owner.photos[0] = kNone;
    return owner;
}

void readPlayer(const XUSERDATA& self, const Reply& reply) {
    xPlayer.nickname = self.strNickName;
    xPlayer.sex = self.sex;
    xPlayer.age = self.age;
    xPlayer.style = self.style;
    xPlayer.photos = self.photos;
    xPlayer.mainCharacter = self.mainCharacter;
    xPlayer.lv = self.lv;
    xPlayer.exp = self.exp;
    xPlayer.fame = self.famous2;
    readBalances(reply);

    xPlayer.requestSong = reply["requestSong"];
    xPlayer.socialPop = reply["social_Pop"];
    xPlayer.socialHelp = reply["social_Count"];
    xPlayer.socialHeart = reply["social_Heart"];
    xPlayer.todaySocialPop = reply["todaySocial_Pop"];
    xOption.nightPush = reply.flag("pushState");
}

void readPurchases(const Reply& reply) {
    xInteriorShop.freeDrawSeconds = {reply["ConeDay"], reply["CthreeDay"], reply["DoneDay"], reply["DthreeDay"]};
    // The reply says that the payment was made, the record that the offer still stands, hence the
    // negation.
    xWorldMap.firstPurchaseOffered = !reply.flag("firstPayment");
    xPrePay.rewardReady = !reply.flag("paymentState");
    xPrePay.daysLeft = reply["paymentday"];
    xPrePay.orderId = reply.text("paymentOrderId");

    // The reply's list sets only the packages it names, so the others have to be cleared first.
    for (XPACKAGEDATA& package : xPackageData) package.purchases = 0;
    for (const Reply& bought : reply.list("Package")) setPackagePurchases(bought["eventNum"], bought["amount"]);
}

// Once today's reward is taken, the server's count of days includes today.
template <class Attendance>
void readAttendance(Attendance& attendance, const Reply& reply, std::string_view takenKey, std::string_view daysKey) {
    attendance.pending = !reply.flag(takenKey);
    // A count of 5 gives day 5 while the reward is pending and day 4 once it is taken. A count of
    // 0 stays 0 instead of falling to -1.
    attendance.day = std::max(reply.count(daysKey) - (attendance.pending ? 0 : 1), 0);
}

void readProgress(const Reply& reply) {
    // Needs the level that readPlayer has just stored. Levels reached before this reply thus count
    // as celebrated.
    xLvUp.celebrated = xPlayer.lv;
    xFameUp.celebrated = reply["famousLv"];
    xEventLvUp.claimable = reply["LvIdx"];
    readAttendance(xTodayBonus, reply, "checkReward", "checkDate");
    readAttendance(xEventTodayBonus, reply, "daystate", "day");
    xDanceBattleMission.reachedFloor = reply["BattleMission"];

    xPartyTime.partyKey = reply["PartyKey"];
    // The reply's names count from 1: index 0 reads ConceptNum1 and ConceptReward1.
    for (int i = 0; i < countOf(xPartyTime.clearedLevels); ++i) {
        xPartyTime.clearedLevels[i] = reply.count(format("ConceptNum%d", i + 1));
        xPartyTime.rewardPending[i] = reply.flag(format("ConceptReward%d", i + 1));
    }
}

Fill readFill(const Reply& reply, const std::string& key) {
    return {.code = reply[key], .size = kSmallestFloor + reply.within(key + "Enlarged", 0, kMostExtensions)};
}

void readClub(const Reply& reply) {
    // Each decimal digit stands for one skin, the lowest digit for skin 0: 101 marks skins 0 and 2
    // as owned and the rest as not owned.
    int digits = reply["worldMapOpen"];
    for (int skin = 0; skin < kSkinCount; ++skin, digits /= 10) xSkinData.rows[skin].owned = digits % 10 != 0;
    xWorldMap.skin = reply.within("worldMapSelect", 0, kSkinCount - 1);

    // Passes the number of extensions, whereas readFill adds kSmallestFloor to its own.
    setFloorSize(reply.within("Enlarged", 0, kMostExtensions));
    xMap.floorFill = readFill(reply, "allTile");
    xMap.innerWallFill = readFill(reply, "allWallPaper");
    xMap.outerWallFill = readFill(reply, "allOuterWall");
}

}  // namespace

void readGameData(int ownerKey, const Reply& reply) {
    const XUSERDATA& owner = readOwner(ownerKey, reply);
    if (inOwnClub()) {
        readPlayer(owner, reply);
        readPurchases(reply);
        readProgress(reply);
    }
    if (xWorldMap.visiting) {
        xWorldMap.ownerCharacterKey = owner.mainCharacter;
        // Stored apart from xPartyTime.partyKey, which readProgress fills in the player's own
        // club.
        xWorldMap.ownerPartyKey = reply["PartyKey"];
    }
    readClub(reply);
}

// Replaces the balances with the reply's figures and adds nothing to the old ones.
void readBalances(const Reply& reply) {
    xPlayer.gold = reply["gold"];
    xPlayer.pop = reply["total_balance"];
    xPlayer.heart = reply["heart"];
    xPlayer.beat = reply["beat"];
}
