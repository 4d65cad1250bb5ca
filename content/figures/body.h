#pragma once

// The pieces below the neck, each around its joint.

#include "figures/look.h"
#include "figures/pieces.h"
#include "figures/pose.h"
#include "kit/canvas.h"

namespace content {

void drawPiece(Canvas& canvas, const Look& look, Piece piece, View view);

// These three around the middle of the hips.
void drawTorso(Canvas& canvas, const Look& look, View view);
void drawHips(Canvas& canvas, const Look& look, View view);
void drawWings(Canvas& canvas, const Look& look);

void drawProp(Canvas& canvas, Prop prop);

}  // namespace content
