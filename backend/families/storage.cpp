/*
 * Counts the item copies a user holds off the floor, in two tables: taken_off for what has just
 * left the floor, and storage for what has arrived. Usually takeOff adds to the first and putIn
 * later moves the copies to the second; storeTakenOff moves whatever remains. Codes lose their
 * rotation on the way in, so all orientations of an item share one count.
 */
#include "backend/families/storage.h"

#include "backend/families/floor.h"
#include "backend/families/layout.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kMostCopiesAtOnce = 9999;

// What a sale brings: a tenth of a price in gold, and gold for a price in pop.
constexpr int kResaleDivisor = 10;
constexpr int kGoldPerPop = 100;

// Rows stay when their count falls to zero, so readers must treat a zero row like a missing one.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS storage (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        code   INTEGER NOT NULL,  -- without rotation
        copies INTEGER NOT NULL CHECK (copies >= 0),
        PRIMARY KEY (user, code)
    ) WITHOUT ROWID;
    -- What has left the floor and is on its way into storage.
    CREATE TABLE IF NOT EXISTS taken_off (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        code   INTEGER NOT NULL,  -- without rotation
        copies INTEGER NOT NULL CHECK (copies >= 0),
        PRIMARY KEY (user, code)
    ) WITHOUT ROWID;
)";

// The arguments are bound in the order copies, user, code, which both statements below rely on.
// False means that the row is missing or holds too few copies, and nothing has changed.
bool takeFrom(World& world, Sql sql, int user, int code, int copies) {
    return world.db.run(sql, copies, user, withoutRotation(code)) == 1;
}

// Test and subtraction are one statement: taking 4 from a count of 3 matches no row and leaves the
// 3.
constexpr Sql kUnstore = "UPDATE storage SET copies = copies - ?1 WHERE user = ?2 AND code = ?3 AND copies >= ?1";
constexpr Sql kUntake = "UPDATE taken_off SET copies = copies - ?1 WHERE user = ?2 AND code = ?3 AND copies >= ?1";

void listStorage(Call& call) {
    call.reply.setList("StorageList", call.db.rows(R"(
        SELECT code AS Item_Index, copies AS amount FROM storage WHERE user = ? AND copies > 0)",
                                                   call.user));
}

// Only what the floor let go of: a tile of the fill is stored just before the piece that covers it is laid.
void putIn(Call& call) {
    const int code = withoutRotation(call.request.integer("Item_Index"));
    const int copies = call.request.integer("amount", 1, kMostCopiesAtOnce);
    require(call.tables.items.has(code));
    // While a change is open, only the item it has lifted may be stored.
    const std::optional<OpenChange> change = openChange(call, call.user);
    require(!change || (change->step == OpenStep::Lifted && withoutRotation(change->code) == code));
    if (takeFrom(call, kUntake, call.user, code, copies)) return storeItem(call, call.user, code, copies);
    // Reached when taken_off holds too few copies. Then only a single surface piece, with no
    // change open, is accepted ahead of its removal.
    require(!change && copies == 1 && isSurface(kindOf(code)));
    storeAhead(call, call.user, code);
}

// Taking out to place is done by the placement itself, and by the fill; the game tells it after them.
void takeOut(Call& call) {
    const int code = withoutRotation(call.request.integer("Item_Index"));
    const int copies = call.request.integer("amount", 1, kMostCopiesAtOnce);
    require(call.tables.items.has(code));
    // Set, the flag means a sale. Otherwise no copies move here, and the reply only repeats the
    // amount and the balances.
    if (call.request.flag("type")) {
        require(!openChange(call, call.user));
        // Refuses when there are too few copies, so it has to come before the gold is credited.
        takeFromStorage(call, call.user, code, copies);
        const auto [currency, price] = call.tables.items[code].listPrice;
        // An item priced at 5 pop brings 500 gold and one at 250 gold brings 25. The division
        // rounds down for each copy, so a price of 9 gold brings nothing however many are sold.
        const int each = currency == RewardKind::Pop ? price * kGoldPerPop : price / kResaleDivisor;
        credit(call, call.user, RewardKind::Gold, each * copies);
    }
    call.reply.set("amount", copies);
    describeBalances(call);
}

}  // namespace

void storeItem(World& world, int user, int code, int copies) {
    require(world.tables.items.has(withoutRotation(code)));
    world.db.run("INSERT INTO storage VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET copies = copies + ?3", user,
                 withoutRotation(code), copies);
}

void takeOff(World& world, int user, int code, int copies) {
    world.db.run("INSERT INTO taken_off VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET copies = copies + ?3", user,
                 withoutRotation(code), copies);
}

void takeFromStorage(World& world, int user, int code, int copies) {
    require(takeFrom(world, kUnstore, user, code, copies));
}

// Gives 0 for an item the user has never stored.
int storedCopies(World& world, int user, int code) {
    return world.db.integer("SELECT copies FROM storage WHERE user = ? AND code = ?", user, withoutRotation(code))
        .value_or(0);
}

// Looks in taken_off first, since a copy that is not yet stored is still counted there. When
// neither table has one, nothing changes and nothing is refused.
void takeBack(World& world, int user, int code) {
    if (!takeFrom(world, kUntake, user, code, 1)) takeFrom(world, kUnstore, user, code, 1);
}

// Adds to what is already stored: 2 in storage and 3 taken off become 5.
void storeTakenOff(World& world, int user) {
    world.db.run(R"(
        INSERT INTO storage SELECT user, code, copies FROM taken_off WHERE user = ?1 AND copies > 0
        ON CONFLICT DO UPDATE SET copies = copies + excluded.copies)",
                 user);
    // Without this, the next call would store the same copies again.
    world.db.run("DELETE FROM taken_off WHERE user = ?", user);
}

extern const Family kStorageFamily = {
    .schema = kSchema,
    .routes =
        {
            {160, listStorage},
            {161, putIn},
            {162, takeOut},
        },
};

}  // namespace backend
