#pragma once

#include "club/screen.h"
#include "runtime/common.h"
#include "runtime/tables/kinds.h"

struct XMUSICPLAYER {
    int selected = kNone;
    int preview = kNone;     // the song being tried out
    List<int, 64> playlist;  // song rows, in play order
    List<int, 64> others;
    int nextTurn = 0;
};

inline XMUSICPLAYER xMusicPlayer;

// Rebuilds both lists from xSoundData.
void initMusicPlayer();
void drawMusicPlayer();
void keyMusicPlayer(const ScreenTouch& touch);

// For the popup that offers the picked song.
Price pickedSongPrice();
void buyPickedSong();
void musicPlayerPictures(bool load);
