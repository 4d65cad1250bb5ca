#pragma once

#include "club/characters/npc.h"
#include "club/screen.h"

// Placing one's own avatar in a party.
struct XUSEREDIT {
    Tile current;
    XSHOPNPC preview;
};

inline base::Record<XUSEREDIT> xUserEdit;

void initUserEdit();

// Whether a guest stands there.
bool isCheckUserEditNpc(Tile tile);

void drawUserEdit();
void keyUserEdit(const ScreenTouch& touch);
void userEditPictures(bool load);
