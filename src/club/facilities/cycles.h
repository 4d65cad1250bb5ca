#pragma once

// One logic tick of each kind of facility.
void prcBeatBox();
void prcDjBooth();
void prcBar();
void prcStage();
void prcTicketBooth();

// The timers of requested songs.
void prcMusic();
