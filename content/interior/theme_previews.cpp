// The shop's preview of each theme: a room furnished with the theme's own items.
#include <map>

#include "base/containers.h"
#include "base/text.h"
#include "interior/model.h"
#include "kit/lights.h"

namespace content {
namespace {

constexpr int kRoomTiles = 8;
constexpr int kFloorKind = 7;
constexpr int kWallKind = 9;

// Takes the next of the theme's items of that kind, if it has any. A turned item faces +y.
struct Spot {
    int kind;
    int x;
    int y;
    bool turned = false;
};

// From the back to the front.
constexpr Spot kSpots[] = {
    {10, -1, 2},     {10, 2, -1, true}, {10, -1, 5},     {10, 5, -1, true},  // on the walls
    {11, 3, 3},                                                              // a rug
    {8, 0, 0},       {0, 0, 2},         {1, 2, 0, true},  // a decoration, the music box, the DJ booth
    {8, 6, 0, true}, {3, 0, 4},         {2, 6, 2},        // the stage, the bar
    {5, 4, 6},       {4, 5, 6},         {12, 6, 6},       // a chair, a table, and what hangs above
};

using ItemsByKind = std::map<int, std::vector<const Row*>>;

void place(Canvas& canvas, const Row& item, int x, int y, bool turned = false) {
    const auto scope = canvas.scope();
    canvas.translate(Scene(canvas).project({x * kTile, y * kTile, 0}));
    if (turned) canvas.scale(-1, 1);
    drawItem(canvas, item);
}

void drawRoom(Canvas& canvas, ItemsByKind items) {
    const auto& tiles = items[kFloorKind];
    const auto& walls = items[kWallKind];
    for (int x = 0; x < kRoomTiles && !tiles.empty(); ++x) {
        for (int y = 0; y < kRoomTiles; ++y) place(canvas, *tiles[(x + y) % tiles.size()], x, y);
    }
    for (int i = 0; i < kRoomTiles && !walls.empty(); ++i) {
        place(canvas, *walls.front(), -1, i);
        place(canvas, *walls.back(), i, -1, true);
    }
    for (const Spot& spot : kSpots) {
        auto& choice = items[spot.kind];
        if (choice.empty()) continue;
        place(canvas, *choice.back(), spot.x, spot.y, spot.turned);
        std::ranges::rotate(choice, choice.end() - 1);
    }
}

void makeThemePreviews() {
    const Table catalogue = readTable("interior");
    parallelFor(base::countOf(readTable("themes")), [&](int theme) {
        ItemsByKind items;
        for (const Row& item : catalogue) {
            if (item.number("theme") == theme) items[item.number("code") / kCodesPerKind].push_back(&item);
        }
        // At full size first, so that the tiles meet without seams.
        Canvas room(900, 700);
        room.translate({450, 300});
        drawRoom(room, items);
        picture(base::format("themepreview%d.chs", theme), 640, 372, [&](Canvas& canvas) {
            nightBackdrop(canvas, canvas.bounds(), kNeon[theme % kNeon.size()], theme + 1);
            canvas.drawCentered(room, canvas.center() - Point{0, 18}, 0.74);
        });
    });
}

const Job kJob(makeThemePreviews);

}  // namespace
}  // namespace content
