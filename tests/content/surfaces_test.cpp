/*
 * Checks that finished floor, wall, door and street pictures fit together on screen. picturesNamed
 * loads a family of files from the built content, and covers erases a white area with copies of a
 * picture to see whether anything is left. The content folder has to be built first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/bundle.h"
#include "kit/canvas.h"
#include "kit/palette.h"
#include "kit/pixels.h"

namespace content {
namespace {

// The built pictures whose names start so, without their lights.
std::vector<std::pair<std::string, Canvas>> picturesNamed(std::string_view folder, std::string_view start) {
    std::vector<std::pair<std::string, Canvas>> pictures;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CONTENT_FOLDER) / folder)) {
        const std::string name = file.path().stem();
        // A digit must follow the prefix, so "mapbg" takes mapbg0 but not a longer word. Names
        // ending in t are the lights.
        if (!name.starts_with(start) || !std::isdigit(name[start.size()]) || name.ends_with('t')) continue;
        pictures.emplace_back(name, Canvas::fromPng(readWholeFile(file.path())));
    }
    // Without this, a wrong prefix would give an empty list and the loops over it would pass
    // unseen.
    EXPECT_FALSE(pictures.empty()) << start;
    return pictures;
}

// Whether copies of the picture, centred on these points, leave nothing of a rectangle around the origin to be seen.
bool covers(const Canvas& picture, const std::vector<Point>& centers, int width, int height) {
    Canvas behind(width, height);
    behind.fill(kWhite);
    // From here on drawing removes instead of adding: opaque pixels clear the white, and
    // translucent ones leave some of it behind, which counts as a gap.
    behind.blend(Blend::Erase);
    for (const Point center : centers) behind.drawCentered(picture, behind.center() + center);
    return drawnArea(behind.surface()).w == 0;
}

TEST(Surfaces, TilesAndWallsMeetWithoutGaps) {
    std::vector<Point> floor;
    for (int y = -2; y <= 2; ++y) {
        // Neighbours lie half a diamond apart, 48 across and 24 down: x = 1, y = 0 gives -48, 24.
        // The 25 tiles surround the tested area, so its edges are covered by neighbours as well.
        for (int x = -2; x <= 2; ++x) floor.emplace_back(48 * (y - x), 24 * (x + y));
    }
    for (const auto& [name, tile] : picturesNamed("unpacked", "tile7_"))
        EXPECT_TRUE(covers(tile, floor, 192, 96)) << name;
    for (const char* kind : {"tile9_", "tile13_"}) {
        for (const auto& [name, wall] : picturesNamed("unpacked", kind)) {
            // Three walls in a row along the slope, each 48 across and 24 down from the last; the
            // 96 wide strip in the middle takes in both joints.
            EXPECT_TRUE(covers(wall, {{-48, -24}, {0, 0}, {48, 24}}, 96, 170)) << name;
        }
    }
}

TEST(Surfaces, TheDoorMasksFitEveryOuterWall) {
    for (const auto& [maskName, mask] : picturesNamed("package", "doormasking")) {
        // The 2 by 2 area at the middle must not be fully covered, since the doorway has to be
        // open there.
        EXPECT_FALSE(covers(mask, {{0, 0}}, 2, 2)) << maskName << " has no doorway";
        for (const auto& [name, wall] : picturesNamed("unpacked", "tile13_")) {
            // Equal centres mean equal sizes, so mask and wall line up when drawn at the same
            // point.
            EXPECT_EQ(wall.center(), mask.center()) << name;
        }
    }
}

TEST(Surfaces, EveryStreetIsOpaqueAndFillsTheSmallestZoom) {
    // 1280 / 0.63 is 2031.7, rounded up. The height is twice 736, because the centred picture
    // reaches only half its height upwards.
    constexpr int kWidest = 2032;   // 1280 / 0.63
    constexpr int kTallest = 1472;  // the largest club's first view starts 736 above the street's middle
    const auto streets = picturesNamed("unpacked", "mapbg");
    EXPECT_EQ(streets.size(), 6);
    for (const auto& [name, street] : streets) EXPECT_TRUE(covers(street, {{0, 0}}, kWidest, kTallest)) << name;
}

}  // namespace
}  // namespace content
