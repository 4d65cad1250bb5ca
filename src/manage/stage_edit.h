#pragma once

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
    Tile start;
    XSHOPNPC preview;
};

inline XSTAGEEDIT xStageEdit;

inline auto imgStageEdit = pictureSet<4>("stageedit%d.png");  // the second lights a tile of the stage

// Opens stage edit with no dancer chosen; kNone starts at the first stage.
void openStageEdit(Screen caller, int stage);

// Takes up the new dancer that the dancer choice has put into xStageEdit.chosenKey, or else xStageEdit.dancer.
void initStageEdit(bool adding);
void drawStageEdit();
void keyStageEdit(const ScreenTouch& touch);
void stageEditPictures(bool load);
