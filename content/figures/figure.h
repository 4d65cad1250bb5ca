#pragma once

// Any character in any pose at any size, for titles, loading pictures, portraits and films:
//
//     drawFigure(canvas, lookOf(20), motion("wave").poster, {640, 600}, {.scale = 3, .expression = Expression::Happy});
//
// A look is a plain value: copy one and change its hair or clothes for somebody who is not in the table.

#include "figures/choreography.h"
#include "figures/head.h"
#include "figures/look.h"
#include "figures/metrics.h"
#include "kit/canvas.h"

namespace content {

struct FigureStyle {
    double scale = 1;  // 1 is kFigureHeight pixels tall
    Expression expression = Expression::Normal;
    View view = View::Front;
    bool mirrored = false;  // the front view looks to the left unless it is mirrored
    bool shadow = true;
};

// `feet` is the point on the ground that the figure stands on.
void drawFigure(Canvas& canvas, const Look& look, const Pose& pose, Point feet, const FigureStyle& style = {});

// Head and shoulders, filling `area` and cut off at its edges.
void drawPortrait(Canvas& canvas, const Look& look, Rect area, Expression expression = Expression::Normal);

}  // namespace content
