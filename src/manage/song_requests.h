#pragma once

#include "club/screen.h"

// Opens the requests that the player has received; closing them leads back to `caller`.
void openMusicRecv(Screen caller);

void initMusicRecv();
void drawMusicRecv();
void keyMusicRecv(const ScreenTouch& touch);
void musicRecvPictures(bool load);

void initMusicSend();
void drawMusicSend();
void keyMusicSend(const ScreenTouch& touch);
void musicSendPictures(bool load);
