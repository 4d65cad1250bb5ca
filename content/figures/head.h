#pragma once

// Heads, around their centre: the skull reaches 35 pixels each way, and the face is turned a little to the left.

#include "figures/look.h"
#include "figures/pieces.h"
#include "kit/canvas.h"

namespace content {

// The game's numbers.
enum class Expression { Normal, Happy, Angry, Sad, InLove, Dizzy, Surprised, Wink, Talking, EyesClosed };
constexpr int kExpressionCount = 10;

constexpr double kFaceMiddle = -4;

// The layers of the front view, back to front.
void drawHairBehind(Canvas& canvas, const Look& look);
void drawBlankFace(Canvas& canvas, const Look& look);
void drawEyes(Canvas& canvas, const Look& look, Expression expression);
void drawMouth(Canvas& canvas, const Look& look, Expression expression);
void drawHairInFront(Canvas& canvas, const Look& look);  // with glasses and headwear

// All of those but the first.
void drawFaceAndHair(Canvas& canvas, const Look& look, Expression expression);

void drawHeadFromBehind(Canvas& canvas, const Look& look);

// What the hair covers of the forehead.
Path fringeShape(const Look& look);

void drawEyewear(Canvas& canvas, const Look& look);
void drawHeadwear(Canvas& canvas, const Look& look, View view);

}  // namespace content
