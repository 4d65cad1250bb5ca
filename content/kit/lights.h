#pragma once

#include "kit/canvas.h"
#include "kit/palette.h"

// Light, glitter and backdrops. What is scattered depends only on `seed`.
namespace content {

void halo(Canvas& canvas, Point center, double radius, Color color);
void rays(Canvas& canvas, Point center, double radius, Color color, int count = 14);
void sparkle(Canvas& canvas, Point center, double radius, Color color = kWhite);
void beam(Canvas& canvas, Point from, Point to, double endWidth, Color color);
void neonTube(Canvas& canvas, const Path& path, Color color, double width = 5);
void equalizer(Canvas& canvas, Rect rect, int bars, const Paint& paint, int seed = 1);

void sparkles(Canvas& canvas, Rect rect, int count, double largestRadius, int seed = 1);
void confetti(Canvas& canvas, Rect rect, int count, int seed = 1);
void bokeh(Canvas& canvas, Rect rect, int count, int seed = 1);

// Opaque: a night sky that glows in `accent` towards its foot.
void nightBackdrop(Canvas& canvas, Rect rect, Color accent = kMagenta, int seed = 1);

// Lit tiles that run from the top of `rect`, their horizon, towards the viewer.
void danceFloor(Canvas& canvas, Rect rect, Color accent = kMagenta, int seed = 1);

// A round platform whose top is centred on `center`, for a figure or a prize to stand on.
void podium(Canvas& canvas, Point center, double radius, Color color = kPink);

// Opaque: the backdrop with a wall of lights, beams, and a dance floor in its lower third.
void clubScene(Canvas& canvas, Rect rect, Color accent = kMagenta, int seed = 1);

}  // namespace content
