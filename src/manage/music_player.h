#pragma once

// The music player: the club's playlist on the left, and on the right the songs that can be added or bought.

#include "club/screen.h"
#include "manage/song_rows.h"

// The tutorial step that is done when the playlist holds a song.
constexpr int kPlaylistLesson = 7001;

struct XMUSICPLAYER {
    int preview = kNone;   // the song that is playing or being tried out
    int selected = kNone;  // the song that the popup offers
    SongList playlist;     // in play order
    SongList others;       // those that are owned first
    int nextTurn = 0;
};

inline base::Record<XMUSICPLAYER> xMusicPlayer;

// Rebuilds both lists from xSoundData.
void initMusicPlayer();
void drawMusicPlayer();
void keyMusicPlayer(const ScreenTouch& touch);
void musicPlayerPictures(bool load);

// For the popup that offers the picked song.
Price pickedSongPrice();
void buyPickedSong();
