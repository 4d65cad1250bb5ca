#pragma once

#include "club/screen.h"

struct XSTAGEINFO {
    int stage = 0;
};

inline XSTAGEINFO xStageInfo;

void drawDjBoothInfo();
void keyDjBoothInfo(const ScreenTouch& touch);
void djBoothInfoPictures(bool load);
void drawTicketInfo();
void keyTicketInfo(const ScreenTouch& touch);
void ticketInfoPictures(bool load);
void drawStageInfo();
void keyStageInfo(const ScreenTouch& touch);

// For the popup that offers to finish the performance.
int djBoothFinishCost();
void finishDjBoothNow();
void stageInfoPictures(bool load);
