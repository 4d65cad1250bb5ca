/*
 * Keeps weekly party points and turns them into places, grades and rewards. Points from party
 * results come in through addPartyPoints, while updateRanking computes the residents' points
 * afresh whenever the ranking is shown or a reward is claimed. Both land in party_points, and
 * standings are read back through the party_places view, so updateRanking has to run before a
 * standing is read. Rewards go by last week's standing, whose grade is also stored as the users'
 * party_tier.
 */
#include "backend/families/party_ranking.h"

#include <algorithm>

#include "backend/families/gifts.h"
#include "backend/families/users.h"

namespace backend {
namespace {

// The view drops rows without points before it numbers the rest, so a user with 0 points has no
// place and does not count in ranked. Equal points are ordered by user id, so no two users share a
// place.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS party_points (
        week    INTEGER NOT NULL,
        user    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        points  INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (week, user)
    ) WITHOUT ROWID;

    CREATE TEMP VIEW party_places AS
    SELECT *, row_number() OVER (PARTITION BY week ORDER BY points DESC, user) AS place,
           count(*) OVER (PARTITION BY week) AS ranked
    FROM party_points WHERE points > 0;
)";

constexpr int kBeingPaid = 2;
constexpr int kAlreadyClaimed = 2;

constexpr int kBestGrade = 7;
constexpr int kListedPlaces = 100;
constexpr int kDaysInWeek = 7;
constexpr int kPayingSeconds = kMinute;  // from the start of a week

// The ranking's weeks turn at the weekday and the time of the tuning table.
int rankingWeek(const World& world, Time time) {
    // Taking off the weekday and the seconds makes the number go up at the reset moment instead of
    // at weekNumber's own turn.
    return weekNumber(time - world.tables.tuning("ranking_reset_weekday") * kDay -
                      world.tables.tuning("ranking_reset_seconds"));
}

int thisWeek(const World& world) { return rankingWeek(world, world.now); }

// Steps back by whole days until the week changes, so a day counts as soon as it begins: three
// days and one hour after the reset gives 4.
int daysBegun(const World& world) {
    int days = 1;
    while (rankingWeek(world, world.now - days * kDay) == thisWeek(world)) ++days;
    return days;
}

// Each resident earns at a pace of their own, which is drawn anew for every week.
void rankResidents(World& world, int week, int days) {
    // The week is the seed, so repeated calls draw the same zeal and only the days change the
    // points. Over a full week a zeal of 10 earns 100 * 7 / 70 = 10 points, and a zeal of 100
    // earns 1000.
    Random dice(week);
    for (const int resident : usersOf(world, Role::Resident)) {
        const int zeal = dice.between(10, 100);
        world.db.run("REPLACE INTO party_points (week, user, points) VALUES (?, ?, ?)", week, resident,
                     zeal * zeal * days / 70);
    }
}

// Needs a row of party_places. It tries the best grade first and returns 0 if none fits. With a
// percentile limit of 10 and 50 users ranked, place 5 passes (500 <= 500) and place 6 does not.
int gradeOf(const World& world, const Row& standing) {
    const int place = standing.integer("place");
    for (int grade = kBestGrade; grade > 0; --grade) {
        const PartyRank& rank = world.tables.partyRanks[grade];
        if (rank.byPercentile ? place * 100 <= rank.limit * standing.integer("ranked") : place <= rank.limit) {
            return grade;
        }
    }
    return 0;
}

void updateRanking(World& world) {
    const int lastWeek = thisWeek(world) - 1;
    rankResidents(world, lastWeek, kDaysInWeek);
    rankResidents(world, thisWeek(world), daysBegun(world));

    // Tiers are cleared first because users without points last week are missing from the rows
    // below and would keep their old tier.
    world.db.run("UPDATE users SET party_tier = 0 WHERE party_tier != 0");
    for (const Row& standing : world.db.rows("SELECT * FROM party_places WHERE week = ?", lastWeek)) {
        world.db.run("UPDATE users SET party_tier = ? WHERE id = ?", gradeOf(world, standing),
                     standing.integer("user"));
    }
}

std::optional<Row> standingOf(Call& call, int week) {
    return call.db.row("SELECT * FROM party_places WHERE week = ? AND user = ?", week, call.user);
}

// While last week's rewards are being paid the ranking is still sent, with its own "RESULT", so that the client keeps
// the player's points and tier.
void getRanking(Call& call) {
    const int week = thisWeek(call);
    if (rankingWeek(call, call.now - kPayingSeconds) != week) call.reply.set("RESULT", kBeingPaid);
    updateRanking(call);

    const auto now = standingOf(call, week);
    const auto last = standingOf(call, week - 1);
    call.reply.set("myRanking", now ? now->integer("place") : -1).set("partyPoint", now ? now->integer("points") : 0);
    call.reply.set("userCount", *call.db.integer("SELECT count(*) FROM party_places WHERE week = ?", week));
    call.reply.set("lastweekPartyPoint", last ? last->integer("points") : 0);
    // The flag is true only for a claimed reward; having had no place last week also gives false,
    // together with tier 0.
    call.reply.set("lastweekTier", last ? gradeOf(call, *last) : 0)
        .set("rewardState", last && last->integer("claimed"));
    call.reply.setList("PointRankingInfo", call.db.rows(R"(
        SELECT cards.*, points AS partyPoint FROM party_places JOIN cards ON userKey = user
        WHERE week = ? ORDER BY place LIMIT ?)",
                                                        week, kListedPlaces));
}

// Also refuses, mildly, a screen that was opened before the week turned and offers a reward that has lapsed.
void claimReward(Call& call) {
    const int lastWeek = thisWeek(call) - 1;
    updateRanking(call);
    // No standing and a reward already taken get the same refusal.
    const Row standing = required(standingOf(call, lastWeek), kAlreadyClaimed);
    require(!standing.integer("claimed"), kAlreadyClaimed);
    call.db.run("UPDATE party_points SET claimed = 1 WHERE week = ? AND user = ?", lastWeek, call.user);
    for (const Reward& reward : call.tables.partyRanks[gradeOf(call, standing)].rewards) {
        if (reward.kind != RewardKind::None) sendGift(call, call.user, {reward, "주간 파티 랭킹 보상"});
    }
}

// The ready-made accounts went out last week, and have its reward to claim.
void seedRanking(World& world) {
    constexpr int kPoints = 800;
    for (const int player : usersOf(world, Role::Player)) {
        // Over a full week 800 points beat a resident with a zeal of 89 (792) but not one with 90
        // (810).
        world.db.run("INSERT INTO party_points (week, user, points) VALUES (?, ?, ?)", thisWeek(world) - 1, player,
                     kPoints);
    }
    updateRanking(world);
}

}  // namespace

int addPartyPoints(World& world, int user, int points) {
    // Adding 0 is allowed and still returns the week's sum; the row it may create stays out of
    // party_places.
    return *world.db.integer(R"(
        INSERT INTO party_points (week, user, points) VALUES (?1, ?2, ?3)
        ON CONFLICT DO UPDATE SET points = points + ?3 RETURNING points)",
                             thisWeek(world), user, points);
}

extern const Family kPartyRankingFamily = {
    .schema = kSchema,
    .routes =
        {
            {294, getRanking},
            {295, claimReward},
        },
    .seed = seedRanking,
};

}  // namespace backend
