#pragma once

#include "club/screen.h"

enum class DialogState { Opening = 0, Shown = 1, Closing = 2 };

struct XDIALOG {
    DialogState state = DialogState::Opening;
    int closingTicks = 0;
};

inline XDIALOG xDialog;

void drawDialog();
void keyDialog(const ScreenTouch& touch);
