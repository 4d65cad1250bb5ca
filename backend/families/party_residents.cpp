/*
 * Simulates the residents, who host parties, join those of players, chat, send actions and score.
 * keepPartiesGoing starts a round of parties when the newest one is nearly over, and playResidents
 * works through the turns that have come due in one running party since it was last looked at.
 * Each of the two builds a World with its own dice and passes it down, so the helpers must take
 * time and chance from the World they are given. Scoring can end the party in the middle of
 * catching up, which callers see through the Party reference.
 */
#include "backend/families/party_residents.h"

#include <algorithm>
#include <set>

#include "backend/families/layout.h"
#include "backend/families/users.h"

namespace backend {
namespace {

constexpr int kTurnSeconds = 5;
constexpr int kJoinEvery = 2;  // turns
constexpr int kChatEvery = 5;
constexpr int kActionEvery = 6;

// Of the target, over a party's whole time. The rest is up to the players.
constexpr int kResidentsPercent = 60;
// Drawn anew each turn between 60 and 130, this averages about 95 percent, so a party without
// players ends up near its target.
constexpr int kUnattendedPercent = 130;  // the most that they score among themselves
constexpr int kActionsForFirstTarget = 8;
constexpr int kCoupleAction = 1;

constexpr int kEnoughTimeLeft = 150;  // seconds, to walk in and play a game
constexpr int kElbowRoom = 3;         // tiles

// One party of a round. The last is listed first.
struct Plan {
    int level;
    bool locked;
    int inside;
    int waiting;
};

constexpr int kAsManyAsFit = 13;
// The first plan is the crowded one: it is filled up to its guest limit and has three more at the
// door. The inside numbers include the host.
constexpr Plan kRound[] = {
    {4, false, kAsManyAsFit, 3}, {3, true, 3, 0}, {5, false, 6, 0}, {3, false, 2, 0}, {2, false, 4, 0},
};

constexpr std::array<std::array<const char*, 3>, kPartyConcepts> kNames{{
    {"오늘 밤 끝까지 달려요!", "초보 환영! 같이 춤춰요", "불타는 댄스 타임"},
    {"우리 집으로 놀러 와요", "파자마 입고 모여라", "치킨 시켜 놨어요"},
    {"방과 후 댄스 교실", "시험 끝! 축제 시작!", "교복 입고 집합"},
    {"유령도 춤추는 밤", "호박 등불 대소동", "사탕 받으러 오세요"},
    {"한여름 밤의 해변", "파도 타고 댄스 댄스", "모래사장 불꽃놀이"},
    {"달콤달콤 디저트 파티", "케이크 자르러 와요", "솜사탕 구름 위에서"},
}};
constexpr std::array kRemarks{"분위기 최고네요!", "이 노래 너무 좋아요~",   "다들 팡 한 판 해요!", "클럽 정말 예쁘네요",
                              "목표까지 달려요!", "커플팡 하실 분 있나요?", "오늘 춤 좀 되는데?"};
constexpr std::array kAnswers{"반가워요!", "ㅋㅋㅋ 좋아요", "같이 신나게 놀아요~", "우리 잘해 봐요!"};

int clubSize(World& world, int host) {
    return kSmallestFloor + required(world.db.integer("SELECT enlarged FROM clubs WHERE user = ?", host));
}

// Depends on the order of ItemKind: each kind up to Chair takes up floor.
bool blocksTheFloor(ItemKind kind) { return kind <= ItemKind::Chair || kind == ItemKind::Decoration; }

// The free tile nearest to the middle of the floor that leaves room to dance, or else any free one.
Stand freeStand(World& world, const Party& party) {
    std::set<std::pair<int, int>> taken;
    for (const Row& item : world.db.rows("SELECT code, x, y FROM items WHERE user = ?", party.host)) {
        const int code = item.integer("code");
        if (!blocksTheFloor(kindOf(code))) continue;
        // The item's code also carries its rotation, so the remainder finds the table entry and
        // rotationOf turns the footprint.
        const Extent size = world.tables.items[code % kRotationStep].footprint(rotationOf(code));
        // Walks the footprint row by row: for a size of 2 by 3, i = 5 is the tile at x + 1, y + 2.
        for (int i = 0; i < size.x * size.y; ++i) {
            taken.emplace(item.integer("x") + i % size.x, item.integer("y") + i / size.x);
        }
    }
    for (const Row& member :
         world.db.rows("SELECT x, y FROM party_members WHERE party = ? AND NOT waiting", party.key)) {
        taken.emplace(member.integer("x"), member.integer("y"));
    }

    const int size = clubSize(world, party.host);
    const int middle = size / 2;
    // If no tile is free, the middle is returned even though it is taken.
    std::pair<int, Stand> best{INT_MAX, {middle, middle}};
    for (int i = 0; i < size * size; ++i) {
        const int x = i % size;
        const int y = i / size;
        const bool spaced = (x - middle) % kElbowRoom == 0 && (y - middle) % kElbowRoom == 0;
        // The penalty puts spaced tiles before all others. On a floor of 18 the farthest corner
        // costs 81 + 81 = 162, still below the 324 that an unspaced tile pays at least.
        const int cost = (x - middle) * (x - middle) + (y - middle) * (y - middle) + (spaced ? 0 : size * size);
        if (cost < best.first && !taken.contains({x, y})) best = {cost, {x, y, x > y}};
    }
    return best.second;
}

// The concept of which the club has the most furniture.
int favouriteTheme(World& world, int host) {
    std::array<int, kPartyConcepts> counts{};
    for (const int code : world.db.integers("SELECT code FROM items WHERE user = ?", host)) {
        if (const int theme = world.tables.items[code % kRotationStep].theme; theme > 0) ++counts.at(theme);
    }
    // Among equal counts the lowest concept wins, and a club without themed furniture gets concept
    // 0.
    return std::ranges::max_element(counts) - counts.begin();
}

// Those who have been out the least lately come first. A player's friends wait to be invited.
std::vector<int> residentsOutside(World& world, const Party& party) {
    // Member ids only grow, so the highest id tells who went out last; residents without a row
    // give NULL, which SQLite sorts first. Those waiting at the door count as being in the party.
    // The friends are left out only if the host is a player.
    return world.db.integers(R"(
        SELECT id FROM users
        WHERE role = ?1 AND id NOT IN (SELECT user FROM party_members WHERE party = ?2)
          AND id NOT IN (SELECT other FROM relations JOIN users ON users.id = user WHERE user = ?3 AND friend AND role = ?4)
        ORDER BY (SELECT max(id) FROM party_members WHERE user = users.id), id)",
                             Role::Resident, party.key, party.host, Role::Player);
}

void hostParty(World& world, const Plan& plan) {
    // The resident whose last party is the oldest hosts next, those without one first. Since each
    // new party has the highest id, the plans of a round go to different hosts as long as there
    // are enough residents.
    const int host = required(world.db.integer(
        "SELECT id FROM users WHERE role = ? ORDER BY (SELECT max(id) FROM parties WHERE host = users.id), id",
        Role::Resident));
    const int theme = favouriteTheme(world, host);
    const int capacity = world.tables.tuning("capacity", clubSize(world, host) - kSmallestFloor);
    // A plan with a queue lowers the guest limit to the number inside, so that the room is really
    // full while others wait.
    Party party{.host = host,
                .name = world.random.pick(kNames[theme]),
                .theme = theme,
                .level = plan.level,
                .guestLimit = plan.waiting > 0 ? std::min(capacity, plan.inside) : capacity};
    if (plan.locked) party.password = std::to_string(world.random.between(1000, 9999));
    party = addParty(world, party);

    // The host is seated before the list is made, which keeps them out of it and gives them the
    // party's first member id.
    seatResident(world, party, host);
    for (const int resident : residentsOutside(world, party)) {
        if (countInside(world, party.key) < std::min(plan.inside, party.guestLimit)) {
            seatResident(world, party, resident);
        } else if (countWaiting(world, party.key) < plan.waiting) {
            queueAtDoor(world, party.key, resident);
        }
    }
}

// The fixed order matters: picks by seeded dice repeat only if the list comes in the same order.
std::vector<int> insideAs(World& world, const Party& party, Role role) {
    return world.db.integers(R"(
        SELECT user FROM party_members JOIN users ON users.id = user
        WHERE party = ? AND NOT waiting AND role = ? ORDER BY party_members.id)",
                             party.key, role);
}

void say(World& world, const Party& party, int resident, std::string_view words) {
    postChat(world, party.key, userRow(world, resident).text("nickname") + ": " + std::string(words), resident);
}

bool playerSpokeLast(World& world, const Party& party) {
    // Notices have no speaker and are skipped. Once a resident has answered, the last speaker is a
    // resident, so a player's line gets one answer.
    return world.db.exists(R"(
        SELECT 1 FROM users WHERE role = ? AND id = (
            SELECT speaker FROM party_chat WHERE party = ? AND speaker IS NOT NULL ORDER BY id DESC LIMIT 1))",
                           Role::Player, party.key);
}

// They come to a player's open party until it has enough members for the lucky draw.
void joinPlayersParty(World& world, const Party& party) {
    if (party.locked() || roleOf(world, party.host) != Role::Player) return;
    if (countInside(world, party.key) >= kLuckyDrawMembers) return;
    const std::vector<int> residents = residentsOutside(world, party);
    if (!residents.empty()) seatResident(world, party, residents.front());
}

void takeTurn(World& world, Party& party, int turn) {
    if (turn % kJoinEvery == 0) joinPlayersParty(world, party);
    // Read after the joining, so a newcomer can already be the one who acts in this turn.
    const std::vector<int> residents = insideAs(world, party, Role::Resident);
    if (residents.empty()) return;
    const std::vector<int> players = insideAs(world, party, Role::Player);
    const int resident = world.random.pick(residents);

    if (playerSpokeLast(world, party)) {
        say(world, party, resident, world.random.pick(kAnswers));
    } else if (turn % kChatEvery == 0) {
        say(world, party, resident, world.random.pick(kRemarks));
    }
    if (turn % kActionEvery == 0) {
        // Goes by the target of the concept's level 0, whatever level is being played.
        const int points = world.tables.partyLevels[party.theme * 100].targetScore / kActionsForFirstTarget;
        for (const int player : players) sendAction(world, party.key, resident, player, kCoupleAction, points);
    }

    const PartyLevel& rules = rulesOf(world, party);
    const int percent =
        players.empty() ? world.random.between(kResidentsPercent, kUnattendedPercent) : kResidentsPercent;
    // Spreads the share evenly over the party's turns. With a target of 6000, 60 percent and 300
    // seconds, a turn brings 3600 * 5 / 300 = 60 points.
    addPartyScore(world, party, resident, rules.targetScore * percent / 100 * kTurnSeconds / rules.seconds);
}

}  // namespace

void keepPartiesGoing(World& outer) {
    const auto newest = outer.db.row(R"(
        SELECT ends_at FROM parties JOIN users ON users.id = host WHERE role = ? ORDER BY parties.id DESC LIMIT 1)",
                                     Role::Resident);
    // A party that reached its target early has had its ends_at moved forward, so it counts as
    // over here and a new round begins.
    if (newest && newest->time("ends_at") - outer.now >= kEnoughTimeLeft) return;

    Random dice(outer.now);
    World world{outer.db, outer.tables, dice, outer.now};
    for (const Plan& plan : kRound) hostParty(world, plan);

    // Of what is over for a day, only the parties that a player has been to are kept.
    world.db.run(R"(
        DELETE FROM parties WHERE ends_at < ? AND NOT EXISTS (
            SELECT 1 FROM party_members JOIN users ON users.id = user WHERE party = parties.id AND role = ?))",
                 world.now - kDay, Role::Player);
}

void playResidents(World& outer, Party& party) {
    // Valid only for a running party, since endParty may move endsAt. For the same reason start
    // and due are settled before the loop.
    const Time start = party.endsAt - rulesOf(outer, party).seconds;
    // The last second of the party is the limit, so no turn falls on the end itself: a party of
    // 300 seconds has 299 / 5 = 59 turns.
    const int due = static_cast<int>(std::min(outer.now, party.endsAt - 1) - start) / kTurnSeconds;
    int turn = *outer.db.integer("SELECT turns FROM parties WHERE id = ?", party.key);
    if (turn >= due) return;

    // A turn goes the same way whenever it is caught up with.
    while (turn < due && party.running()) {
        ++turn;
        // Party and turn together make the seed, which stays distinct between parties as long as a
        // party has fewer than 1000 turns.
        Random dice(party.key * 1000LL + turn);
        // The turn sees its own moment instead of the request's, so a party won while catching up
        // ends at the time of the winning turn.
        World world{outer.db, outer.tables, dice, start + turn * kTurnSeconds};
        takeTurn(world, party, turn);
    }
    outer.db.run("UPDATE parties SET turns = ? WHERE id = ?", turn, party.key);
}

void seatResident(World& world, const Party& party, int resident) {
    const auto member = findMember(world, party.key, resident);
    // A resident who is still waiting passes this test and is let in from the queue.
    if ((member && !member->integer("waiting")) || countInside(world, party.key) >= party.guestLimit) return;
    letIn(world, party.key, resident, freeStand(world, party));
}

}  // namespace backend
