#pragma once

// The club as the game builds it from its layout: what each cell of the floor and each place on the walls shows, and
// the fame that the club and its staff earn.

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/core/call.h"

namespace backend {

// Floor tiles, inner walls and outer walls cover every cell or place of their own. Where no single piece lies, the
// last fill shows as far as it reached, and beyond it the club's first look.
bool isSurface(ItemKind kind);
int firstLookOf(ItemKind kind);

// A cell of the floor, or a place along a wall, whose y is 0.
struct Spot {
    int x;
    int y;

    auto operator<=>(const Spot&) const = default;
};

// Along which a piece at the spot stands: the rotation of a wall's pieces follows its wall.
int placedCode(ItemKind kind, Spot spot, int code);

class ClubFloor {
public:
    ClubFloor(World& world, int user);

    int side() const { return side_; }

    // Every spot that a surface kind covers.
    std::vector<Spot> spotsOf(ItemKind kind) const;

    // The piece that shows at the spot, where one lies there.
    std::optional<Row> pieceAt(ItemKind kind, Spot spot) const;

    // The code without rotation that shows at a surface's spot.
    int shownAt(ItemKind kind, Spot spot) const;

    // Whether the fill, or the first look, shows the item at some spot where no piece lies.
    bool showsBare(ItemKind kind, int code) const;

    // Of what the game counts: the floor, the inner walls, the furniture, the door and the ticket booth.
    int interiorFame(const Catalogue& tables) const;

    // What suits a party of the concept: for the free one all of the above, else the floor's own items of that concept.
    int conceptScore(const Catalogue& tables, int theme) const;

    // The staff at work as the game keeps them: one for each booth, one for each bar.
    std::vector<int> boothAndBarStaff() const;

private:
    struct Fill {
        int code;
        int side;
    };

    int side_;
    std::map<ItemKind, Fill> fills_;
    std::map<std::tuple<int, int, int>, Row> shown_;  // by layer and spot; a later piece hides an earlier one
    std::map<ItemKind, Row> lastOfKind_;
};

// The spot that a placed item's row names.
Spot spotOf(const Row& item);

// As the game adds it up from the layout that it loads, with the staff at work and the main character.
int fameOf(World& world, int user);

int fameGrade(int fame);

}  // namespace backend
