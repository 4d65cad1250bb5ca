/*
 * Keeps each user's characters, dances and dance slots, and draws new ones from the gacha tables.
 * A character goes by two numbers: its key, which is the id of an owned row, and its row in the
 * character table, to which ownedCharacter leads from a key. The set functions write what they are
 * given, so checks of ownership and copies must come first, through the reading functions. Adding
 * a character or dance also enters it in the collection book.
 */
#include "backend/families/characters.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "backend/families/users.h"
#include "base/containers.h"

namespace backend {
namespace {

// The view is TEMP, so it goes with the connection and is made anew at each start; running this
// script twice on one connection would fail.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS characters (
        id        INTEGER PRIMARY KEY AUTOINCREMENT,
        user      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        character INTEGER NOT NULL,  -- row of the character table
        -- Named as on the wire. NULL and -1 are both an empty slot.
        Dance0 INTEGER, Dance1 INTEGER, Dance2 INTEGER, Dance3 INTEGER, Dance4 INTEGER,
        Dance5 INTEGER, Dance6 INTEGER, Dance7 INTEGER, Dance8 INTEGER, Dance9 INTEGER,
        DancePang0 INTEGER, DancePang1 INTEGER, DancePang2 INTEGER, DancePang3 INTEGER, DancePang4 INTEGER
    );
    CREATE INDEX IF NOT EXISTS characters_by_user ON characters (user);

    -- A row stays when its last copy goes, so this is the collection book of dances too.
    CREATE TABLE IF NOT EXISTS dances (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        dance  INTEGER NOT NULL,
        copies INTEGER NOT NULL CHECK (copies >= 0),
        PRIMARY KEY (user, dance)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS character_book (
        user      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        character INTEGER NOT NULL,
        PRIMARY KEY (user, character)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS free_draws (
        user     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        slot     INTEGER NOT NULL,
        drawn_at INTEGER NOT NULL,
        PRIMARY KEY (user, slot)
    ) WITHOUT ROWID;

    -- Owned characters under the protocol's names.
    CREATE TEMP VIEW character_cards AS
    SELECT user AS userKey, id AS Character_Key, character AS Character_Index,
           Dance0, Dance1, Dance2, Dance3, Dance4, Dance5, Dance6, Dance7, Dance8, Dance9,
           DancePang0, DancePang1, DancePang2, DancePang3, DancePang4
    FROM characters;
)";

// The position of a key is its slot in free_draws: "DoneDay" is slot 2, so a new order would mix
// up the stored times.
constexpr const char* kFreeDrawKeys[] = {"ConeDay", "CthreeDay", "DoneDay", "DthreeDay"};
constexpr int kNeverDrawn = 365 * kDay;  // longer than any wait

int drawFrom(World& world, const auto& table, int gachaTable) {
    // Two draws: a group by weight, then one of its rows with equal chances. A group of weight 10
    // in 100 with five rows gives each row 2 in 100. pick throws when no row has the group.
    const int group = world.random.pickWeighted(world.tables.gachas[gachaTable].chances).group;
    return world.random.pick(table.idsWhere([&](const auto& row) { return row.gachaGroup == group; }));
}

void listCharacters(Call& call) {
    call.reply.setList(
        "Character", call.db.rows("SELECT * FROM character_cards WHERE userKey = ? ORDER BY Character_Key", call.user));
}

void listDances(Call& call) {
    // Rows without copies stay in the table for the collection book, so they are filtered out
    // here.
    call.reply.setList("DanceList", call.db.rows(R"(
        SELECT dance AS DanceIndex, copies AS amount FROM dances WHERE user = ? AND copies > 0)",
                                                 call.user));
}

void getSpecialPartner(Call& call) {
    const int partner = operatorUser(call);
    const int key = userRow(call, partner).integer("main_character");
    call.reply.set("NikitaKey", partner);
    call.reply.set(required(call.db.row("SELECT * FROM character_cards WHERE Character_Key = ?", key)));
}

}  // namespace

int addCharacter(World& world, int user, int character) {
    require(world.tables.characters.has(character));
    // The book has one entry for a character, and IGNORE lets a second copy of it pass.
    world.db.run("INSERT OR IGNORE INTO character_book VALUES (?, ?)", user, character);
    return world.db.insert("INSERT INTO characters (user, character) VALUES (?, ?)", user, character);
}

void addDance(World& world, int user, int dance, int copies) {
    require(world.tables.dances.has(dance));
    // ?3 is both the first amount and the increase: with 2 held, adding 3 gives 5.
    world.db.run("INSERT INTO dances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET copies = copies + ?3", user, dance,
                 copies);
}

const Character& ownedCharacter(World& world, int user, int key) {
    // Matching the user too makes another user's key give no row, which `required` refuses.
    const auto character = world.db.integer("SELECT character FROM characters WHERE id = ? AND user = ?", key, user);
    return world.tables.characters[required(character)];
}

void setMainCharacter(World& world, int user, int key) {
    world.db.run("UPDATE users SET main_character = ? WHERE id = ?", key, user);
}

void setDanceSlots(World& world, int key, const DanceSlots& dances) {
    constexpr Sql kUpdate = R"(
        UPDATE characters SET (Dance0, Dance1, Dance2, Dance3, Dance4, Dance5, Dance6, Dance7, Dance8, Dance9)
                            = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
        WHERE id = ?)";
    // Unpacks the array into ten parameters, with the key last for the WHERE; the array's size
    // must match the marks in the statement.
    std::apply([&](auto... dance) { world.db.run(kUpdate, dance..., key); }, dances);
}

// The slots are read by column name: the prefix "Dance" and slot 3 give Dance3. An empty slot
// reads as -1, whether NULL or -1 is stored.
template <std::size_t N>
std::array<int, N> slotsOf(World& world, int key, std::string_view prefix) {
    const Row row = required(world.db.row("SELECT * FROM characters WHERE id = ?", key));
    std::array<int, N> slots;
    for (std::size_t slot = 0; slot < N; ++slot) slots[slot] = row.integer(std::string(prefix) + std::to_string(slot));
    return slots;
}

DanceSlots danceSlotsOf(World& world, int key) { return slotsOf<std::tuple_size_v<DanceSlots>>(world, key, "Dance"); }

PangDances pangDancesOf(World& world, int key) {
    return slotsOf<std::tuple_size_v<PangDances>>(world, key, "DancePang");
}

int danceCopies(World& world, int user, int dance) {
    return world.db.integer("SELECT copies FROM dances WHERE user = ? AND dance = ?", user, dance).value_or(0);
}

bool isSpecialDance(const Character& character, int dance) {
    return dance != kNoDance && base::contains(character.specialDances, dance);
}

// Counts the slots that hold the dance on the user's other characters, leaving out those of
// `exceptKey`. Two slots on one character and one on another make 3. The pang slots do not count.
int danceCopiesInUse(World& world, int user, int exceptKey, int dance) {
    int uses = 0;
    for (const int key : world.db.integers("SELECT id FROM characters WHERE user = ? AND id != ?", user, exceptKey)) {
        // A character's special dance takes up no copy on that character.
        if (isSpecialDance(ownedCharacter(world, user, key), dance)) continue;
        uses += static_cast<int>(std::ranges::count(danceSlotsOf(world, key), dance));
    }
    return uses;
}

void setPangDances(World& world, int key, const PangDances& dances) {
    constexpr Sql kUpdate = R"(
        UPDATE characters SET (DancePang0, DancePang1, DancePang2, DancePang3, DancePang4) = (?, ?, ?, ?, ?)
        WHERE id = ?)";
    std::apply([&](auto... dance) { world.db.run(kUpdate, dance..., key); }, dances);
}

// Returns a row of the table and stores nothing; the user owns the result only after addCharacter.
int drawCharacter(World& world, int gachaTable) { return drawFrom(world, world.tables.characters, gachaTable); }

int drawDance(World& world, int gachaTable) { return drawFrom(world, world.tables.dances, gachaTable); }

void describeFreeDraws(Call& call) {
    for (int slot = 0; const char* key : kFreeDrawKeys) {
        // Seconds since the draw, or nothing if the slot was never drawn. `slot++` keeps the slot
        // in step with its key.
        const auto since = call.db.integer("SELECT ? - drawn_at FROM free_draws WHERE user = ? AND slot = ?", call.now,
                                           call.user, slot++);
        call.reply.set(key, since.value_or(kNeverDrawn));
    }
}

extern const Family kCharactersFamily = {
    .schema = kSchema,
    .routes =
        {
            {111, listCharacters, Sender::User, kAnyCaller},
            {157, listDances},
            {224, getSpecialPartner},
        },
};

}  // namespace backend
