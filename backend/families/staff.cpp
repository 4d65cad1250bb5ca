/*
 * Keeps the dancers who stand on users' stages, one row tying a stage item to a character, a tile
 * and a direction. The requests check the stage's owner before they change a row, while addDancer
 * inserts without checks, so that code with only a World can use it too.
 */
#include "backend/families/staff.h"

#include "backend/families/characters.h"
#include "backend/families/layout.h"

namespace backend {
namespace {

// A character is UNIQUE here, so it can stand on one stage at a time.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS dancers (
        id        INTEGER PRIMARY KEY AUTOINCREMENT,
        stage     INTEGER NOT NULL REFERENCES items ON DELETE CASCADE,
        character INTEGER NOT NULL UNIQUE REFERENCES characters ON DELETE CASCADE,
        x         INTEGER NOT NULL,
        y         INTEGER NOT NULL,
        direction INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS dancers_by_stage ON dancers (stage);
)";

void listDancers(Call& call) {
    call.reply.setList("StageCharacterList", call.db.rows(R"(
        SELECT dancers.id AS stageKey, stage AS Interior_Key, character AS Character_Key,
               dancers.x, dancers.y, direction
        FROM dancers JOIN items ON items.id = stage
        WHERE user = ? ORDER BY dancers.id)",
                                                          call.user));
}

// With "type" set it moves a dancer already on the stage; without it, it adds one. Both paths
// first pass the same checks of stage, character and tile.
void placeDancer(Call& call) {
    const Row stage = placedItem(call, call.user, call.request.integer("Interior_Key"));
    const int key = stage.integer("id");
    const int code = stage.integer("code");
    const int character = call.request.integer("Character_Key");
    require(kindOf(code) == ItemKind::Stage && ownedCharacter(call, call.user, character).job == Job::Dancer);

    // The items table is keyed by the code without rotation, but the tile range needs the
    // rotation: a footprint of 3 by 2 allows x from 0 to 2 and y from 0 to 1.
    const Item& item = call.tables.items[withoutRotation(code)];
    const Extent size = item.footprint(rotationOf(code));
    const StagePlace place{call.request.integer("x", 0, size.x - 1), call.request.integer("y", 0, size.y - 1),
                           call.request.integer("direction", 0, kRotations - 1)};
    if (call.request.flag("type")) {
        // Matching the stage as well ties "stageKey" to the stage checked above; a key from
        // another stage changes no row and is refused.
        require(call.db.run("UPDATE dancers SET x = ?, y = ?, direction = ? WHERE id = ? AND stage = ?", place.x,
                            place.y, place.direction, call.request.integer("stageKey"), key) == 1);
        return;
    }
    const int dancers = *call.db.integer("SELECT count(*) FROM dancers WHERE stage = ?", key);
    // With a capacity of 2, a stage holding one dancer takes another and a stage holding two
    // refuses. The second test looks at all stages, ahead of the UNIQUE constraint.
    require(dancers < item.dancerCapacity && !call.db.exists("SELECT 1 FROM dancers WHERE character = ?", character));
    // An empty stage has earned no tips.
    if (dancers == 0) call.db.run("UPDATE items SET started_at = ? WHERE id = ?", call.now, key);
    call.reply.set("stageKey", addDancer(call, key, character, place));
}

// A dancer's row names no user, so ownership is found through the stage's item.
void removeDancer(Call& call) {
    require(call.db.run("DELETE FROM dancers WHERE id = ? AND stage IN (SELECT id FROM items WHERE user = ?)",
                        call.request.integer("stageKey"), call.user) == 1);
}

}  // namespace

// Ownership, capacity and tile range are for the caller to check.
int addDancer(World& world, int stage, int characterKey, StagePlace place) {
    return world.db.insert("INSERT INTO dancers (stage, character, x, y, direction) VALUES (?, ?, ?, ?, ?)", stage,
                           characterKey, place.x, place.y, place.direction);
}

extern const Family kStaffFamily = {
    .schema = kSchema,
    .routes =
        {
            {153, listDancers, Sender::User, kAnyCaller},
            {154, placeDancer},
            {155, removeDancer},
        },
};

}  // namespace backend
