#pragma once

#include <string_view>

#include "kit/canvas.h"
#include "kit/palette.h"

// Surfaces that other things lie on. Light faces are for the game's brown texts, dark ones for its white texts.
namespace content {

// What a panel's or a card's glow and shadow need around its rectangle. All else here stays inside its own.
inline constexpr int kPanelMargin = 12;
inline constexpr int kCardMargin = 4;

// A window: a cream face in a night frame with a neon edge. With a title, the frame's top is a band of `titleHeight`
// that bears it. Returns the face.
Rect panel(Canvas& canvas, Rect rect, std::string_view title = {}, Color accent = kPink, double titleHeight = 64);

// The same with a band that the game writes on, or that holds tabs.
Rect bandedPanel(Canvas& canvas, Rect rect, double bandHeight, Color accent = kPink);

// Dark glass with a neon edge, for white texts and for what floats over the club.
void nightPanel(Canvas& canvas, Rect rect, Color accent = kViolet, double radius = 20, double opacity = 0.92);

// A raised white card or list row, with a pale band of `headerHeight` in its accent.
void card(Canvas& canvas, Rect rect, Color accent = kSand, double headerHeight = 0);

// Sunken areas: for lists on a cream face, and for fields with white text.
void well(Canvas& canvas, Rect rect, double radius = 14);
void darkWell(Canvas& canvas, Rect rect, double radius = 14);

// A translucent cover for a card that is locked or used up.
void veil(Canvas& canvas, Rect rect, double radius = 16);

// A glowing rim for the chosen card or row; it needs kPanelMargin.
void selection(Canvas& canvas, Rect rect, Color color = kGold, double radius = 16);

// A rim that is laid over a photo; its middle stays clear.
void photoFrame(Canvas& canvas, Rect rect, Color color = kWhite);

// A hole with such a rim, for a photo that is drawn under the picture.
void photoWindow(Canvas& canvas, Rect photo, Color color = kWhite);

void titleBar(Canvas& canvas, Rect rect, std::string_view title, Color color = kViolet);
void ribbon(Canvas& canvas, Rect rect, Color color, std::string_view label = {});
void divider(Canvas& canvas, Point from, Point to, Color color = kTan);

// A speech bubble whose tail leaves the nearest side for `tip`; it needs kCardMargin.
void bubble(Canvas& canvas, Rect rect, Point tip, Color face = kPaper, Color outline = kInk);

}  // namespace content
