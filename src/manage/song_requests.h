#pragma once

// Song requests: a visitor asks for one of the club's songs, and the owner is paid for playing it long enough.

#include "club/screen.h"
#include "manage/song_rows.h"

// The tutorial step that is done once a song is requested, or when no song is left to ask for.
constexpr int kSongRequestLesson = 36001;

// The rules. A `song` is a row of the song table.
bool isRequestPlayedOut(const XSOUNDDATA& song);
bool isOpenToRequests(const XSOUNDDATA& song);

// Whether the player has a request left for the club that is visited.
bool hasRequestsLeft();

// Each does nothing to a song whose request does not allow it.
void requestSong(int song);
void playOrPauseRequest(int song);
void completeRequest(int song);
void deleteRequest(int song);

// The screens.
struct SongRequestScreen {
    SongList songs;  // those to act on first
    XDRAGSCROLL list;
};

inline base::Record<SongRequestScreen> xMusicRecv;
inline base::Record<SongRequestScreen> xMusicSend;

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
