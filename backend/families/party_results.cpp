// After a party: each member's rewards and points, the host's cleared level, and the vote.

#include <algorithm>

#include "backend/families/gifts.h"
#include "backend/families/party_ranking.h"
#include "backend/families/party_state.h"
#include "backend/families/users.h"

namespace backend {
namespace {

// The UNIQUE rule lets a voter recommend the same user only once per party; castVote relies on it
// to notice a repeat.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS party_votes (
        id    INTEGER PRIMARY KEY,
        party INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        voter INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        user  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind  INTEGER NOT NULL,
        UNIQUE (party, voter, user)
    );
)";

// The numbers are stored and sent to the client as "type", so they must keep their values.
enum class VoteKind { Sexy = 0, Cute = 1, Manners = 2 };

constexpr int kStillRunning = 2;
constexpr int kAlreadyRewarded = 3;
constexpr int kRewardedPlaces = 3;

// currentParty comes first because it plays the turns that are due and closes a party whose time
// is up. A party nobody has looked at since its end therefore counts as ended here.
Party endedParty(Call& call, int refusal = kFailed) {
    const Party party = currentParty(call, call.request.integer("Party_Key"));
    require(!party.running(), refusal);
    return party;
}

// Members who have gone after the end are included, so the places stay the same whoever leaves
// first.
Rows membersInside(World& world, const Party& party) {
    return world.db.rows(R"(
        SELECT party_members.*, role FROM party_members JOIN users ON users.id = user
        WHERE party = ? AND NOT waiting ORDER BY party_members.id)",
                         party.key);
}

// The place from 0, if it is a rewarded one. The client's claim only decides among equals, as its list shows them.
std::optional<int> rewardedPlace(const Rows& members, const Row& own, std::string_view column, int claimedPlace) {
    const int value = own.integer(column);
    if (value == 0) return std::nullopt;
    const int better = std::ranges::count_if(members, [&](const Row& row) { return row.integer(column) > value; });
    const int equal = std::ranges::count_if(members, [&](const Row& row) { return row.integer(column) == value; });
    // With scores of 500, 300, 300 and 100, a member with 300 has one better and two equal, so the
    // claim is held between 2 and 3: claiming 1 gives place 2, returned as 1. The member's own row
    // must be among the members, or the upper bound could fall below the lower one.
    const int place = std::clamp(claimedPlace, better + 1, better + equal) - 1;
    return place < kRewardedPlaces ? std::optional(place) : std::nullopt;
}

void sendBox(Call& call, int box, const char* occasion) {
    sendGift(call, call.user, {{RewardKind::GiftBox, box}, occasion});
}

// Sends the boxes, and returns the party points.
int rewardSuccess(Call& call, const Party& party, const Row& own) {
    // Needs a party that succeeded. The points start from the base and a bonus for each pang game;
    // hosting and a rewarded score place add to them, popularity brings only a box.
    const PartyLevel& rules = rulesOf(call, party);
    const Rows members = membersInside(call, party);
    const bool host = party.host == call.user;
    int points = rules.basePoints + rules.pointsPerPang * own.integer("pang_games");

    if (host) {
        sendBox(call, rules.hostBox, "파티 호스트 보상");
        points += rules.hostPoints;
    }
    // The box for a place is given instead of the general success box, not on top of it.
    if (const auto place = rewardedPlace(members, own, "score", call.request.integer("scoreRanking"))) {
        sendBox(call, rules.scorePlaceBoxes[*place], "파티 점수 순위 보상");
        points += rules.scorePlacePoints[*place];
    } else if (!host || own.integer("score") == 0) {
        sendBox(call, rules.successBox, "파티 성공 보상");
    }
    const auto popular = rewardedPlace(members, own, "popularity", call.request.integer("famousRanking"));
    // Popularity is rewarded only in a party large enough for the lucky draw.
    if (popular && std::ssize(members) >= kLuckyDrawMembers) {
        sendBox(call, rules.popularityPlaceBoxes[*popular], "파티 인기 순위 보상");
    }
    return points;
}

void takeResult(Call& call) {
    const Party party = endedParty(call, kStillRunning);
    const Row own = memberInside(call, party);
    require(!own.integer("rewarded"), kAlreadyRewarded);
    // The mark is what refuses a second request for the same result; own still holds the row as it
    // was before.
    call.db.run("UPDATE party_members SET rewarded = 1 WHERE id = ?", own.integer("id"));

    int points = 0;
    if (party.phase == PartyPhase::Succeeded) {
        points = rewardSuccess(call, party, own);
    } else {
        sendBox(call, rulesOf(call, party).failureBox, "파티 참가 보상");
    }
    // The lucky box comes on top of the others and after a failed party too. Without a draw
    // luckyUser is empty and equals no user.
    if (party.luckyUser == call.user) sendBox(call, rulesOf(call, party).luckyBox, "파티 행운 추첨 보상");
    call.reply.set("luck", party.luckyUser).set("totalPoint", points);
    // The points count for the week in which the result is taken, even if the party ended before
    // the reset. After a failure this adds 0 and just reads the sum.
    call.reply.set("partyPoint", addPartyPoints(call, call.user, points));
}

// cleared_levels is also the number of the next level to clear, as levels count from 0. With 2
// cleared, the user must have hosted a successful party of level 2 in this concept. Once
// claimClearReward has raised the count, that old success no longer matches.
void reportFirstClear(Call& call) {
    const int theme = call.request.integer("ConceptNum", 0, kPartyConcepts - 1);
    // Creates the row for a first report, so that the update below has something to change.
    call.db.run("INSERT OR IGNORE INTO party_concepts (user, concept) VALUES (?, ?)", call.user, theme);
    require(call.db.run(R"(
        UPDATE party_concepts SET reward_waits = 1 WHERE user = ?1 AND concept = ?2 AND cleared_levels IN (
            SELECT level FROM parties WHERE host = ?1 AND concept = ?2 AND phase = ?3))",
                        call.user, theme, PartyPhase::Succeeded) > 0);
}

// Does not look at votes_left itself; both callers check it beforehand.
void castVote(World& world, const Party& party, int voter, int user, VoteKind kind) {
    world.db.run("UPDATE party_members SET votes_left = votes_left - 1 WHERE party = ? AND user = ?", party.key, voter);
    require(world.db.run("INSERT OR IGNORE INTO party_votes (party, voter, user, kind) VALUES (?, ?, ?, ?)", party.key,
                         voter, user, kind) > 0);
    // The comparisons count as 0 or 1, so only the counter of the chosen kind goes up.
    world.db.run(R"(
        UPDATE users SET sexy_votes = sexy_votes + ?, cute_votes = cute_votes + ?, manner_votes = manner_votes + ?
        WHERE id = ?)",
                 kind == VoteKind::Sexy, kind == VoteKind::Cute, kind == VoteKind::Manners, user);
}

// The first of them, and every third, recommends whoever looks at the list first; the others anybody.
void letResidentsVote(Call& call, const Party& party) {
    constexpr int kFanEvery = 3;
    const Rows members = membersInside(call, party);
    const int count = std::ssize(members);
    Random dice(party.key);
    for (int i = 0, voters = 0; i < count; ++i) {
        const int voter = members[i].integer("user");
        // A resident's single vote is used up by the first listing, so later listings add nothing.
        if (Role{members[i].integer("role")} != Role::Resident || members[i].integer("votes_left") == 0) continue;
        // The step of 1 to count - 1 never leads back to the voter: with 6 members, i = 4 and a
        // step of 3 give index 1. It needs two members, which holds because the caller is inside
        // as well as the resident.
        const int anybody = members[(i + dice.between(1, count - 1)) % count].integer("user");
        castVote(call, party, voter, voters++ % kFanEvery == 0 ? call.user : anybody, VoteKind{dice.between(0, 2)});
    }
}

void listVotes(Call& call) {
    const Party party = endedParty(call);
    memberInside(call, party);
    // Comes before the query so that the reply already holds the residents' votes, and after the
    // membership check so that an outsider sets off none.
    letResidentsVote(call, party);
    call.reply.setList("RecommendList", call.db.rows(R"(
        SELECT user AS userKey, voter AS recommenduserKey, kind AS type FROM party_votes WHERE party = ? ORDER BY id)",
                                                     party.key));
}

// Here "recommenduserKey" is the one recommended, who may have left since the end.
void vote(Call& call) {
    const Party party = endedParty(call);
    const int user = call.request.integer("recommenduserKey");
    // Reading the caller's own row also refuses those who never got past the door.
    require(memberInside(call, party).integer("votes_left") > 0 && user != call.user);
    require(
        call.db.exists("SELECT 1 FROM party_members WHERE party = ? AND user = ? AND NOT waiting", party.key, user));
    castVote(call, party, call.user, user, call.request.choice("type", VoteKind::Manners));
}

}  // namespace

extern const Family kPartyResultsFamily = {
    .schema = kSchema,
    .routes =
        {
            {127, takeResult},
            {138, listVotes},
            {187, vote},
            {234, reportFirstClear},
        },
};

}  // namespace backend
