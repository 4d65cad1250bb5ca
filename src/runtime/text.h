#pragma once

// Drawing texts and numbers.

#include "runtime/draw.h"

// The text colours that most panels share.
constexpr Color kTextTan{193, 153, 119};
constexpr Color kTextBrown{132, 83, 42};

// In the current colour. `size` is in pixels.
void gDrawString(int x, int y, std::string_view text, Anchor anchor, int size);

// Makes `color` the current colour first.
void gDrawString(int x, int y, std::string_view text, Anchor anchor, int size, Color color);

// With an outline of two pixels.
void gDrawStringBold(float x, float y, std::string_view text, Anchor anchor, int size, Color color, Color outline);

int getLabelWidth(std::string_view text, int size, bool bold = false);

// The width within which texts wrap; 0 for none.
inline base::Kept<int> iLabelWidth = 0;

inline void setLabelWidth(int width) { iLabelWidth = width; }

struct ScopedLabelWidth : Scoped<int> {
    explicit ScopedLabelWidth(int width) : Scoped(iLabelWidth, width) {}
};

// A number from a strip of the ten digits, `gap` pixels apart; `anchor` is Left, Center or Right. Nothing when
// negative.
void drawNum(const Cutout& digits, int x, int y, int value, int gap, Anchor anchor);
void drawNumPacker(int frame, int x, int y, int value, int gap, Anchor anchor);

// The width of one digit of a strip in an atlas.
inline int digitWidth(int frame) { return atlasFrame(frame).w / 10; }

// Starts a drawn frame: every cached label may be used again, and a cache that has grown too large is emptied.
void resetLabelCache();

// Empties the label cache.
void clearLabelCache();
