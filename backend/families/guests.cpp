#include "backend/families/guests.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS guests (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        user          INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,  -- whose club it is
        type          INTEGER NOT NULL,
        character     INTEGER NOT NULL,  -- row of the character table
        mood          INTEGER NOT NULL,
        player        INTEGER REFERENCES users ON DELETE CASCADE,
        character_key INTEGER,
        entered_at    INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS guests_by_user ON guests (user);
)";

void listGuests(Call& call) {
    call.reply.setList("Guest", call.db.rows(R"(
        SELECT guests.id AS guestKey, type AS guestType, character AS Character_Index, mood AS guestMood,
               max(? - entered_at, 0) AS visitTime, player AS guestuserKey, character_key AS CharacterKey,
               shardingKey, coalesce(strNickName, '-1') AS strNickName, photo0 AS photo, lv, age, sex,
               coalesce(intimacy, 0) AS friendly
        FROM guests LEFT JOIN cards ON userKey = player
                    LEFT JOIN relations ON relations.user = guests.user AND other = player
        WHERE guests.user = ? ORDER BY guests.id)",
                                             call.now, call.user));
}

// A guest who has gone already is no fault: a reload may have dropped them.
void dismissGuest(Call& call) {
    call.db.run("DELETE FROM guests WHERE id = ? AND user = ?", call.request.integer("guestKey"), call.user);
}

}  // namespace

int admitGuest(World& world, int user, const Guest& guest) {
    require(world.tables.characters.has(guest.character));
    return world.db.insert(R"(
        INSERT INTO guests (user, type, character, mood, player, character_key, entered_at)
        VALUES (?, ?, ?, ?, ?, ?, ?))",
                           user, guest.type, guest.character, guest.mood, guest.player, guest.characterKey, world.now);
}

extern const Family kGuestsFamily = {
    .schema = kSchema,
    .routes =
        {
            {178, dismissGuest},
            {179, listGuests},
        },
};

}  // namespace backend
