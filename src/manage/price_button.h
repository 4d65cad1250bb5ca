#pragma once

// The button under a product, which bears its price. Positions are its centre.

#include "runtime/button.h"
#include "runtime/image.h"
#include "runtime/tables/kinds.h"
#include "runtime/touch.h"

// Its upper half is the empty track of a gauge.
constexpr int kPriceButtonFrame = 1;

constexpr Color kPriceColor{255, 230, 70};
constexpr Color kPriceOutline{76, 43, 6};

// The shop's and the draws' confirm captions take the links' shade, a little greener than the popup's.
constexpr Color kShopConfirmOutline = kLinkOutline;

inline Cutout priceButtonFace() { return atlasFrame(kPriceButtonFrame).lower(); }

void drawPriceButton(int x, int y, Price price);
void drawPriceButton(int x, int y, std::string_view caption);

// The lower half of the confirm frame with "확인"; its area is the frame's width by half its height.
void drawShopConfirmButton(XTOUCH& touch, int x, int y);
