#pragma once

// The panels of the DJ booth, the ticket booth and a stage.

#include "manage/facility_panels.h"

struct XSTAGEINFO {
    int stage = 0;
    InfoButtons buttons;
};

inline base::Record<XSTAGEINFO> xStageInfo;

inline base::Loaded<XIMG> imgDjBoothBg{"djboothinfobg.chs"};

void drawDjBoothInfo();
void keyDjBoothInfo(const ScreenTouch& touch);
void djBoothInfoPictures(bool load);

// For the popup that offers to finish the performance.
int djBoothFinishCost();
void finishDjBoothNow();

void drawTicketInfo();
void keyTicketInfo(const ScreenTouch& touch);
void ticketInfoPictures(bool load);

void drawStageInfo();
void keyStageInfo(const ScreenTouch& touch);
void stageInfoPictures(bool load);
