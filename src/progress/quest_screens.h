#pragma once

#include "club/screen.h"

// The first two open on the first line that is complete, else the first that is new, else the first.
void openQuestInfo();
void openEventQuestInfo();
void openMissionQuestInfo();

void drawQuestInfo();
void keyQuestInfo(const ScreenTouch& touch);
void questInfoPictures(bool load);
void drawEventQuestInfo();
void keyEventQuestInfo(const ScreenTouch& touch);
void eventQuestInfoPictures(bool load);
void drawMissionQuestInfo();
void keyMissionQuestInfo(const ScreenTouch& touch);
void missionQuestInfoPictures(bool load);

// Pays the pop that the popup's extra value holds, and completes the picked step.
void finishQuestNow();
