/*
 * Keeps what stands and lies in a club, and the fame that comes of it. The club is sent whole when
 * it is loaded, and is then changed by one item a request or by filling a whole surface; both ways
 * end by counting the fame anew and storing it. Tiles and walls are the hard part: a place without
 * a piece of its own shows the fill, and a cover or a swap may take two requests. The half that is
 * done waits in open_changes, one row a user, until the next request completes it or the player's
 * next load settles it. While it waits, other changes are refused.
 */
#include "backend/families/layout.h"

#include <algorithm>
#include <map>

#include "backend/families/floor.h"
#include "backend/families/storage.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "base/containers.h"

namespace backend {
namespace {

// `kind` is computed from the code by dropping the last four digits and keeping the next two, so
// 70112 is of kind 7 and 130046 of kind 13. It cannot be written, and it leaves the rotation out.
// Rows of open_changes are inserted by position, so its columns must keep their order.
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
    CREATE TABLE IF NOT EXISTS open_changes (
        user  INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        step  INTEGER NOT NULL,
        kind  INTEGER NOT NULL,
        x     INTEGER NOT NULL,
        y     INTEGER NOT NULL,
        code  INTEGER NOT NULL,
        piece INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS items_by_staff ON items (staff) WHERE staff IS NOT NULL;
)";

struct Surface {
    const char* replyKey;
    int defaultItem;
};

// A fill request names its surface by the position here, so the order is part of the protocol. The
// kind of a surface is taken from its default item.
constexpr Surface kSurfaces[] = {{"allTile", 70112}, {"allWallPaper", 90127}, {"allOuterWall", 130046}};

// Music boxes and the DJ count down; bars, stages and the ticket booth count up.
Time facilityClock(const Row& item, Time elapsed) {
    // A production of 600 seconds that began 450 seconds ago shows 150 on a music box and 450 on a
    // bar; after 700 seconds the music box shows 0, not a negative time.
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

// The length of a side in tiles; the highest coordinate is one less.
int floorSide(Call& call) {
    return kSmallestFloor + required(call.db.integer("SELECT enlarged FROM clubs WHERE user = ?", call.user));
}

bool standsOnFloor(ItemKind kind) {
    using enum ItemKind;
    // Lists the kinds that a single position along the walls describes; the others, tiles among
    // them, need both x and y.
    return !base::contains(std::array{Door, InnerWall, InnerWallItem, OuterWall, OuterWallItem, TicketBooth}, kind);
}

Placement readPlacement(Call& call) {
    const int code = call.request.integer("item_Index", 0, kRotations * kRotationStep - 1);
    const int last = floorSide(call) - 1;
    if (standsOnFloor(kindOf(code))) {
        return {code, call.request.integer("x", 0, last), call.request.integer("y", 0, last)};
    }
    // Both walls share one number: positions on the second begin at kWallAlongY. On a floor of
    // side 12 the valid ones are 0 to 11 and kWallAlongY to kWallAlongY + 11, and the remainder
    // check refuses the gap between them.
    const int position = call.request.integer("x", 0, kWallAlongY + last);
    require(position % kWallAlongY <= last);
    return {code, position};
}

// `piece` matters just for a half-done swap, where it is the key of the piece already laid; -1
// means none.
void openChangeOf(Call& call, OpenStep step, ItemKind kind, Spot spot, int code, int piece = -1) {
    // The user is the primary key, so this fails if another change is still open. Callers check or
    // close it first.
    call.db.run("INSERT INTO open_changes VALUES (?, ?, ?, ?, ?, ?, ?)", call.user, step, kind, spot.x, spot.y, code,
                piece);
}

void closeChange(Call& call) { call.db.run("DELETE FROM open_changes WHERE user = ?", call.user); }

// The game loads its own club only with an empty request queue, so a change still open was cut off by a stop: the
// club is as it was before it. What left the floor otherwise is in storage, as the game would have put it.
void settleAfterStop(Call& call) {
    // Visitors load the club through the same route, and must not undo what its owner is in the
    // middle of.
    if (call.caller != call.user) return;
    if (const std::optional<OpenChange> change = openChange(call, call.user)) {
        // The piece was deleted and put into storage, so it is laid again and taken back out. The
        // change holds its code with the rotation, so it lies as before, though under a new key.
        if (change->step == OpenStep::Lifted) {
            placeItem(call, call.user, {change->code, change->x, change->y});
            takeBack(call, call.user, change->code);
        } else if (change->step == OpenStep::HalfSwapped) {
            // Without the piece that the first half laid, the place shows the fill again. A change
            // stored ahead needs no such step, as nothing was moved for it yet.
            call.db.run("DELETE FROM items WHERE id = ?", change->piece);
        }
        closeChange(call);
    }
    storeTakenOff(call, call.user);
}

void getLayout(Call& call) {
    // Comes before the items are read, since it may lay or delete some.
    settleAfterStop(call);
    // Nobody tends a seeded club, so its shift has always just begun.
    const bool timeless = roleOf(call, call.user) != Role::Player;
    call.reply.setList("Interior");
    for (const Row& item : call.db.rows("SELECT * FROM items WHERE user = ? ORDER BY id", call.user)) {
        // A start later than now counts as no time passed.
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

// Of the pieces of a surface, one lies at each place.
int replaceAt(Call& call, ItemKind kind, Spot spot, int code) {
    // Deletes whatever number of pieces lies there, so duplicates do not outlive a replacement.
    // The new piece gets a new key.
    call.db.run("DELETE FROM items WHERE user = ? AND kind = ? AND x = ? AND y = ?", call.user, kind, spot.x, spot.y);
    return placeItem(call, call.user, {code, spot.x, spot.y});
}

void storePiece(Call& call, const Row& piece) {
    const int code = piece.integer("code");
    const ItemKind kind = kindOf(code);
    const Spot spot = spotOf(piece);
    require(!openChange(call, call.user));
    // Deleted before the floor is read below, so a piece found at the spot is another one.
    call.db.run("DELETE FROM items WHERE id = ?", piece.integer("id"));
    takeOff(call, call.user, code);
    // The game stores a surface's piece only to cover its place, at once; a second piece there was one too many.
    if (isSurface(kind) && !ClubFloor(call, call.user).pieceAt(kind, spot)) {
        // The spot now shows the fill, and the next request has to cover this very spot.
        openChangeOf(call, OpenStep::Lifted, kind, spot, code);
    }
}

// Tiles and walls change places: what lay where the piece goes takes the place that it leaves.
void swapSurface(Call& call, const Row& piece, Placement to) {
    const ItemKind kind = kindOf(to.code);
    const Spot from = spotOf(piece), onto{to.x, to.y};
    // Turning a piece in place swaps nothing; moveItem still writes its new code.
    if (from == onto) return;
    // Read before anything changes, as both the piece and the fill at the target are needed as
    // they were.
    const ClubFloor floor(call, call.user);
    const std::optional<Row> there = floor.pieceAt(kind, onto);
    constexpr Sql kDropOthers =
        "DELETE FROM items WHERE user = ? AND kind = ? AND x = ? AND y = ? AND id NOT IN (?, ?)";
    const int moved = piece.integer("id");
    // Without a piece at the target, the moved one's key is repeated to fill the second place in
    // NOT IN.
    const int other = there ? there->integer("id") : moved;
    // Leaves at most the two pieces that change places, whatever else had piled up at either spot.
    call.db.run(kDropOthers, call.user, kind, onto.x, onto.y, moved, other);
    call.db.run(kDropOthers, call.user, kind, from.x, from.y, moved, other);
    if (there) {
        call.db.run("UPDATE items SET code = ?, x = ?, y = ? WHERE id = ?",
                    placedCode(kind, from, there->integer("code")), from.x, from.y, other);
    } else {
        // The target showed just the fill, so what it showed becomes a real piece at the old spot.
        // The moved piece itself is updated by moveItem.
        placeItem(call, call.user, {placedCode(kind, from, floor.shownAt(kind, onto)), from.x, from.y});
    }
}

void moveItem(Call& call, int key) {
    const Placement to = readPlacement(call);
    const Row piece = placedItem(call, call.user, key);
    // A move may turn an item but not make it another one, so the codes must agree apart from the
    // rotation.
    require(withoutRotation(piece.integer("code")) == withoutRotation(to.code) && !openChange(call, call.user));
    // Swaps before the update: afterwards the moved piece itself would be found at the target.
    if (isSurface(kindOf(to.code))) swapSurface(call, piece, to);
    call.db.run("UPDATE items SET code = ?, x = ?, y = ? WHERE id = ?", to.code, to.x, to.y, key);
}

// The shop sells an item for gold only from its level on; one for pop at any level.
void payFor(Call& call, bool fromStorage, int code) {
    // A piece from storage costs one stored copy, and neither money nor a level.
    if (fromStorage) return takeFromStorage(call, call.user, code);
    const Item& item = call.tables.items[withoutRotation(code)];
    pay(call, item.price);
    // The list price decides whether the level matters, while the amount paid above comes from
    // `price`.
    require(item.listPrice.currency == RewardKind::Pop || reachedLevel(call, call.user) >= item.level);
}

// Music boxes, bars and stages stand in the club only as many as the level allows. A club has one door, one DJ booth
// and one ticket booth: the game puts the old one away before it places a new one.
bool mayInstall(Call& call, ItemKind kind) {
    // The limits follow the level reached, and kinds without a case below have none.
    const Level& level = call.tables.levels[reachedLevel(call, call.user)];
    int allowed = 0;
    switch (kind) {
        case ItemKind::MusicBox: allowed = level.musicBoxes; break;
        case ItemKind::Bar: allowed = level.bars; break;
        case ItemKind::Stage: allowed = level.stages; break;
        case ItemKind::Door:
        case ItemKind::DjBooth:
        case ItemKind::TicketBooth: allowed = 1; break;
        default: return true;
    }
    // Counts before the new item is laid, hence the strict comparison: with two allowed, one in
    // place leaves room and two do not. A count always gives a row, so the result can be
    // dereferenced.
    return *call.db.integer("SELECT count(*) FROM items WHERE user = ? AND kind = ?", call.user, kind) < allowed;
}

// A cover comes in two requests: the piece or the fill's tile that the place showed goes into storage, then the new
// piece is laid. A piece "from storage" that no cover announced is one that a swap brings from where the fill showed.
int placeSurface(Call& call, bool fromStorage, Placement placement) {
    const ItemKind kind = kindOf(placement.code);
    const Spot spot{placement.x, placement.y};
    const int code = withoutRotation(placement.code);
    const ClubFloor floor(call, call.user);
    // What the place shows before this request, be it a piece or the fill. The steps below compare
    // against it, so it is read before they change anything.
    const int shown = floor.shownAt(kind, spot);

    if (const std::optional<OpenChange> change = openChange(call, call.user)) {
        require(change->kind == kind);
        // Closed before the steps, because each of them completes the change; the checks that
        // follow use the copy in `change`.
        closeChange(call);
        switch (change->step) {
            // The lifted piece is in storage already, so it is enough that the cover comes to the
            // same place.
            case OpenStep::Lifted: require(Spot{change->x, change->y} == spot); break;
            case OpenStep::StoredAhead:
                // This announcement names an item but no place, so the place must show that item;
                // it goes into storage only now.
                require(shown == change->code);
                storeItem(call, call.user, shown);
                break;
            case OpenStep::HalfSwapped: {
                const Row first = placedItem(call, call.user, change->piece);
                // The second half mirrors the first. If P showed A and Q showed B, the first
                // request laid B at P and noted A; this one must lay A where B still shows.
                // Nothing is paid or taken from storage, as the two just change places.
                require(fromStorage && code == change->code && shown == withoutRotation(first.integer("code")));
                return replaceAt(call, kind, spot, placement.code);
            }
        }
        payFor(call, fromStorage, placement.code);
        return replaceAt(call, kind, spot, placement.code);
    }

    const std::optional<Row> piece = floor.pieceAt(kind, spot);
    // The piece is there already, so its key is the answer and storage stays as it is.
    if (fromStorage && piece && withoutRotation(piece->integer("code")) == code) return piece->integer("id");
    // The fill already shows this item here, so it becomes a piece of its own without using a
    // stored copy.
    if (fromStorage && !piece && shown == code) return placeItem(call, call.user, placement);
    // First half of a swap between two places that show no piece of their own. The item is not
    // taken from storage, and what it covers is noted for the second half.
    if (fromStorage && !piece && floor.showsBare(kind, code)) {
        const int key = placeItem(call, call.user, placement);
        openChangeOf(call, OpenStep::HalfSwapped, kind, spot, shown, key);
        return key;
    }
    payFor(call, fromStorage, placement.code);
    return replaceAt(call, kind, spot, placement.code);
}

int place(Call& call, bool fromStorage) {
    const Placement placement = readPlacement(call);
    if (isSurface(kindOf(placement.code))) return placeSurface(call, fromStorage, placement);
    // An unfinished cover or swap blocks all other items, too.
    require(!openChange(call, call.user) && mayInstall(call, kindOf(placement.code)));
    payFor(call, fromStorage, placement.code);
    return placeItem(call, call.user, placement);
}

// The game has counted the fame before the request's change, after it, or while it held the item in hand; a new
// booth is counted with the staff of the old one, which the game seats again once the booth has its key. `before` is
// -1 where the game cannot have counted it.
bool fitsFame(Call& call, int claimed, int before, int after, const Row& item, bool stored) {
    if (claimed == after || (before >= 0 && claimed == before)) return true;
    const int code = item.integer("code");
    // Before storing, the club had 500 and the item gives 30: a claim of 470 counts the item as
    // gone, whatever else the recount gives.
    if (stored) return claimed == before - call.tables.items[withoutRotation(code)].fame;
    const ItemKind kind = kindOf(code);
    if (kind != ItemKind::DjBooth && kind != ItemKind::TicketBooth) return false;
    const Job job = kind == ItemKind::DjBooth ? Job::Dj : Job::Ticketer;
    // Looks for characters that are neither staff nor dancers, as the old booth's staff is free by
    // now. Empty `staff` values are filtered out because NOT IN is never true for a list that
    // holds a NULL.
    for (const int character : call.db.integers(R"(
            SELECT character FROM characters WHERE user = ?
            AND id NOT IN (SELECT staff FROM items WHERE staff IS NOT NULL) AND id NOT IN (SELECT character FROM dancers))",
                                                call.user)) {
        const Character& staff = call.tables.characters[character];
        // With 500 after the change and a free character of the right job worth 40, a claim of 540
        // fits.
        if (staff.job == job && claimed == after + staff.fame) return true;
    }
    return false;
}

void changeLayout(Call& call) {
    enum class Action { Buy = 0, FromStorage = 1, Move = 2, Store = 3 };
    const Action action = call.request.choice("ACTION", Action::Store);
    const int claimed = call.request.amount("famous2");
    // Has to be counted before the change below is made.
    const int before = action == Action::Move ? -1 : fameOf(call, call.user);  // a move keeps it
    int key = call.request.integer("Interior_Key");
    std::optional<Row> item;
    if (action == Action::Store) {
        // Read before storing, which deletes the row; the other actions read the item once it lies
        // in its new place.
        item = placedItem(call, call.user, key);
        storePiece(call, *item);
    } else if (action == Action::Move) {
        moveItem(call, key);
    } else {
        key = place(call, action == Action::FromStorage);
    }
    if (!item) item = placedItem(call, call.user, key);
    const int after = fameOf(call, call.user);
    require(fitsFame(call, claimed, before, after, *item, action == Action::Store));
    // Stores the backend's own count, not the claimed one, which may lawfully differ from it.
    call.db.run("UPDATE users SET fame = ? WHERE id = ?", after, call.user);
    call.reply.set("Interior_Key", key);
    describeBalances(call);
}

// Pays for the places that show another piece, as far as storage has none to lay; what they showed goes to storage.
void fillSurface(Call& call) {
    const int code = call.request.integer("Item_Index");
    const ItemKind kind = kindOf(kSurfaces[call.request.integer("type", 0, base::countOf(kSurfaces) - 1)].defaultItem);
    require(kindOf(code) == kind && rotationOf(code) == 0 && !openChange(call, call.user));
    const ClubFloor floor(call, call.user);
    // How many places show each other item; places that already show the wanted one are not
    // counted.
    std::map<int, int> replaced;
    for (const Spot spot : floor.spotsOf(kind)) {
        if (const int shown = floor.shownAt(kind, spot); shown != code) ++replaced[shown];
    }
    int needed = 0;
    for (const auto& [shown, copies] : replaced) needed += copies;
    // If 124 places need the item and storage has 30, 30 are laid from there and 94 are bought.
    // The request must name the same 94, so a client with another view of the club is refused.
    const int laid = std::min(needed, storedCopies(call, call.user, code));
    const int bought = needed - laid;
    require(call.request.integer("TileAmount") == bought);

    const Price each = call.tables.items[code].price;
    pay(call, {each.currency, each.amount * bought});
    if (laid > 0) takeFromStorage(call, call.user, code, laid);
    for (const auto& [shown, copies] : replaced) takeOff(call, call.user, shown, copies);
    // The single pieces go, so that the new fill shows everywhere. This comes after the count
    // above, which needs them.
    call.db.run("DELETE FROM items WHERE user = ? AND kind = ?", call.user, kind);
    fillClub(call, call.user, code);
    call.db.run("UPDATE users SET fame = ? WHERE id = ?", fameOf(call, call.user), call.user);
    describeBalances(call);
}

void foundClub(World& world, int user) {
    // The club's row comes first: fillClub selects from it and would insert nothing without it.
    world.db.run("INSERT INTO clubs (user) VALUES (?)", user);
    for (const Surface& surface : kSurfaces) fillClub(world, user, surface.defaultItem);
}

}  // namespace

int placeItem(World& world, int user, Placement placement) {
    // Refuses a code whose item is not in the table. Staff, state and product take the defaults of
    // the schema, and the clock starts now.
    require(world.tables.items.has(withoutRotation(placement.code)));
    return world.db.insert("INSERT INTO items (user, code, x, y, started_at) VALUES (?, ?, ?, ?, ?)", user,
                           placement.code, placement.x, placement.y, world.now);
}

std::optional<OpenChange> openChange(World& world, int user) {
    const std::optional<Row> row = world.db.row("SELECT * FROM open_changes WHERE user = ?", user);
    if (!row) return std::nullopt;
    return OpenChange{
        OpenStep{row->integer("step")}, ItemKind{row->integer("kind")}, row->integer("x"), row->integer("y"),
        row->integer("code"),           row->integer("piece")};
}

// Notes that an item is to go into storage before its place is known, so the spot is left at 0, 0.
// placeSurface stores it once the cover arrives.
void storeAhead(World& world, int user, int code) {
    world.db.run("INSERT INTO open_changes VALUES (?, ?, ?, 0, 0, ?, -1)", user, OpenStep::StoredAhead, kindOf(code),
                 withoutRotation(code));
}

Row placedItem(World& world, int user, int key) {
    // Refuses a key that is unknown or belongs to another user, so callers can use the row without
    // checking its owner.
    return required(world.db.row("SELECT * FROM items WHERE id = ? AND user = ?", key, user));
}

void setStaff(World& world, int item, int characterKey) {
    // Asks for neither the item's owner nor the character's; the caller has to know both.
    world.db.run("UPDATE items SET staff = ? WHERE id = ?", characterKey, item);
}

void startProduction(World& world, int item, int product, int seconds) {
    // Writes state, start and length together, since facilityClock reads all three.
    world.db.run("UPDATE items SET state = ?, product = ?, started_at = ?, seconds = ? WHERE id = ?",
                 FacilityState::Running, product, world.now, seconds, item);
}

void fillClub(World& world, int user, int code) {
    // Replaces the user's earlier fill of the same kind, and notes how large the club is at this
    // moment.
    world.db.run("REPLACE INTO fills SELECT user, ?, ?, enlarged FROM clubs WHERE user = ?", kindOf(code),
                 withoutRotation(code), user);
}

void describeClub(Call& call) {
    // The column aliases become the keys of the reply.
    call.reply.set(required(call.db.row(R"(
        SELECT enlarged AS Enlarged, skin AS worldMapSelect, owned_skins AS worldMapOpen FROM clubs WHERE user = ?)",
                                        call.user)));
    for (const Surface& surface : kSurfaces) {
        // Each surface must have a fill, which foundClub lays for a new club.
        const Row fill = required(
            call.db.row("SELECT * FROM fills WHERE user = ? AND kind = ?", call.user, kindOf(surface.defaultItem)));
        call.reply.set(surface.replyKey, fill.integer("code"));
        call.reply.set(surface.replyKey + std::string("Enlarged"), fill.integer("enlarged"));
    }
}

// getLayout is the one route here with kAnyCaller, so it has to tell the owner from a visitor by
// itself.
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
