/*
 * Puts a posed figure together. arrange turns the pose into placed pieces in drawing order, and
 * drawFigure paints them one by one in a frame that starts at the feet. When the face is visible,
 * the head is split into two passes, hair behind and face in front. drawPortrait is the same
 * figure, enlarged and clipped.
 */
#include "figures/figure.h"

#include "figures/body.h"
#include "figures/rig.h"

namespace content {
namespace {

// Of a figure at rest, from its feet.
constexpr Rect kPortraitArea = Rect::around({0, -105}, 120, 120);

template <class Draw>
void drawAt(Canvas& canvas, const Placement& placement, Draw draw) {
    const auto scope = canvas.scope();
    canvas.translate(placement.at);
    canvas.rotate(placement.angle);
    draw();
}

}  // namespace

void drawFigure(Canvas& canvas, const Look& look, const Pose& pose, Point feet, const FigureStyle& style) {
    const auto scope = canvas.scope();
    canvas.translate(feet);
    // A negative x scale flips the whole figure about its feet.
    canvas.scale(style.mirrored ? -style.scale : style.scale, style.scale);

    const std::vector<Placement> placements = arrange(pose, style.view);
    const Placement& head = headAmong(placements);
    const bool showsFace = style.view == View::Front && head.piece.variant != kTurned;
    // Hair behind goes under every piece, so that the body covers long hair.
    if (showsFace) drawAt(canvas, head, [&] { drawHairBehind(canvas, look); });
    for (const Placement& placement : placements) {
        const Piece piece = placement.piece;
        if (piece.kind == PieceKind::Shadow && !style.shadow) continue;
        drawAt(canvas, placement, [&] {
            if (showsFace && piece.kind == PieceKind::Head) return drawFaceAndHair(canvas, look, style.expression);
            drawPiece(canvas, look, piece, style.view);
        });
    }
}

void drawPortrait(Canvas& canvas, const Look& look, Rect area, Expression expression) {
    const auto scope = canvas.scope();
    canvas.clip(rectangle(area));
    // For an area of 240 by 360 the scale is 240 / 120 = 2, which puts the feet 210 below its
    // centre.
    const double scale = area.shorterSide() / kPortraitArea.w;
    drawFigure(canvas, look, {}, area.center() - kPortraitArea.center() * scale,
               {.scale = scale, .expression = expression, .shadow = false});
}

}  // namespace content
