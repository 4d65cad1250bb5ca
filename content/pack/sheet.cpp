// zolvary-sheet: a contact sheet of the pictures and frames that the build has made.
#include <fnmatch.h>
#include <string.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/text.h"
#include "kit/bundle.h"
#include "kit/lettering.h"
#include "pack/specimen.h"

namespace content {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTallestSheet = 8000;
constexpr int kLargestSide = 780;  // larger pictures are shown smaller
constexpr int kGap = 10;
constexpr int kLabelSize = 12;
constexpr int kLabelHeight = 18;

// The label stands in the strip of kLabelHeight above the area, not inside it.
struct Tile {
    Canvas picture;
    std::string label;
    Rect area;
};

bool matches(const Item& item, const std::string& pattern) {
    // Only a frame has its name read as a number: frame 2004 gives 2004 / 1000 = 2 and so answers
    // to atlas2.
    const bool inAtlas =
        item.place == Place::Frame && pattern == base::format("atlas%d", base::toInt(item.name) / 1000);
    // The origin is matched by its beginning, so a folder takes in all below it, while the
    // wildcard pattern must cover the whole name.
    return inAtlas || item.origin.starts_with(pattern) || fnmatch(pattern.c_str(), item.name.c_str(), 0) == 0;
}

std::vector<Item> findPictures(const std::vector<std::string>& patterns) {
    // The word kit counts only in first place, and the patterns after it then go unread. The list
    // must not be empty, which main ensures by its check of the count.
    if (patterns.front() == "kit") return kitSpecimens();
    std::vector<Item> found;
    for (const auto& entry : std::filesystem::directory_iterator(BUNDLE_FOLDER)) {
        if (entry.path().extension() != ".bundle") continue;
        for (Item& item : readBundle(entry.path())) {
            const bool wanted = std::ranges::any_of(patterns, [&](const auto& each) { return matches(item, each); });
            // Items without the PNG signature are dropped here, since layOut decodes all that it
            // is given.
            if (wanted && item.bytes.starts_with("\x89PNG")) found.push_back(std::move(item));
        }
    }
    // A directory is read in no set order, so the sort settles it. Digits compare as numbers:
    // popupbg2 comes before popupbg10.
    std::ranges::sort(found,
                      [](const Item& a, const Item& b) { return strverscmp(a.name.c_str(), b.name.c_str()) < 0; });
    return found;
}

// In rows, until the sheet is full.
std::vector<Tile> layOut(const std::vector<Item>& items) {
    std::vector<Tile> tiles;
    Point pen{kGap, kGap};
    double rowBottom = 0;
    for (const Item& item : items) {
        Canvas picture = Canvas::fromPng(item.bytes);
        const std::string label = base::format("%s %dx%d", item.name.c_str(), picture.width(), picture.height());
        // Shrinks but never enlarges: a picture of 1560x390 gets 780 / 1560 = 0.5 and takes
        // 780x195, one of 100x50 keeps 1. The 1.0 prevents a division of whole numbers.
        const double factor = std::min(1.0, 1.0 * kLargestSide / std::max(picture.width(), picture.height()));
        // A long label widens the tile of a small picture, or it would run into the next label.
        const double span = std::ceil(std::max(picture.width() * factor, textWidth(label, kLabelSize, Font::Plain)));
        if (pen.x + span > kSheetWidth) pen = {kGap, rowBottom + kGap};
        // Tests where a row starts, so a row begun at 8000 is still filled and the sheet may end
        // lower than that. The tiles are then only the first of the items, which main's count
        // shows.
        if (pen.y > kTallestSheet) break;
        const Rect area{pen.x, pen.y + kLabelHeight, picture.width() * factor, picture.height() * factor};
        tiles.push_back({std::move(picture), label, area});
        rowBottom = std::max(rowBottom, std::ceil(area.bottom()));
        pen.x += span + kGap;
    }
    return tiles;
}

Canvas drawSheet(const std::vector<Tile>& tiles) {
    double bottom = 0;
    for (const Tile& tile : tiles) bottom = std::max(bottom, tile.area.bottom());
    // Without tiles this leaves a bare strip of 1600x10.
    Canvas sheet(kSheetWidth, bottom + kGap);
    sheet.fill(kSlate.darker(0.3));
    for (const Tile& tile : tiles) {
        text(sheet, tile.label, {tile.area.x, tile.area.y - kLabelHeight / 2},
             {.size = kLabelSize, .align = Align::Left, .font = Font::Plain});
        sheet.fill(rectangle(tile.area), kSlate.lighter(0.15));
        sheet.drawCentered(tile.picture, tile.area.center(), tile.area.w / tile.picture.width());
    }
    return sheet;
}

}  // namespace
}  // namespace content

int main(int count, char** arguments) {
    if (count < 3) {
        std::fprintf(stderr,
                     "usage: %s OUT.png WHAT...\n"
                     "WHAT is a folder or source file below content/ (interface/title), an atlas (atlas2),\n"
                     "a frame id (1004) or a file name; the last two may hold wildcards ('popupbg*').\n"
                     "The word kit shows the drawing kit's widgets and glyphs.\n",
                     arguments[0]);
        return 2;
    }
    try {
        const auto pictures = content::findPictures({arguments + 2, arguments + count});
        const auto tiles = content::layOut(pictures);
        content::writeIfChanged(arguments[1], content::drawSheet(tiles).png());
        std::printf("%s shows %zu of %zu pictures\n", arguments[1], tiles.size(), pictures.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
