#pragma once

#include <array>
#include <string_view>

#include "interior/solids.h"
#include "kit/pen.h"

namespace content {

// The block's plan, in tiles. It is the same along x and along y, and runs from the back to the front.
constexpr double kShopLine = 11.5;  // the fronts of the neighbours
constexpr double kLotStart = 13;    // the largest club starts here, and hides all that stands on the lot
constexpr double kLotEnd = 31;      // the queue and the two lanes of passers-by follow
constexpr double kNearKerb = 35.2;
constexpr double kFarKerb = 40.8;
constexpr double kParkStart = 43;
constexpr double kBeyond = 60;  // out of the picture

constexpr Vec tiles(double x, double y, double height = 0) { return {x * kTile, y * kTile, height}; }

enum class Foreground { Road, Canal, Sea };
enum class Tree { Leafy, Palm, Fir };
enum class Weather { Clear, Petals, Leaves, Snow, Rain };

struct Shop {
    std::string_view name;
    Glyph emblem;
    Color neon;
};

constexpr int kShopsInARow = 4;

// All in which one skin differs from another. Its colours are those of the night.
struct District {
    std::string_view scene;
    Foreground foreground;
    Tree tree;
    Weather weather;
    Color pavement;
    Color road;  // or water
    Color lawn;
    std::array<Color, 2> foliage;
    std::array<Color, 3> houses;
    Color lamplight;
    std::array<Shop, 2 * kShopsInARow> shops;
};

const District& findDistrict(std::string_view scene);

void drawGround(const Scene& scene, const District& district);
void drawNeighbours(const Scene& scene, const District& district);

}  // namespace content
