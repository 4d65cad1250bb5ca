#pragma once

// Scripted conversations, shown between two black bars over whatever screen is open.

#include "club/screen.h"
#include "runtime/common.h"

enum class DialogState { Opening = 0, Shown = 1, Closing = 2 };

// The left, middle or right place for a portrait.
struct PortraitSlot {
    int slide = 0;  // steps of coming up
    int alpha = 0;  // tenths
};

struct XDIALOG {
    DialogState state = DialogState::Opening;
    int ticks = 0;
    int closingTicks = 0;

    bool tutorial = false;
    int questLine = 0;  // of the step whose title is shown
    int questStep = 0;

    int page = 0;
    List<Text<128>, 20> lines;
    int scroll = 0;  // the pair of lines that is shown
    int playingVoice = 0;
    std::array<PortraitSlot, 3> slots{};
};

inline base::Record<XDIALOG> xDialog;

// Plays a story dialog under the title of a step of the main line or a sub line. kNone plays nothing.
void setDialogStory(int id, int questLine, int questStep);

// Plays one of a lesson's dialogs. Its end meets the step's goal.
void setDialogTuto(int id);

// Empty for a speaker without a name.
std::string_view getNpcName(int speaker);

// A speaker's portrait, standing on (x, y), at the current scale.
void drawNpc(int x, int y, int speaker, bool front);

void drawDialog();
void keyDialog(const ScreenTouch& touch);
