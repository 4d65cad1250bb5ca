#pragma once

#include "interface/party/centered.h"

namespace content {

struct BlockStyle {
    Color color;
    Glyph mark;  // tells the blocks apart without their colours
};

inline constexpr std::array<BlockStyle, 5> kBlocks{
    {{kPink, heartGlyph}, {kGold, starGlyph}, {kGreen, cloverGlyph}, {rgb(0x28B4FF), noteGlyph}, {kViolet, moonGlyph}}};

void drawBlock(Canvas& canvas, Point center, double radius, const BlockStyle& style);

}  // namespace content
