// The nine pictures that the game puts each character together from, and the few that all characters share.

#include "base/text.h"
#include "figures/body.h"
#include "figures/head.h"
#include "kit/output.h"
#include "kit/palette.h"

namespace content {
namespace {

// The sheet is two cells wide and two high. The positions in drawExpressionSheet() are written out
// for this size and have to change with it.
constexpr int kFeatureCell = 64;

// Where the game puts the middle of each of these on the blank face, from the centre of the head.
constexpr Point kEyesAt = Point{90, 114} - kHeadOnFaceCanvas;
constexpr Point kMouthAt = Point{89, 133} - kHeadOnFaceCanvas;
constexpr Point kSharedExpressionAt = Point{89, 118} - kHeadOnFaceCanvas;

// The scope keeps the shift to this one drawing, so several can be placed on the same canvas
// independently.
void drawFrom(Canvas& canvas, Point origin, const Drawing& draw) {
    const auto scope = canvas.scope();
    canvas.translate(origin);
    draw(canvas);
}

// Head layers share one canvas size and one origin, so they fit over each other.
Canvas headLayer(const Drawing& draw) {
    Canvas canvas(kFaceCanvas.w, kFaceCanvas.h);
    drawFrom(canvas, kHeadOnFaceCanvas, draw);
    return canvas;
}

// Without as much of its clear margin as can go while the centre stays the centre.
Canvas trimmed(const Canvas& canvas) {
    // Cairo may still have drawing pending; without the flush the pixels read below could be out
    // of date.
    cairo_surface_flush(canvas.surface());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    const int width = canvas.width();
    const int height = canvas.height();
    // The largest margins allowed, which an empty canvas keeps: one of even size is cut down to 2
    // by 2.
    int marginX = width / 2 - 1;
    int marginY = height / 2 - 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pointer moves on for clear pixels too. It runs through the rows without a gap,
            // which relies on four bytes a pixel and no padding.
            if (*pixels++ == 0) continue;
            // The smaller side decides for both, less one clear pixel. With a width of 100 and
            // drawing in columns 30 to 60, the sides allow 29 and 38, so 29 goes from each and 42
            // columns remain.
            marginX = std::min({marginX, x - 1, width - x - 2});
            marginY = std::min({marginY, y - 1, height - y - 2});
        }
    }
    Canvas cut(width - 2 * marginX, height - 2 * marginY);
    cut.draw(canvas, {-marginX, -marginY});
    return cut;
}

void drawExpressionSheet(Canvas& canvas, const Look& look) {
    const auto eyes = [&](Point cell, Expression expression) {
        // The drawing functions work from the centre of the head, so the feature's own offset is
        // taken off to bring its middle to the cell's. The eyes of cell {64, 0} are centred on
        // (96, 32).
        drawFrom(canvas, cell + Point{32, 32} - kEyesAt, [&](Canvas& on) { drawEyes(on, look, expression); });
    };
    const auto mouth = [&](Point cell, Expression expression) {
        // Three mouths share the fourth cell as strips 21 high, hence 10.5 to the middle and the
        // steps from 64 to 85 to 106.
        drawFrom(canvas, cell + Point{32, 10.5} - kMouthAt, [&](Canvas& on) { drawMouth(on, look, expression); });
    };
    eyes({0, 0}, Expression::Normal);
    eyes({64, 0}, Expression::EyesClosed);
    eyes({0, 64}, Expression::Happy);
    mouth({64, 64}, Expression::Normal);
    mouth({64, 85}, Expression::Happy);
    mouth({64, 106}, Expression::Talking);
}

Canvas clothesSheet(const Look& look, Sheet sheet, View view) {
    Canvas canvas(sheetBounds(sheet).w, sheetBounds(sheet).h);
    for (const Cell& cell : cells()) {
        if (cell.sheet != sheet) continue;
        const auto scope = canvas.scope();
        // The area is in the sheet's coordinates, so the clip has to come before the move to the
        // joint. It keeps a piece from spilling into its neighbours.
        canvas.clip(rectangle(cell.area));
        canvas.translate(cell.joint);
        drawPiece(canvas, look, cell.piece, view);
    }
    return canvas;
}

void makeCharacter(int id) {
    const Look& look = lookOf(id);
    const auto layer = [&](void (*draw)(Canvas&, const Look&)) {
        return headLayer([&](Canvas& canvas) { draw(canvas, look); });
    };
    savePicture(base::format("face%d_0.chs", id), trimmed(layer(drawHairBehind)));
    // Kept at full size, unlike the trimmed layers, because the features are placed by coordinates
    // on this canvas.
    savePicture(base::format("face%d_1.chs", id), layer(drawBlankFace));
    savePicture(base::format("face%d_2.chs", id), trimmed(layer(drawHairInFront)));
    savePicture(base::format("face%db.chs", id), trimmed(layer(drawHeadFromBehind)));
    picture(base::format("face%d.chs", id), 2 * kFeatureCell, 2 * kFeatureCell,
            [&](Canvas& canvas) { drawExpressionSheet(canvas, look); });
    // Front views have no suffix: character 7 gets "ft7.chs" and "ft7back.chs".
    for (const auto& [view, suffix] : {std::pair{View::Front, ""}, std::pair{View::Back, "back"}}) {
        savePicture(base::format("ft%d%s.chs", id, suffix), clothesSheet(look, Sheet::Top, view));
        savePicture(base::format("fb%d%s.chs", id, suffix), clothesSheet(look, Sheet::Bottom, view));
    }
}

void makeSharedPictures() {
    // Fixed colours stand in for a character's look, since these pictures belong to no one
    // character.
    const Look anyone{.hair = kBrown, .iris = kBrown, .second = kBlue, .accent = kGold};
    for (int number = 0; number < kExpressionCount; ++number) {
        picture(base::format("faceexpression1_%d.png", number), 76, 60, [&](Canvas& canvas) {
            canvas.translate(canvas.center() - kSharedExpressionAt);
            drawEyes(canvas, anyone, Expression{number});
            drawMouth(canvas, anyone, Expression{number});
        });
    }
    for (const auto& [view, name] : {std::pair{View::Front, "hip0.png"}, std::pair{View::Back, "hip0b.png"}}) {
        Canvas canvas(32, 20);
        canvas.translate(canvas.center());
        drawHips(canvas, anyone, view);
        savePicture(name, canvas);
    }
}

// Characters share no canvas and write to names that hold their own id, so makeCharacter() can run
// for several at once.
const Job kCharactersJob([] { parallelFor(characterCount(), makeCharacter); });
const Job kSharedJob(makeSharedPictures);

}  // namespace
}  // namespace content
