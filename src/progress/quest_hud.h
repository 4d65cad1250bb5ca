#pragma once

#include "club/screen.h"
#include "progress/quests.h"
#include "runtime/touch.h"

// The touch areas of the three quest buttons.
struct QuestButtons {
    XTOUCH quests;
    XTOUCH eventQuests;
    XTOUCH missions;
};

inline base::Record<QuestButtons> xQuestButtons;

void drawQuestList();
void drawEventQuestList();
void drawMissionQuestList();

// The modal that celebrates a complete step, and collects it.
struct XQUESTRESULT {
    Quest quest;
    int ticks = 0;
    XTOUCH confirm;
};

inline base::Record<XQUESTRESULT> xQuestResult;

// Does nothing while a modal is open.
void setQuestResult(Quest quest);
void drawQuestResult();
void keyQuestResult(const ScreenTouch& touch);
