#include "backend/families/party_rooms.h"

namespace backend {
namespace {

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
        phase       INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS party_members (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        party   INTEGER NOT NULL REFERENCES parties ON DELETE CASCADE,
        user    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        waiting INTEGER NOT NULL DEFAULT 0,  -- still in the queue at the door
        gone    INTEGER NOT NULL DEFAULT 0,  -- has left, or has taken the result
        score   INTEGER NOT NULL DEFAULT 0,
        UNIQUE (party, user)
    );
    CREATE INDEX IF NOT EXISTS party_members_by_user ON party_members (user);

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
        cleared_levels INTEGER NOT NULL DEFAULT 0,
        reward_waits   INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user, concept)
    ) WITHOUT ROWID;

    -- A room as outsiders see it, under the protocol's names. Its password is only a mark.
    CREATE TEMP VIEW rooms AS
    SELECT id AS Party_Key, host AS Party_MasterKey, name AS Party_Name, concept AS Concept, level AS Party_Grade,
           guest_limit AS activeGuestLimit, phase AS Party_achieve, iif(password = '-1', '-1', '*') AS Password,
           (SELECT count(*) FROM party_members WHERE party = parties.id AND NOT gone AND NOT waiting) AS activeUser_Count,
           (SELECT count(*) FROM party_members WHERE party = parties.id AND NOT gone AND waiting) AS awaitGuestLimit,
           (SELECT coalesce(sum(score), 0) FROM party_members WHERE party = parties.id) AS PartyExcitingScore,
           shardingKey, lv, strNickName AS strNickname, sex AS Party_sex, famous AS Party_famous, photo0 AS Party_photo0
    FROM parties JOIN cards ON userKey = host;
)";

constexpr int kNoParty = 2;
constexpr int kConcepts = 6;

// "userKey" is the owner of the club that was entered, who need not be the one asking.
void getClubParty(Call& call) {
    const int key = call.request.integer("Party_Key");
    call.reply.set(required(call.db.row(R"(
        SELECT rooms.*, party_members.id AS Participants_Key, max(ends_at - ?, 0) AS Time
        FROM rooms JOIN parties ON parties.id = Party_Key JOIN party_members ON party = Party_Key
        WHERE Party_Key = ? AND user = ? AND NOT gone)",
                                        call.now, key, call.user),
                            kNoParty));
}

void listInvitations(Call& call) {
    call.reply.setList("InvitationList", call.db.rows(R"(
        SELECT invitations.id AS InvitationKey, party AS partyKey, ends_at - ?1 AS Time,
               Party_MasterKey, Party_Grade, rooms.Concept, rooms.Password,
               sender AS senduserKey, cards.shardingKey, cards.strNickName, photo0
        FROM invitations JOIN parties ON parties.id = party JOIN rooms ON Party_Key = party
                         JOIN cards ON userKey = sender
        WHERE user = ?2 AND NOT seen AND ends_at > ?1 ORDER BY invitations.id DESC)",
                                                      call.now, call.user));
}

}  // namespace

std::optional<int> runningPartyOf(World& world, int user) {
    return world.db.integer(R"(
        SELECT party FROM party_members JOIN parties ON parties.id = party
        WHERE user = ? AND NOT gone AND ends_at > ?)",
                            user, world.now);
}

void describeParty(Call& call) {
    call.reply.set(
        *call.db.row("SELECT max(party) AS PartyKey FROM party_members WHERE user = ? AND NOT gone", call.user));
}

void describeConcepts(Call& call) {
    for (int theme = 0; theme < kConcepts; ++theme) {
        const auto row = call.db.row("SELECT * FROM party_concepts WHERE user = ? AND concept = ?", call.user, theme);
        const std::string number = std::to_string(theme + 1);
        call.reply.set("ConceptNum" + number, row ? row->integer("cleared_levels") : 0);
        call.reply.set("ConceptReward" + number, row ? row->integer("reward_waits") : 0);
    }
}

extern const Family kPartyRoomsFamily = {
    .schema = kSchema,
    .routes =
        {
            {210, getClubParty},
            {269, listInvitations},
        },
};

}  // namespace backend
