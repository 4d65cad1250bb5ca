#pragma once

// Profile photos: fetched one at a time when they are first drawn, and at most a hundred kept.

// Centred at (x, y). Photo 0 is the main photo. Draws a placeholder until the photo is there.
#include "base/records.h"

void drawProfilePhoto(int x, int y, int userKey, int photoNumber = 0);

// The main photo, at `percent` of its size.
void drawScaledPhoto(int x, int y, int userKey, int percent);

// One tick of the download queue.
void prcNetEventPhoto();

// Frees every photo and drops the downloads that wait.
void resetProfilePhotos();

// The player's photo that is being chosen or uploaded.
struct XPROFILEUPLOAD {
    int photoNumber = 0;
};

inline base::Record<XPROFILEUPLOAD> xProfileUpLoad;

// The upload has arrived in the photo storage: tells the game server, and shows the new photo.
void registerUploadedPhoto();
