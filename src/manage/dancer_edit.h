#pragma once

#include "club/screen.h"

struct XDANCEREDIT {
    Screen caller = Screen::Floor;  // which also says whose dances are edited
};

inline XDANCEREDIT xDancerEdit;

void initDancerEdit(Screen caller);
void drawDancerEdit();
void keyDancerEdit(const ScreenTouch& touch);

// Goes back to the caller without saving.
void leaveDancerEdit();
void dancerEditPictures(bool load);
