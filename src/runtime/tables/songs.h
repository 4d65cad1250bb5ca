#pragma once

#include "runtime/tables/kinds.h"

constexpr int kMaxSongs = 64;

enum class Genre { Electro = 0, HipHop = 1, Groove = 2, Rock = 3, Jazz = 4, Classic = 5, ElectroDance = 6, Funk = 7 };
constexpr int kGenreCount = 8;

enum class SongRequest { None = -1, Waiting = 0, Playing = 1, Paused = 2, Completed = 3 };

struct XSOUNDDATA {
    Text<64> name;
    Text<64> artist;
    int soundId = 0;  // also names its thumbnail
    Genre genre = Genre::Electro;
    Currency currency = Currency::Gold;
    int price = 0;
    int requestSeconds = 0;  // how long a friend's request must play
    Reward requestReward;
    int requestCooldown = 0;  // seconds

    // From the server, for the club that is shown.
    bool owned = false;
    int musicKey = 0;
    bool inPlaylist = false;
    int playOrder = 0;
    SongRequest request = SongRequest::Waiting;
    int requesterKey = 0;
    int elapsedSeconds = 0;      // since the request was last started, or since it was completed
    int accumulatedSeconds = 0;  // played before its last pause
};

inline base::Loaded<List<XSOUNDDATA, kMaxSongs>> xSoundData;

inline const XSOUNDDATA& songData(int song) { return rowAt(xSoundData, song); }
