#pragma once

// What the drawing of a round shares with its rules.

#include "runtime/touch.h"

struct PangButtons {
    XTOUCH pause;
    XTOUCH resume;
    XTOUCH autoPlay;
    XTOUCH exit;
    XTOUCH replay;
};

inline base::Record<PangButtons> xPangButtons;

// The lesson on the board: three chains by its marks, then the score and the time are explained.
constexpr int kFirstChainStep = 37000;
constexpr int kLastChainStep = 37002;
constexpr int kPangScoreStep = 37003;
constexpr int kPangTimeStep = 37004;

bool inPangChainLesson();

// Presses, drags and releases the hinted chain as a finger would, a step at a time.
void playPangAutomatically();

void drawPangResult();
