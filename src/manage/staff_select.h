#pragma once

#include "club/screen.h"

// Each opens a choice of staff, with its pictures; closing it leads back to `caller`.
void openDjSelect(Screen caller);
void openBarTenderSelect(Screen caller, int bar);
void openTicketerSelect(Screen caller);

void initDjSelect();
void drawDjSelect();
void keyDjSelect(const ScreenTouch& touch);
void djSelectPictures(bool load);

void initBarTenderSelect();
void drawBartenderSelect();
void keyBarTenderSelect(const ScreenTouch& touch);
void bartenderSelectPictures(bool load);

void initTicketerSelect();
void drawTicketerSelect();
void keyTicketerSelect(const ScreenTouch& touch);
void ticketerSelectPictures(bool load);

void initDancerSelect();
void drawDancerSelect();
void keyDancerSelect(const ScreenTouch& touch);
void dancerSelectPictures(bool load);

// Each seats the picked candidate.
void djBoothChange();
void barTenderChange();
void ticketerChange();

// Each puts that owned character to work and tells the server; also for a booth that has been placed again.
void seatDj(int characterKey);
void seatTicketer(int characterKey);

// The key of the character that was tapped in the dancer choice.
int pickedDancerKey();

// After the notice that the DJ costs too many notes: on to a cheaper DJ, or else to an idle music box.
void guideToNotes();
