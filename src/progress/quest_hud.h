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

void drawQuestResult();
void keyQuestResult(const ScreenTouch& touch);
