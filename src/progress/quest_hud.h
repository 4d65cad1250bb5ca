#pragma once

#include "club/screen.h"
#include "runtime/touch.h"

// The touch areas of the three quest buttons.
struct QuestButtons {
    XTOUCH quests;
    XTOUCH eventQuests;
    XTOUCH missions;
};

inline QuestButtons xQuestButtons;

void drawQuestList();
void drawEventQuestList();
void drawMissionQuestList();

// The ticker of a line, which slides out from behind its button.
void drawQuestBar(int x, int y, int line);
void drawEventQuestBar(int x, int y, int line);

void drawQuestResult();
void keyQuestResult(const ScreenTouch& touch);
