#pragma once

// Putting dancers on the stages.

#include "club/characters/npc.h"
#include "club/screen.h"
#include "runtime/image.h"

struct XSTAGEEDIT {
    Screen caller = Screen::Floor;
    int stage = 0;
    int dancer = 0;
    int chosenKey = 0;  // the dancer being placed, or kNone
    bool adding = false;
    Tile current;
    XSHOPNPC preview;
};

inline base::Record<XSTAGEEDIT> xStageEdit;

// The side panel, the light on a tile of the stage, the strip of the message, and a dancer's place in the panel.
inline base::Loaded<std::array<XIMG, 4>> imgStageEdit = pictureSet<4>("stageedit%d.png");

// Opens stage edit with no dancer chosen; kNone starts at the first stage.
void openStageEdit(Screen caller, int stage);

// Takes up the dancer picked in the dancer choice, or else the one in xStageEdit.dancer.
void initStageEdit(bool adding);

// Whether another dancer stands where the chosen one is.
bool stageTargetTaken();

void drawStageEdit();
void keyStageEdit(const ScreenTouch& touch);
void stageEditPictures(bool load);
