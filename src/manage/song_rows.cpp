/*
 * Selects, counts and draws songs for the lists that show them. Rows are picked through a
 * predicate such as hasOpenRequest, and the drawing functions then take a row or its data. The
 * turning mark keeps its angle here between frames.
 */
#include "manage/song_rows.h"

#include "runtime/pictures.h"
#include "runtime/text.h"

namespace {

constexpr int kMarkDegreesPerTick = 5;

// By reward kind. Other kinds are not paid, and show no icon.
constexpr std::array kRewardIcons{Icon::Gold, Icon::Pop, Icon::Heart, Icon::Beat, Icon::Exp};

base::Loaded<std::array<XIMG, kMaxSongs>> imgThumbnail = pictureSet<kMaxSongs>("thumbnail%d.chs");
base::Record<int> markDegrees = 0;

}  // namespace

void addSongs(SongList& list, bool (*matches)(const XSOUNDDATA&)) {
    for (int song = 0; song < xSoundData.size(); ++song) {
        if (matches(xSoundData[song])) list.add(song);
    }
}

// True for the states Waiting, Playing and Paused.
bool hasOpenRequest(const XSOUNDDATA& song) {
    return song.owned && song.request != SongRequest::None && song.request != SongRequest::Completed;
}

int openRequestCount() { return std::ranges::count_if(xSoundData, hasOpenRequest); }

// The list is fed first, so that a drag goes on even when the finger leaves the window.
bool tappedSongList(XDRAGSCROLL& list, const Rect& window) {
    return feedListTapped(list) && touchCheck({window.x, window.y, window.w, window.h});
}

// Covers are indexed by soundId, not by row; an id beyond the set draws nothing.
void drawMusicThumbnail(int x, int y, int song) {
    if (XIMG* cover = elementAt(imgThumbnail, songData(song).soundId)) drawImg(loadImg(*cover), x, y);
}

void drawSongTitle(int x, int y, const XSOUNDDATA& song) {
    const auto& [discs, genreNames] = imgMusicThemeIcon;
    gDrawString(x + 38, y + 8, song.name, Anchor::Left, 30, kTextBrown);
    gDrawString(x + 38, y + 35, song.artist, Anchor::Left, 20, kTextTan);
    drawImg(whole(discs).row(toInt(song.genre), kGenreCount), x, y);
    drawImg(whole(genreNames).row(toInt(song.genre), kGenreCount), x + 24, y - 13, Anchor::Left);
}

// Wraps at a full turn: 358 degrees and 2 ticks give 368, hence 8.
void turnPlayingMark() { markDegrees = (markDegrees + kMarkDegreesPerTick * xGame.ticks) % 360; }

void drawPlayingMark(int x, int y) {
    ScopedRotation rotation(markDegrees);
    drawImg(loadImg(imgMusicPlaying), x, y);
}

Icon rewardIcon(const XSOUNDDATA& song) {
    const Icon* icon = elementAt(kRewardIcons, toInt(song.requestReward.kind));
    return icon ? *icon : Icon{kNone};
}
