/*
 * Reports attendance, level-ups and fame-ups, and handles the replies. Level and fame requests are
 * queued with a copy of the player's values at that moment, which the builders send. Level-up
 * rewards are credited before the request, so the reply serves to check the balances and not to
 * pay them.
 */
#include "server/messages/bonuses.h"

#include "club/inventory.h"
#include "progress/asset_report.h"
#include "progress/levels.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/tables/events.h"
#include "server/messages/deals.h"

namespace {

struct XNETLVUP {
    int level = 0;
    int character = 0;  // the main character's row
    int fame = 0;
    DanceSlots dances{};
};

struct XNETFAMEUP {
    int grade = 0;
};

base::Record<XNETLVUP> xNetLvUp;
base::Record<XNETFAMEUP> xNetFameUp;

constexpr int kLevelRewards = 3;

}  // namespace

// A bonus that was already paid only gives a notice. The assets are reported for an accepted reply
// alone.
void recvTodayBonus(const Reply& reply) {
    constexpr int kAlreadyPaid = 2;
    if (reply.result() == 1) showFatal(format("출석(%d)실패\n", reply.result()));
    if (reply.result() == kAlreadyPaid) showNotice(format("이미 지급되었습니다(%d)실패\n", reply.result()));
    if (reply.ok()) reportAssets();
}

void buildEventTodayBonus(Request& request) { request.addOwnKeys().add("type", xEventStateData.attendanceEvent); }

// All four balances are handed over as expected, because only the reply tells which kinds the
// rewards were.
void requestLvUp(int levelLeft) {
    const UserCharacter& avatar = userCharacter(xPlayer.mainCharacter);
    addNetEvent(NetEvent::LvUp, xNetLvUp, {levelLeft, avatar.index, xPlayer.fame, avatar.dances},
                {.gold = xPlayer.gold, .pop = xPlayer.pop, .beat = xPlayer.beat, .heart = xPlayer.heart});
}

void buildLvUp(Request& request) {
    request.addOwnKeys().add("lv", xNetLvUp.level).add("Character_Index", xNetLvUp.character);
    request.add("famous", xNetLvUp.fame).addNumbered("Dance", xNetLvUp.dances).addMemberKeys();
}

void recvLvUp(const Reply& reply) {
    if (refused(reply)) return;
    const auto kinds = reply.numbered<kLevelRewards>("rewardType", 1);
    const auto balances = reply.numbered<kLevelRewards>("rewardValue", 1);
    for (int i = 0; i < kLevelRewards; ++i) {
        // Any int can be held by Balance, so an unknown kind is harmless here and is filtered out
        // by the range test below.
        const Balance balance{kinds[i]};
        // Only kinds 0 to 3 have a predicted balance. With kinds 0, 4 and 2, gold and heart are
        // compared and the experience is passed over. The first difference returns, and the
        // level-up is then not tracked.
        const bool predicted = balance >= Balance::Gold && balance <= Balance::Beat;
        if (predicted && !checkSame(expectedBalance(balance), balances[i])) return;
    }
    setTabjoyEventQV("소셜/유저", "레벨업", levelLabel(), kNoDetail, "레벨업", 1);
}

void requestFameUp(int gradeLeft) { addNetEvent(NetEvent::FameUp, xNetFameUp, {gradeLeft}); }

void buildFameUp(Request& request) { request.addOwnKeys().add("famousLv", xNetFameUp.grade); }

void buildEventLvUp(Request& request) { request.addOwnKeys().addMemberKeys(); }

void recvEventLvUp(const Reply& reply) {
    if (refused(reply)) return;
    xEventLvUp.claiming = false;
    // Moves on by one only after the server has accepted the claim.
    ++xEventLvUp.claimable;
    showSentToGiftBox();
}
