#pragma once

#include "club/screen.h"

enum class DialogState { Opening = 0, Shown = 1, Closing = 2 };

struct XDIALOG {
    DialogState state = DialogState::Opening;
    int closingTicks = 0;
};

inline XDIALOG xDialog;

// Plays a story dialog under the title of a step of the main line or a sub line. kNone plays nothing.
void setDialogStory(int id, int questLine, int questStep);

// A speaker's portrait, standing on (x, y), at the current scale.
void drawNpc(int x, int y, int speaker, bool front);

void drawDialog();
void keyDialog(const ScreenTouch& touch);
