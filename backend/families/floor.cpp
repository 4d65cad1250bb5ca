/*
 * Rebuilds a club from its stored size, fills and items, and reckons fame from the result. The
 * constructor reads the rows once and the methods answer from its maps, so a ClubFloor is a
 * snapshot: after a change to the layout a new one is needed. A surface spot shows its piece, else
 * the fill, else the first look, and the fame sums build on that. fameOf adds the characters at
 * work and the main one, and fameGrade turns a sum into a grade.
 */
#include "backend/families/floor.h"

#include <algorithm>
#include <array>

#include "backend/families/layout.h"
#include "backend/families/users.h"

namespace backend {
namespace {

// Where the game keeps a kind's pieces: the floor's four layers, then the walls' rows, the door and the ticket booth.
int layerOf(ItemKind kind) {
    using enum ItemKind;
    // The layer is part of the key in shown_: a rug and a table can share a cell, while two pieces
    // of the same layer hide one another. Kinds not named here count as furniture in layer 2.
    switch (kind) {
        case FloorTile: return 0;
        case Rug: return 1;
        case Hanging: return 3;
        case InnerWall: return 4;
        case InnerWallItem: return 5;
        case OuterWall: return 6;
        case OuterWallItem: return 7;
        case Door: return 8;
        case TicketBooth: return 9;
        default: return 2;
    }
}

// Floor tiles and inner walls are left out because they are summed through shownAt, and would
// otherwise count twice.
constexpr int kObjectLayers[] = {1, 2, 3};

// Grades start at these.
constexpr int kFameGradeStarts[] = {100, 200, 500, 1000, 2000, 5000, 10'000};

int itemFame(const Catalogue& tables, int code) { return code == 0 ? 0 : tables.items[withoutRotation(code)].fame; }

}  // namespace

bool isSurface(ItemKind kind) {
    return kind == ItemKind::FloorTile || kind == ItemKind::InnerWall || kind == ItemKind::OuterWall;
}

int firstLookOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::FloorTile: return 70112;
        case ItemKind::InnerWall: return 90127;
        case ItemKind::OuterWall: return 130046;
        default: throw std::logic_error("not a surface");
    }
}

// Any rotation that a wall piece arrives with is dropped: on the first wall it gets one step, on
// the one along y none. Other kinds keep the code they came with.
int placedCode(ItemKind kind, Spot spot, int code) {
    if (kind != ItemKind::InnerWall && kind != ItemKind::OuterWall) return code;
    return withoutRotation(code) + (spot.x < kWallAlongY ? kRotationStep : 0);
}

Spot spotOf(const Row& item) { return {item.integer("x"), item.integer("y")}; }

ClubFloor::ClubFloor(World& world, int user)
    : side_(kSmallestFloor + required(world.db.integer("SELECT enlarged FROM clubs WHERE user = ?", user))) {
    // A fill remembers how large the club was when it was made, so later enlargements do not
    // stretch it.
    for (const Row& fill : world.db.rows("SELECT kind, code, enlarged FROM fills WHERE user = ?", user)) {
        fills_[ItemKind{fill.integer("kind")}] = {fill.integer("code"), kSmallestFloor + fill.integer("enlarged")};
    }
    // The order by id lets the newest piece win, since each assignment overwrites the one before.
    for (Row& item : world.db.rows("SELECT id, code, x, y, staff FROM items WHERE user = ? ORDER BY id", user)) {
        const Spot spot = spotOf(item);
        const ItemKind kind = kindOf(item.integer("code"));
        // Has to copy the row before the next statement moves it away.
        lastOfKind_.insert_or_assign(kind, item);
        shown_.insert_or_assign({layerOf(kind), spot.x, spot.y}, std::move(item));
    }
}

std::vector<Spot> ClubFloor::spotsOf(ItemKind kind) const {
    std::vector<Spot> spots;
    // A side of 8 gives 64 floor cells, or 16 wall places: 8 from x = 0 and 8 from kWallAlongY,
    // all with y = 0.
    for (int i = 0; i < side_; ++i) {
        for (int j = 0; j < side_; ++j) {
            if (kind == ItemKind::FloorTile) spots.push_back({i, j});
        }
        if (kind != ItemKind::FloorTile) spots.insert(spots.end(), {Spot{i, 0}, Spot{kWallAlongY + i, 0}});
    }
    return spots;
}

std::optional<Row> ClubFloor::pieceAt(ItemKind kind, Spot spot) const {
    const auto found = shown_.find({layerOf(kind), spot.x, spot.y});
    if (found == shown_.end()) return std::nullopt;
    return found->second;
}

int ClubFloor::shownAt(ItemKind kind, Spot spot) const {
    if (const auto piece = pieceAt(kind, spot)) return withoutRotation(piece->integer("code"));
    const auto fill = fills_.find(kind);
    // Folds the second wall onto the first, so that x = kWallAlongY + 3 is tested as 3. With a
    // fill of side 8 in a club of side 10, cell (7, 7) shows the fill and (8, 2) the first look.
    // The kind must be a surface, as firstLookOf throws for others.
    const int along = spot.x % kWallAlongY;
    const bool filled = fill != fills_.end() && along < fill->second.side &&
                        (kind != ItemKind::FloorTile || spot.y < fill->second.side);
    return filled ? fill->second.code : firstLookOf(kind);
}

bool ClubFloor::showsBare(ItemKind kind, int code) const {
    return std::ranges::any_of(spotsOf(kind),
                               [&](Spot spot) { return !pieceAt(kind, spot) && shownAt(kind, spot) == code; });
}

int ClubFloor::interiorFame(const Catalogue& tables) const {
    int fame = 0;
    // Outer walls and what hangs on walls earn nothing.
    for (const ItemKind surface : {ItemKind::FloorTile, ItemKind::InnerWall}) {
        for (const Spot spot : spotsOf(surface)) fame += itemFame(tables, shownAt(surface, spot));
    }
    for (const auto& [place, piece] : shown_) {
        if (std::ranges::count(kObjectLayers, std::get<0>(place)) > 0) fame += itemFame(tables, piece.integer("code"));
    }
    // Just the last door and the last booth count, once each, wherever they stand; shown_ could
    // hold several at different spots.
    for (const ItemKind single : {ItemKind::Door, ItemKind::TicketBooth}) {
        if (const auto last = lastOfKind_.find(single); last != lastOfKind_.end()) {
            fame += itemFame(tables, last->second.integer("code"));
        }
    }
    return fame;
}

int ClubFloor::conceptScore(const Catalogue& tables, int theme) const {
    constexpr int kFreeConcept = 0;
    if (theme == kFreeConcept) return interiorFame(tables);
    // Inner walls, the door and the ticket booth add nothing here, unlike in interiorFame.
    const auto scoreOf = [&](int code) {
        return code != 0 && tables.items[withoutRotation(code)].theme == theme ? itemFame(tables, code) : 0;
    };
    int score = 0;
    for (const Spot spot : spotsOf(ItemKind::FloorTile)) score += scoreOf(shownAt(ItemKind::FloorTile, spot));
    for (const auto& [place, piece] : shown_) {
        if (std::ranges::count(kObjectLayers, std::get<0>(place)) > 0) score += scoreOf(piece.integer("code"));
    }
    return score;
}

std::vector<int> ClubFloor::boothAndBarStaff() const {
    std::vector<int> staff;
    for (const ItemKind single : {ItemKind::TicketBooth, ItemKind::DjBooth}) {
        if (const auto last = lastOfKind_.find(single); last != lastOfKind_.end()) {
            staff.push_back(last->second.integer("staff"));
        }
    }
    // Goes through the shown pieces, so a bar hidden by a later piece at the same spot brings no
    // staff.
    for (const auto& [place, piece] : shown_) {
        if (kindOf(piece.integer("code")) == ItemKind::Bar) staff.push_back(piece.integer("staff"));
    }
    return staff;
}

int fameOf(World& world, int user) {
    const ClubFloor floor(world, user);
    std::map<int, int> characters;  // by key, the row of the character table
    for (const Row& owned : world.db.rows("SELECT id, character FROM characters WHERE user = ?", user)) {
        characters[owned.integer("id")] = owned.integer("character");
    }
    std::vector<int> staff = floor.boothAndBarStaff();
    for (const int dancer :
         world.db.integers("SELECT character FROM dancers JOIN items ON items.id = stage WHERE user = ?", user)) {
        staff.push_back(dancer);
    }
    // Added without looking for duplicates: a main character who also dances earns their fame
    // twice.
    staff.push_back(userRow(world, user).integer("main_character"));

    int fame = floor.interiorFame(world.tables);
    for (const int key : staff) {
        // Keys that match none of the user's characters are passed over, so a post without staff
        // needs no special case.
        if (const auto found = characters.find(key); found != characters.end()) {
            fame += world.tables.characters[found->second].fame;
        }
    }
    return fame;
}

int fameGrade(int fame) {
    // The grade is the number of starts that the fame has reached: 99 gives 0, 100 gives 1, 250
    // gives 2, and 10,000 or more gives 7.
    return static_cast<int>(std::ranges::upper_bound(kFameGradeStarts, fame) - std::begin(kFameGradeStarts));
}

}  // namespace backend
