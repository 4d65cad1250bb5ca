// Attendance, levels and fame grades.

#include <algorithm>
#include <string>

#include "backend/families/floor.h"
#include "backend/families/gifts.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kAlreadyPaid = 2;

constexpr int kCycleDays = 28;
constexpr int kMilestoneDays[] = {30, 50, 70, 90, 100};
// Milestone rows follow the order of kMilestoneDays: day 30 is row 100, day 50 is row 101.
constexpr int kFirstMilestoneRow = 100;

void attend(Call& call) {
    const Row user = userRow(call, call.user);
    // Checked before the count moves, so a day pays once.
    require(user.integer("attended_on") != call.today(), kAlreadyPaid);
    const int day = user.integer("attended_days") + 1;
    call.db.run("UPDATE users SET attended_days = ?, attended_on = ? WHERE id = ?", day, call.today(), call.user);

    const std::string dayText = std::to_string(day);
    // The count does not restart, only the row does: day 28 reads row 27, and day 29 reads row 0
    // again.
    sendGift(call, call.user, {call.tables.attendance[(day - 1) % kCycleDays], dayText + "일째 출석 보상"});
    if (const int* milestone = std::ranges::find(kMilestoneDays, day); milestone != std::end(kMilestoneDays)) {
        const int row = kFirstMilestoneRow + (milestone - kMilestoneDays);
        sendGift(call, call.user, {call.tables.attendance[row], "누적 출석 " + dayText + "일 달성 보상"});
    }
}

void attendEvent(Call& call) {
    const Row user = userRow(call, call.user);
    const int day = user.integer("event_attended_days") + 1;
    // Each type has a block of 100 rows: type 2 on day 3 reads row 203. The day count is shared by
    // all types.
    const int row = call.request.integer("type", 0, 9) * 100 + day;
    // A missing row refuses the request, which ends the event after its last day.
    require(user.integer("event_attended_on") != call.today() && call.tables.eventAttendance.has(row));
    call.db.run("UPDATE users SET event_attended_days = ?, event_attended_on = ? WHERE id = ?", day, call.today(),
                call.user);
    sendGift(call, call.user, {call.tables.eventAttendance[row], "특별 출석 " + std::to_string(day) + "일째 보상"});
}

bool hasReached(Call& call, int level) {
    if (level <= 1) return true;
    // Row n holds the exp that ends level n, so level 5 is reached at levels[4].exp. A level
    // without a row of its own cannot be reached.
    return call.tables.levels.has(level) &&
           balanceOf(call, call.user, RewardKind::Exp) >= call.tables.levels[level - 1].exp;
}

// "lv" is the level that is left.
void levelUp(Call& call) {
    const int level = userRow(call, call.user).integer("level");
    const int fame = fameOf(call, call.user);
    // The client states the level and fame it sees. A repeated request still names the old level
    // and is refused, so no level pays twice.
    require(call.request.integer("lv") == level && hasReached(call, level + 1) &&
            call.request.integer("famous") == fame);
    call.db.run("UPDATE users SET level = ?, fame = ? WHERE id = ?", level + 1, fame, call.user);

    // The game pays only these, and compares once it has paid all three.
    const auto isPaid = [](Reward reward) { return reward.kind >= RewardKind::Gold && reward.kind <= RewardKind::Exp; };
    const auto& rewards = call.tables.levels[level].rewards;
    // All credits come before the reply is filled, because a rewardValue is the balance after all
    // of them: two Gold rewards both show the final sum.
    for (const Reward& reward : rewards) {
        if (isPaid(reward)) credit(call, call.user, reward.kind, reward.value);
    }
    for (int place = 0; const Reward& reward : rewards) {
        const std::string number = std::to_string(++place);
        call.reply.set("rewardType" + number, reward.kind);
        call.reply.set("rewardValue" + number, isPaid(reward) ? balanceOf(call, call.user, reward.kind) : 0);
    }
}

// One grade at a time, as the club's fame reaches it; grades pay nothing.
void fameUp(Call& call) {
    const int grade = call.request.integer("famousLv");
    // A grade below what the fame allows goes up by one: at grade 2 with fame for 5, three
    // requests lead to 5.
    require(grade == userRow(call, call.user).integer("fame_grade") && grade < fameGrade(fameOf(call, call.user)));
    call.db.run("UPDATE users SET fame_grade = ? WHERE id = ?", grade + 1, call.user);
}

void claimLevelReward(Call& call) {
    // The column counts the rewards taken and so is the index of the next: after three, row 3.
    const int row = userRow(call, call.user).integer("event_level_rewards");
    require(row < std::ssize(call.tables.eventLevelRewards));
    const auto& [level, reward] = call.tables.eventLevelRewards[row];
    require(hasReached(call, level));
    call.db.run("UPDATE users SET event_level_rewards = ? WHERE id = ?", row + 1, call.user);
    sendGift(call, call.user, {reward, "레벨 " + std::to_string(level) + " 달성 보상"});
}

}  // namespace

extern const Family kBonusesFamily = {
    .routes =
        {
            {140, attend},
            {147, levelUp},
            {230, fameUp},
            {263, attendEvent},
            {264, claimLevelReward},
        },
};

}  // namespace backend
