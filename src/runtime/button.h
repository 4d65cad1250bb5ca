#pragma once

// Controls that are drawn and registered in one call. Positions are their centres.

#include "runtime/image.h"
#include "runtime/touch.h"

// The two standard buttons of atlas 0, each of two stacked states, and the outlines of their captions.
constexpr int kConfirmButtonFrame = 3;
constexpr int kCancelButtonFrame = 4;
constexpr Color kConfirmOutline{41, 91, 26};
constexpr Color kCancelOutline{164, 31, 24};
constexpr Color kActionOutline{210, 138, 28};
constexpr Color kDisabledOutline{72, 72, 72};
// The captions of the books' links and of a song's request button, a shade apart from the confirm buttons'.
constexpr Color kLinkOutline{42, 91, 26};

// The rectangle that a picture covers when it is centred on (x, y).
inline XTOUCH touchArea(const Cutout& face, int x, int y) { return XTOUCH::centered(x, y, face.w, face.h); }

void drawButton(XTOUCH& touch, const Cutout& face, int x, int y);

// With a white, outlined caption.
void drawButton(XTOUCH& touch, const Cutout& face, int x, int y, std::string_view caption, int size, Color outline);

// The caption alone, for a button that is painted into its panel.
void drawButtonCaption(const XTOUCH& area, std::string_view caption, int size, Color outline);

void drawConfirmButton(XTOUCH& touch, int x, int y, std::string_view caption = "확인", int size = 30);

// These three also make the control the back key's target.
void drawCancelButton(XTOUCH& touch, int x, int y, std::string_view caption = "취소", int size = 30);
void drawCloseButton(XTOUCH& touch, int x, int y);
// For a close button that is painted into its panel.
void setCloseArea(XTOUCH& touch, const XTOUCH& area);
