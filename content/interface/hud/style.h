#pragma once

#include "kit/kit.h"

// What the HUD's pictures have in common. They float over the club, so they are dark glass with a neon edge.
namespace content {

inline constexpr int kSmallIconSide = 74;

// What a tile's glow needs around it.
inline constexpr int kGlowMargin = 4;

// A lit shape that glows in its colour.
void neonTile(Canvas& canvas, const Path& shape, Color color);

// A glyph on a neon tile that fills `rect`, with its name across the foot.
void hudIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color);
Canvas hudIconPicture(int side, Glyph icon, std::string_view label, Color color);

// The same on a disc.
void roundHudIcon(Canvas& canvas, Rect rect, Glyph icon, std::string_view label, Color color);

// A dark strip for white digits and texts.
void glassPill(Canvas& canvas, Rect rect, Color color);

// A cream card in a neon frame, with a window for the photo that the game has drawn beneath it.
void photoCard(Canvas& canvas, Rect card, Rect photo, Color color);

}  // namespace content
