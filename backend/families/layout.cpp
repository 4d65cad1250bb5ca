#include "backend/families/layout.h"

#include <algorithm>

#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "base/containers.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS clubs (
        user        INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        enlarged    INTEGER NOT NULL DEFAULT 0,  -- tiles beyond the smallest floor
        skin        INTEGER NOT NULL DEFAULT 0,
        owned_skins INTEGER NOT NULL DEFAULT 1   -- a decimal digit a skin, the units first
    );
    CREATE TABLE IF NOT EXISTS fills (
        user     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind     INTEGER NOT NULL,
        code     INTEGER NOT NULL,
        enlarged INTEGER NOT NULL,  -- the club's, when it was filled
        PRIMARY KEY (user, kind)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS items (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        user       INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        code       INTEGER NOT NULL,  -- with its rotation
        kind       INTEGER AS (code / 10000 % 100),
        x          INTEGER NOT NULL,
        y          INTEGER NOT NULL,
        -- The rest is for facilities.
        staff      INTEGER REFERENCES characters ON DELETE SET NULL,
        state      INTEGER NOT NULL DEFAULT 1,
        product    INTEGER NOT NULL DEFAULT 0,  -- recipe or drink
        started_at INTEGER NOT NULL,            -- for stages and the ticket booth, the last collection
        seconds    INTEGER NOT NULL DEFAULT 0   -- how long the running production takes
    );
    CREATE INDEX IF NOT EXISTS items_by_user ON items (user);
    CREATE INDEX IF NOT EXISTS items_by_staff ON items (staff) WHERE staff IS NOT NULL;
)";

struct Surface {
    const char* replyKey;
    int defaultItem;
};

constexpr Surface kSurfaces[] = {{"allTile", 70112}, {"allWallPaper", 90127}, {"allOuterWall", 130046}};

// Music boxes and the DJ count down; bars, stages and the ticket booth count up.
Time facilityClock(const Row& item, Time elapsed) {
    const bool running = item.integer("state") == static_cast<int>(FacilityState::Running);
    switch (kindOf(item.integer("code"))) {
        case ItemKind::MusicBox:
        case ItemKind::DjBooth: return running ? std::max<Time>(item.time("seconds") - elapsed, 0) : 0;
        case ItemKind::Bar: return running ? elapsed : 0;
        case ItemKind::Stage: return elapsed;
        case ItemKind::TicketBooth: return item.integer("staff") == -1 ? 0 : elapsed;
        default: return 0;
    }
}

void getLayout(Call& call) {
    // Nobody tends a seeded club, so its shift has always just begun.
    const bool timeless = roleOf(call, call.user) != Role::Player;
    call.reply.setList("Interior");
    for (const Row& item : call.db.rows("SELECT * FROM items WHERE user = ? ORDER BY id", call.user)) {
        const Time elapsed = timeless ? 0 : std::max<Time>(call.now - item.time("started_at"), 0);
        call.reply.append("Interior")
            .set("Interior_Key", item.integer("id"))
            .set("Item_Index", item.integer("code"))
            .set("x", item.integer("x"))
            .set("y", item.integer("y"))
            .set("STATE", item.integer("state"))
            .set("Sales_Index", item.integer("product"))
            .set("Complete_Time", facilityClock(item, elapsed))
            .set("Character_Key", item.integer("staff"));
    }
}

int floorSide(Call& call) {
    return kSmallestFloor + required(call.db.integer("SELECT enlarged FROM clubs WHERE user = ?", call.user));
}

bool standsOnFloor(ItemKind kind) {
    using enum ItemKind;
    return !base::contains(std::array{Door, InnerWall, InnerWallItem, OuterWall, OuterWallItem, TicketBooth}, kind);
}

// Overlaps are the client's to avoid: two tiles share a cell between the two requests of a swap.
Placement readPlacement(Call& call) {
    const int code = call.request.integer("item_Index", 0, kRotations * kRotationStep - 1);
    const int last = floorSide(call) - 1;
    if (standsOnFloor(kindOf(code))) {
        return {code, call.request.integer("x", 0, last), call.request.integer("y", 0, last)};
    }
    const int position = call.request.integer("x", 0, kWallAlongY + last);
    require(position % kWallAlongY <= last);
    return {code, position};
}

void moveItem(Call& call, int key) {
    const auto [code, x, y] = readPlacement(call);
    require(withoutRotation(placedItem(call, call.user, key).integer("code")) == withoutRotation(code));
    call.db.run("UPDATE items SET code = ?, x = ?, y = ? WHERE id = ?", code, x, y, key);
}

// The storage is told by requests of its own.
void changeLayout(Call& call) {
    enum class Action { Buy = 0, FromStorage = 1, Move = 2, Store = 3 };
    const Action action = call.request.choice("ACTION", Action::Store);
    int key = call.request.integer("Interior_Key");
    if (action == Action::Store) {
        require(call.db.run("DELETE FROM items WHERE id = ? AND user = ?", key, call.user) == 1);
    } else if (action == Action::Move) {
        moveItem(call, key);
    } else {
        const Placement placement = readPlacement(call);
        key = placeItem(call, call.user, placement);
        if (action == Action::Buy) pay(call, call.tables.items[withoutRotation(placement.code)].price);
    }
    call.db.run("UPDATE users SET fame = ? WHERE id = ?", call.request.amount("famous2"), call.user);
    call.reply.set("Interior_Key", key);
    describeBalances(call);
}

void fillSurface(Call& call) {
    const int code = call.request.integer("Item_Index");
    const ItemKind kind = kindOf(kSurfaces[call.request.integer("type", 0, base::countOf(kSurfaces) - 1)].defaultItem);
    require(kindOf(code) == kind);
    const int side = floorSide(call);
    const int bought = call.request.integer("TileAmount", 0, kind == ItemKind::FloorTile ? side * side : 2 * side);
    const Price each = call.tables.items[code].price;
    pay(call, {each.currency, each.amount * bought});
    call.db.run("DELETE FROM items WHERE user = ? AND kind = ?", call.user, kind);
    fillClub(call, call.user, code);
    describeBalances(call);
}

void foundClub(World& world, int user) {
    world.db.run("INSERT INTO clubs (user) VALUES (?)", user);
    for (const Surface& surface : kSurfaces) fillClub(world, user, surface.defaultItem);
}

}  // namespace

int placeItem(World& world, int user, Placement placement) {
    require(world.tables.items.has(withoutRotation(placement.code)));
    return world.db.insert("INSERT INTO items (user, code, x, y, started_at) VALUES (?, ?, ?, ?, ?)", user,
                           placement.code, placement.x, placement.y, world.now);
}

Row placedItem(World& world, int user, int key) {
    return required(world.db.row("SELECT * FROM items WHERE id = ? AND user = ?", key, user));
}

void setStaff(World& world, int item, int characterKey) {
    world.db.run("UPDATE items SET staff = ? WHERE id = ?", characterKey, item);
}

void startProduction(World& world, int item, int product, int seconds) {
    world.db.run("UPDATE items SET state = ?, product = ?, started_at = ?, seconds = ? WHERE id = ?",
                 FacilityState::Running, product, world.now, seconds, item);
}

void fillClub(World& world, int user, int code) {
    world.db.run("REPLACE INTO fills SELECT user, ?, ?, enlarged FROM clubs WHERE user = ?", kindOf(code),
                 withoutRotation(code), user);
}

void describeClub(Call& call) {
    call.reply.set(required(call.db.row(R"(
        SELECT enlarged AS Enlarged, skin AS worldMapSelect, owned_skins AS worldMapOpen FROM clubs WHERE user = ?)",
                                        call.user)));
    for (const Surface& surface : kSurfaces) {
        const Row fill = required(
            call.db.row("SELECT * FROM fills WHERE user = ? AND kind = ?", call.user, kindOf(surface.defaultItem)));
        call.reply.set(surface.replyKey, fill.integer("code"));
        call.reply.set(surface.replyKey + std::string("Enlarged"), fill.integer("enlarged"));
    }
}

extern const Family kLayoutFamily = {
    .schema = kSchema,
    .routes =
        {
            {104, getLayout, Sender::User, kAnyCaller},
            {105, changeLayout},
            {165, fillSurface},
        },
    .welcome = foundClub,
};

}  // namespace backend
