/*
 * Holds the tables of the parties and the basic steps that the other party code is built from:
 * adding a party, letting members in, scoring, chatting and ending. Parties advance only when
 * somebody asks, so currentParty is the way to read one whose phase matters; it plays the
 * residents' turns and then closes the party if its time is up. A party ends through endParty
 * alone, either from addPartyScore when the target is reached or from currentParty when time runs
 * out. Both change the caller's Party together with the stored row.
 */
#include "backend/families/party_state.h"

#include "backend/families/party_residents.h"
#include "backend/families/users.h"

namespace backend {
namespace {

// AUTOINCREMENT never gives out an id twice, which matters because ids also serve as order: the
// newest party, the longest-standing member, the last chat line. A password of '-1' means an open
// door. The rooms view is temporary, so it has to be created again for each connection.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS parties (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        host        INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        name        TEXT NOT NULL,
        concept     INTEGER NOT NULL,
        level       INTEGER NOT NULL,
        guest_limit INTEGER NOT NULL,
        password    TEXT NOT NULL DEFAULT '-1',  -- a door code that every member is told
        ends_at     INTEGER NOT NULL,
        phase       INTEGER NOT NULL DEFAULT 0,  -- up to date only after currentParty
        lucky_user  INTEGER,
        turns       INTEGER NOT NULL DEFAULT 0   -- that the residents have had
    );
    -- Whoever leaves a running party is deleted with their score. After its end they stay, for the others' results.
    CREATE TABLE IF NOT EXISTS party_members (
        id           INTEGER PRIMARY KEY AUTOINCREMENT,
        party        INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        user         INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        waiting      INTEGER NOT NULL DEFAULT 0,  -- still in the queue at the door
        gone         INTEGER NOT NULL DEFAULT 0,  -- has left after the end, as residents do at once
        rewarded     INTEGER NOT NULL DEFAULT 0,  -- has taken the result
        score        INTEGER NOT NULL DEFAULT 0,
        popularity   INTEGER NOT NULL DEFAULT 0,  -- the part of the score that others have sent
        votes_left   INTEGER NOT NULL DEFAULT 1,
        pang_games   INTEGER NOT NULL DEFAULT 0,
        partner_uses INTEGER NOT NULL DEFAULT 3,  -- games left with the special partner
        x            INTEGER NOT NULL DEFAULT 0,
        y            INTEGER NOT NULL DEFAULT 0,
        direction    INTEGER NOT NULL DEFAULT 0,
        seen_at      INTEGER NOT NULL DEFAULT 0,
        UNIQUE (party, user)
    );
    CREATE INDEX IF NOT EXISTS party_members_by_user ON party_members (user);

    CREATE TABLE IF NOT EXISTS party_actions (
        id       INTEGER PRIMARY KEY AUTOINCREMENT,
        party    INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        sender   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        receiver INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        action   INTEGER NOT NULL,
        points   INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS party_chat (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        party   INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        speaker INTEGER REFERENCES users ON DELETE CASCADE,  -- NULL for a notice
        line    TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS party_chat_by_party ON party_chat (party);

    -- Seen or not, an invitation opens a locked door.
    CREATE TABLE IF NOT EXISTS invitations (
        id     INTEGER PRIMARY KEY AUTOINCREMENT,
        party  INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        sender INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        seen   INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS party_concepts (
        user           INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        concept        INTEGER NOT NULL,
        cleared_levels INTEGER NOT NULL DEFAULT 0,  -- a level counts once its reward is claimed
        reward_waits   INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user, concept)
    ) WITHOUT ROWID;

    -- A room as outsiders see it, under the protocol's names. Its password is only a mark.
    CREATE TEMP VIEW rooms AS
    SELECT id AS Party_Key, host AS Party_MasterKey, name AS Party_Name, concept AS Concept, level AS Party_Grade,
           guest_limit AS activeGuestLimit, phase AS Party_achieve, iif(password = '-1', '-1', '*') AS Password,
           (SELECT count(*) FROM party_members WHERE party = parties.id AND NOT waiting) AS activeUser_Count,
           (SELECT count(*) FROM party_members WHERE party = parties.id AND waiting) AS awaitGuestLimit,
           (SELECT coalesce(sum(score), 0) FROM party_members WHERE party = parties.id) AS PartyExcitingScore,
           shardingKey, lv, strNickName AS strNickname, sex AS Party_sex, famous AS Party_famous, photo0 AS Party_photo0
    FROM parties JOIN cards ON userKey = host;
)";

constexpr int kLargestFloor = 18;          // tiles
constexpr int kHighestScore = 20'000'000;  // a full room's sum still fits the protocol

}  // namespace

// The key joins concept and level: concept 2 at level 3 is 203, so levels must stay below 100.
const PartyLevel& rulesOf(World& world, const Party& party) {
    return world.tables.partyLevels[party.theme * 100 + party.level];
}

// Fills in the key and the end time and returns the completed copy. The party starts out empty,
// and callers must let the host in.
Party addParty(World& world, Party party) {
    party.endsAt = world.now + rulesOf(world, party).seconds;
    party.key = world.db.insert(
        "INSERT INTO parties (host, name, concept, level, guest_limit, password, ends_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        party.host, party.name, party.theme, party.level, party.guestLimit, party.password, party.endsAt);
    return party;
}

// Gives the row just as stored, without catching up, so a party whose time has run out may still
// show as running.
std::optional<Party> storedParty(World& world, int key) {
    const auto row = world.db.row("SELECT * FROM parties WHERE id = ?", key);
    if (!row) return std::nullopt;
    return Party{.key = key,
                 .host = row->integer("host"),
                 .name = row->text("name"),
                 .theme = row->integer("concept"),
                 .level = row->integer("level"),
                 .guestLimit = row->integer("guest_limit"),
                 .password = row->text("password"),
                 .endsAt = row->time("ends_at"),
                 .phase = static_cast<PartyPhase>(row->integer("phase")),
                 .luckyUser = row->integer("lucky_user")};
}

Party currentParty(World& world, int key, int refusal) {
    Party party = required(storedParty(world, key), refusal);
    // The turns come before the check of the time, because one of them may still reach the target.
    // A party of 300 seconds first looked at after 400 can thus succeed at the time of a past
    // turn; only if it does not is it closed as failed.
    if (party.running()) playResidents(world, party);
    if (party.running() && world.now >= party.endsAt) endParty(world, party, PartyPhase::Failed);
    return party;
}

// Includes those waiting at the door; memberInside adds that test.
std::optional<Row> findMember(World& world, int party, int user) {
    return world.db.row("SELECT * FROM party_members WHERE party = ? AND user = ? AND NOT gone", party, user);
}

// Does not ask whether the party is over, so one whose result has not been taken is found as well.
std::optional<int> partyNotLeft(World& world, int user) {
    return world.db.integer("SELECT party FROM party_members WHERE user = ? AND NOT gone", user);
}

Row memberInside(Call& call, const Party& party, int refusal) {
    Row member = required(findMember(call, party.key, call.user), refusal);
    require(!member.integer("waiting"), refusal);
    return member;
}

// Members marked gone are still counted, so the number does not shrink after the end.
int countInside(World& world, int party) {
    return *world.db.integer("SELECT count(*) FROM party_members WHERE party = ? AND NOT waiting", party);
}

int countWaiting(World& world, int party) {
    return *world.db.integer("SELECT count(*) FROM party_members WHERE party = ? AND waiting", party);
}

int scoreOf(World& world, int party) {
    return *world.db.integer("SELECT coalesce(sum(score), 0) FROM party_members WHERE party = ?", party);
}

Stand standIn(const Request& request) {
    // The limits are those of the largest floor, not of the club in question.
    return {request.integer("x", 0, kLargestFloor - 1), request.integer("y", 0, kLargestFloor - 1),
            request.integer("direction", 0, kRotations - 1)};
}

// A user who already has a row keeps it unchanged, so queueing again neither loses a score nor
// sends someone inside back to the door.
void queueAtDoor(World& world, int party, int user) {
    world.db.run("INSERT OR IGNORE INTO party_members (party, user, waiting, seen_at) VALUES (?, ?, 1, ?)", party, user,
                 world.now);
}

// Serves newcomers and those in the queue alike: the first step makes a row if there is none, and
// the last one clears its waiting mark. It does not look at the guest limit; that is up to the
// caller.
int letIn(World& world, int party, int user, Stand stand) {
    queueAtDoor(world, party, user);
    postChat(world, party, userRow(world, user).text("nickname") + "님이 입장하셨습니다.");
    return *world.db.integer(
        "UPDATE party_members SET waiting = 0, x = ?, y = ?, direction = ? WHERE party = ? AND user = ? RETURNING id",
        stand.x, stand.y, stand.direction, party, user);
}

void addPartyScore(World& world, Party& party, int user, int points) {
    // The limit applies to each member's own total: a score of 19,999,990 plus 50 stays at
    // 20,000,000.
    world.db.run("UPDATE party_members SET score = min(score + ?, ?) WHERE party = ? AND user = ?", points,
                 kHighestScore, party.key, user);
    // Points that arrive after the end are still added to the member but cannot end the party a
    // second time.
    if (party.running() && scoreOf(world, party.key) >= rulesOf(world, party).targetScore) {
        endParty(world, party, PartyPhase::Succeeded);
    }
}

// Only records the action; no score changes here.
void sendAction(World& world, int party, int sender, int receiver, int action, int points) {
    world.db.run("INSERT INTO party_actions (party, sender, receiver, action, points) VALUES (?, ?, ?, ?, ?)", party,
                 sender, receiver, action, points);
}

void postChat(World& world, int party, std::string_view line, std::optional<int> speaker) {
    world.db.run("INSERT INTO party_chat (party, speaker, line) VALUES (?, ?, ?)", party, speaker, line);
}

// Expects a running party, since the outcome, the draw and the notice would otherwise come twice.
void endParty(World& world, Party& party, PartyPhase outcome) {
    // The order by id makes the draw repeatable with seeded dice, as when the end comes in a
    // resident's turn.
    const std::vector<int> inside =
        world.db.integers("SELECT user FROM party_members WHERE party = ? AND NOT waiting ORDER BY id", party.key);
    if (std::ssize(inside) >= kLuckyDrawMembers) party.luckyUser = world.random.pick(inside);
    party.phase = outcome;
    // An early success moves the end forward to now, while a party closed late keeps its planned
    // end.
    party.endsAt = std::min(party.endsAt, world.now);
    world.db.run("UPDATE parties SET phase = ?, ends_at = ?, lucky_user = ? WHERE id = ?", outcome, party.endsAt,
                 party.luckyUser, party.key);
    world.db.run("DELETE FROM party_actions WHERE party = ?", party.key);
    // Residents leave at once and are free for other parties; players stay members so that they
    // can still take their result.
    world.db.run("UPDATE party_members SET gone = 1 WHERE party = ? AND user IN (SELECT id FROM users WHERE role != ?)",
                 party.key, Role::Player);
    postChat(world, party.key,
             outcome == PartyPhase::Succeeded ? "목표 점수 달성! 파티 대성공!" : "파티가 끝났습니다.");
}

extern const Family kPartyStateFamily = {.schema = kSchema};

}  // namespace backend
