// The sprite files: every motion and dance, in both views, as the places of the pieces in each tick.

#include <stdexcept>

#include "base/big_endian.h"
#include "base/text.h"
#include "figures/choreography.h"
#include "figures/metrics.h"
#include "figures/rig.h"
#include "kit/job.h"
#include "tables/table.h"

namespace content {
namespace {

constexpr Point kFeetFromAnchor{0, 58 + kFeetBelowTilePoint};  // the game anchors a sprite 58 above the tile's point
constexpr std::size_t kMaxParts = 20;
constexpr int kHeadAnchorPart = 13;
constexpr int kHeadPartType = 3;

// The hair behind the body is always drawn, at the head anchor. A turned head brings its own, so that goes out of
// sight.
constexpr Point kOutOfSight{0, -8000};

struct Part {
    int type = kHeadPartType;
    Rect source;
    Point center;
    double angle = 0;
    bool shown = true;
};

Part partOf(const Placement& placement) {
    if (placement.piece == Piece{PieceKind::Head}) {
        return {.center = placement.place(kFaceCanvas.center() - kHeadOnFaceCanvas), .angle = placement.angle};
    }
    const Cell& cell = cellOf(placement.piece);
    return {int(cell.sheet), cell.area, placement.place(cell.area.center() - cell.joint), placement.angle};
}

std::vector<Part> partsOf(const Pose& pose, View view) {
    const std::vector<Placement> placements = arrange(pose, view);
    std::vector<Part> parts;
    for (const Placement& placement : placements) parts.push_back(partOf(placement));

    const Placement& head = headAmong(placements);
    Part anchor = head.piece.variant == kTurned ? Part{.center = kOutOfSight} : partOf(head);
    anchor.shown = false;
    parts.insert(parts.begin() + kHeadAnchorPart, anchor);
    if (parts.size() > kMaxParts) throw std::runtime_error("a pose has room for only two of its props and its mark");
    return parts;
}

void append(std::string& bytes, std::initializer_list<double> numbers) {
    for (const double number : numbers) base::appendBigEndian(bytes, std::lround(number));
}

// The show podium's two dancers are anchored far below it, at (-60, 190) mirrored and at (20, 180) from its tile's
// point. Their sprites bring them back, to stand side by side on its top.
Point feetOf(std::string_view motion) {
    constexpr int kApart = 36;
    constexpr int kTop = kFeetBelowTilePoint + 24 - kPodiumHeight;  // the middle of two by two tiles
    if (motion == "show-dancer-left") return {kApart - 60, kTop - 190};
    if (motion == "show-dancer-right") return {kApart - 20, kTop - 180};
    return kFeetFromAnchor;
}

std::string spriteFile(const Animation& animation, View view, Point feet) {
    std::string bytes;
    append(bytes, {0, 0, double(animation.frames.size())});
    for (const Pose& pose : animation.frames) {
        const std::vector<Part> parts = partsOf(pose, view);
        bytes.append(40, '\0');  // a frame's reserved bytes and two values that nothing draws
        append(bytes, {double(parts.size())});
        for (const Part& part : parts) {
            const Point offset = part.center + feet;
            const double shown = part.shown;
            append(bytes, {double(part.type), part.source.x, part.source.y, part.source.w, part.source.h, offset.x,
                           offset.y, std::remainder(part.angle, 360), shown, shown, 0});
            bytes += '\0';
        }
    }
    return bytes;
}

void saveSprite(int number, const Animation& animation, Point feet = kFeetFromAnchor) {
    saveFile(Place::Download, base::format("spt%d.spt", number), spriteFile(animation, View::Front, feet));
    saveFile(Place::Download, base::format("spt%db.spt", number), spriteFile(animation, View::Back, feet));
}

void makeSpriteFiles() {
    for (const Row& row : readTable("motions")) {
        saveSprite(row.number("motion"), motion(row.text("word")), feetOf(row.text("word")));
    }
    for (const Row& row : readTable("dances")) saveSprite(row.number("motion"), dance(row.text("style")));
}

const Job kJob(makeSpriteFiles);

}  // namespace
}  // namespace content
