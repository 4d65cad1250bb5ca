#pragma once

// What the music player and the screens of song requests show alike. A `song` is a row of the song table.

#include "runtime/icons.h"
#include "runtime/scroll.h"
#include "runtime/tables/songs.h"

using SongList = List<int, kMaxSongs>;

// Appends, in table order, the songs that `matches`.
void addSongs(SongList& list, bool (*matches)(const XSOUNDDATA&));

// Requested, and not yet completed.
bool hasOpenRequest(const XSOUNDDATA& song);
int openRequestCount();

// In the music player's set. A quest leads to the requests without it, so drawing loads it too.
inline base::Loaded<XIMG> imgMusicPlaying{"musicplaying.png"};

constexpr XTOUCH kMusicCloseArea{cx + 490, cy - 300, 100, 100};

constexpr ListLayout songListAt(int x, int y) { return {.x = x, .y = y, .itemSize = 106, .visible = 4, .extra = -50}; }

// Drags or flings the list; true for a tap inside its window, beyond which the rows are hidden.
bool tappedSongList(XDRAGSCROLL& list, const Rect& window);

void drawMusicThumbnail(int x, int y, int song);

// The genre's disc at (x, y), and beside it the genre, the title and the artist.
void drawSongTitle(int x, int y, const XSOUNDDATA& song);

// Turns the mark of the song that is playing by the ticks of this frame.
void turnPlayingMark();
void drawPlayingMark(int x, int y);

Icon rewardIcon(const XSOUNDDATA& song);
