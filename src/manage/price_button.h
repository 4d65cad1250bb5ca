#pragma once

// The button under a product, which bears its price. Positions are its centre.

#include "runtime/image.h"
#include "runtime/tables/kinds.h"

// Its upper half is the empty track of a gauge.
constexpr int kPriceButtonFrame = 1;

constexpr Color kPriceColor{255, 230, 70};
constexpr Color kPriceOutline{76, 43, 6};

inline Cutout priceButtonFace() { return atlasFrame(kPriceButtonFrame).lower(); }

void drawPriceButton(int x, int y, Price price);
void drawPriceButton(int x, int y, std::string_view caption);
