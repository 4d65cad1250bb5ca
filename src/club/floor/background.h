#pragma once

// The street around the club.

// Loads the picture of xWorldMap.skin in place of the previous one.
void loadWorldMapBg();
