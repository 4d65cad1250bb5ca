#pragma once

// A model draws the items of tables/interior.txt that name it. The step crops what it drew, and takes the item's draw
// offset from the crop.

#include <initializer_list>
#include <string_view>

#include "interior/solids.h"
#include "tables/table.h"

namespace content {

constexpr int kCodesPerKind = 10'000;

// The kinds of item that are drawn in a way of their own.
enum class Kind { Door = 6, OuterWall = 13, OuterWallItem = 15 };

inline Kind kindOf(const Row& item) { return Kind{item.number("code") / kCodesPerKind}; }

// A crop that has a whole pixel as its middle.
inline Rect evenSized(Rect area) { return {area.x, area.y, 2 * std::ceil(area.w / 2), 2 * std::ceil(area.h / 2)}; }

// One picture of an item. The origin is the middle of its footprint, on the ground, and the item faces +x.
// Items with lights are drawn again with `lit` set; what differs is the picture that fades in and out.
struct Fixture : Scene {
    Fixture(Canvas& target, const Row& item, bool lightsUp, bool backPicture);

    const Row& row;
    const bool back;  // a four-way item from behind (the scene is turned), or a door that stands open
    Color main;
    Color trim;
    double depth;  // of the footprint along x, in floor units
    double width;  // along y
    int level;
};

using Model = void (*)(const Fixture&);

// A source file announces its models with `const Models kModels{{"jukebox", jukebox}, ...};`.
struct Models {
    Models(std::initializer_list<std::pair<std::string_view, Model>> models);
};

Model findModel(std::string_view name);  // or null

// The item as the club shows it, with the origin at the middle of its first tile.
void drawItem(Canvas& canvas, const Row& item);

}  // namespace content
