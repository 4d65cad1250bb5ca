#pragma once

// Characters' heads, and the nine pictures that each character is made of.

#include "runtime/common.h"
#include "runtime/motion.h"

// Angry to Wink are pictures that all characters share; the others are cut from the character's own sheet.
enum class Expression {
    Normal = 0,
    Happy = 1,
    Angry = 2,
    Sad = 3,
    InLove = 4,
    Dizzy = 5,
    Surprised = 6,
    Wink = 7,
    Talking = 8,
    EyesClosed = 9,
};

// As a countdown: follow `sharedFace`. For faces that are made anew in every frame.
constexpr int kSharedCountdown = -1;

struct XFACE {
    int id = 0;  // the character's row in the character table
    Expression expression = Expression::Normal;
    int ownerKey = 0;
    int blinkCountdown = 0;  // drawn frames
    int mouthCountdown = 0;
};

inline base::Record<XFACE> sharedFace;

// Steps both countdowns, unless they are shared. The frame loop does it for `sharedFace`, drawHead for all others.
void stepFace(XFACE& face);

void drawHead(XFACE& face, int x, int y, View view, bool mirrored, bool backLayerOnly);

// The expressions that all characters share, from the package.
void loadFaceExpressions();

// Loads a character's nine pictures; drawing does so by itself.
void loadFaceImg(int character);
void freeFaceImg();

struct XIMG;
enum class Garment { Top, Bottom };

// The sheet that a character's body parts are cut from; null for a number that no character can have.
const XIMG* clothesImg(int character, Garment garment, View view);
