// Draws every interior item, and serves "w.obd" with the draw offsets that follow from the pictures.
#include "base/containers.h"
#include "base/text.h"
#include "figures/metrics.h"
#include "interior/model.h"
#include "kit/pixels.h"
#include "tables/convert.h"

namespace content {
namespace {

constexpr int kHeadroom = 340;  // above the tile's point
constexpr int kMargin = 72;     // around the footprint

struct Picture {
    std::string suffix;
    Canvas canvas;
};

// The room that a model may fill, measured from the point of the item's first tile.
Rect roomFor(const Row& item) {
    const std::vector<int> size = item.numbers("size");
    // For an item of one by one tile, left and right are both kTile + 72, so the room is 2 * kTile
    // + 144 wide and reaches kTile + 72 below the tile's point. A size with fewer than two numbers
    // makes at() throw.
    const double left = size.at(0) * kTile + kMargin;
    const double right = size.at(1) * kTile + kMargin;
    return {-left, -kHeadroom, left + right, kHeadroom + (left + right) / 2};
}

Canvas drawPicture(Model model, const Row& item, bool lit, bool back) {
    const Rect room = roomFor(item);
    Canvas canvas(room.w, room.h);
    const auto scope = canvas.scope();
    const Fixture fixture(canvas, item, lit, back);
    // A model is built around the middle of its footprint. Along a side of one tile that is the
    // first tile's own middle, along a side of two tiles it lies half a tile further.
    const Point middle = Scene(canvas).project({(fixture.depth - kTile) / 2, (fixture.width - kTile) / 2, 0});
    canvas.translate(middle + Point{-room.x, kFeetBelowTilePoint - room.y});
    model(fixture);
    return canvas;
}

// The suffixes are "" and "b" for the unlit front and back, and "t" and "bt" for what their lights
// add.
std::vector<Picture> drawPictures(Model model, const Row& item) {
    const bool hasBack = item.text("turns") == "four-way" || kindOf(item) == Kind::Door;
    const bool hasLights = item.text("lights") != "none" && item.text("lights") != "dancers";
    std::vector<Picture> pictures;
    for (const bool back : {false, true}) {
        if (back && !hasBack) break;
        const std::string side = back ? "b" : "";
        pictures.push_back({side, drawPicture(model, item, false, back)});
        if (!hasLights) continue;
        Canvas lights = drawPicture(model, item, true, back);
        // The last picture in the list must still be the unlit one of the same side here, so the
        // lights join the list afterwards.
        keepDifference(lights.surface(), pictures.back().canvas.surface());
        pictures.push_back({side + "t", std::move(lights)});
    }
    return pictures;
}

// The game centres all pictures of an item on one point, so they share one crop.
Rect sharedCrop(const std::vector<Picture>& pictures) {
    Path drawn;
    for (const Picture& picture : pictures) {
        // A picture without any drawn pixel must not stretch the crop.
        const Rect area = drawnArea(picture.canvas.surface());
        if (area.w > 0) drawn += rectangle(area);
    }
    return evenSized(drawn.bounds());
}

// Returns the draw offset.
Point makeItem(const Row& item) {
    const Model model = findModel(item.text("model"));
    item.require(model, "there is no such model");
    const std::vector<Picture> pictures = drawPictures(model, item);
    const Rect crop = sharedCrop(pictures);
    const Rect room = roomFor(item);
    // The comparisons are strict: a crop that touches the edge of the canvas may belong to a model
    // that was cut off there.
    item.require(crop.x > 0 && crop.y > 0 && crop.right() < room.w && crop.bottom() < room.h,
                 "the model is empty, or reaches too far beyond its tiles");

    const int code = item.number("code");
    for (const Picture& each : pictures) {
        picture(base::format("tile%d_%d%s.chs", code / kCodesPerKind, code % kCodesPerKind, each.suffix.c_str()),
                crop.w, crop.h, [&](Canvas& canvas) {
                    canvas.draw(each.canvas, {-crop.x, -crop.y});
                });
    }
    // The crop is measured from the canvas corner and the room from the tile's point. Adding the
    // room's corner turns one into the other: a crop centred at (left, kHeadroom) gives the offset
    // 0 0.
    return crop.center() + room.at(0, 0);
}

void makeCatalogue() {
    Table items = readTable("interior");
    parallelFor(base::countOf(items), [&](int index) {
        // The calls may run at the same time, so each touches just its own row. The table is
        // written after all of them are done.
        const Point offset = makeItem(items[index]);
        items[index].set("offset", base::format("%.0f %.0f", offset.x, offset.y));
    });
    saveFile(Place::Table, "w.obd", placementFile(items));
}

const Job kJob(makeCatalogue);

}  // namespace

void drawItem(Canvas& canvas, const Row& item) {
    const Point corner = roomFor(item).at(0, 0) - Point{0, kFeetBelowTilePoint};
    // The corner takes back the shift by kFeetBelowTilePoint, so the model stands at the canvas
    // origin. An unknown model draws nothing here, while makeItem rejects it.
    if (const Model model = findModel(item.text("model"))) canvas.draw(drawPicture(model, item, true, false), corner);
}

}  // namespace content
