// Which music plays where, and the club's jukebox.

#include <utility>

#include "club/world_map.h"
#include "manage/dancer_edit.h"
#include "manage/music_player.h"
#include "manage/stage_edit.h"
#include "progress/quests.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/songs.h"
#include "runtime/video.h"

namespace {

// The music is looked after at most once a second.
bool takeSecond() { return std::exchange(xSound.seconds, 0) > 0; }

// Counts the infinite screen, the dancer editor when it was opened from there, and the stage
// editor once a key is chosen.
bool playsEditMusic() {
    return onScreen(Screen::Infinite) || (onScreen(Screen::DancerEdit) && xDancerEdit.caller == Screen::Infinite) ||
           (onScreen(Screen::StageEdit) && xStageEdit.chosenKey != kNone);
}

// A friend's request goes first, and then the playlist in its order.
int nextSong() {
    // A song counts only when it is both owned and marked as Playing; the first such row wins.
    const int requested = findIndex(
        xSoundData, [](const XSOUNDDATA& song) { return song.owned && song.request == SongRequest::Playing; });
    if (requested != kNone) return requested;

    // Has to come before the playlist is read below.
    initMusicPlayer();
    const auto& playlist = xMusicPlayer.playlist;
    if (playlist.empty()) return kNone;
    if (xMusicPlayer.preview == kNone) return randomElement(playlist);
    // Wraps at the end: with 5 songs and the last one as preview, (4 + 1) % 5 gives 0. The check
    // for an empty list above keeps the divisor from being 0.
    return playlist[(indexOf(playlist, xMusicPlayer.preview) + 1) % playlist.size()];
}

void playNextSong() {
    const int song = nextSong();
    if (song == kNone) return;
    // Remembered so that the next call goes on from this song.
    xMusicPlayer.preview = song;
    playSnd(songData(song).soundId);
    setQuest(QuestCode::PlayGenre, toInt(songData(song).genre), 1);
}

void runJukebox() {
    // The club track does not count as a song, so a jukebox that has just been switched on
    // replaces it at the next full second.
    const bool songPlaying = xSound.music != toInt(Sound::ClubMusic) && xSound.music != kNone && isMusicPlaying();
    // takeSecond() stands first because it also clears the counter; after songPlaying it would be
    // skipped and the seconds would pile up during a song.
    if (takeSecond() && !songPlaying) {
        playNextSong();
    } else {
        prcSndFade();
    }
}

void runClubTrack() {
    prcSndFade();
    if (takeSecond()) playSnd(Sound::ClubMusic);
}

void checkTitleMusic() {
    // When logged in, the seconds stay uncleared and go on adding up.
    if (xSound.seconds <= 1 || xSaveGame.loggedIn) return;
    // Cleared even if the intro video blocks the music, so the next try comes after two more
    // seconds.
    xSound.seconds = 0;
    if (!isVideoPlaying(Video::Intro)) playSnd(Sound::TitleMusic);
}

void checkClubMusic() {
    // Edit music comes before the jukebox and waits for no second. On the sub-loading screen a
    // switched-on jukebox gives way to the club track; the two music screens get neither when the
    // jukebox is off.
    if (playsEditMusic()) {
        playSnd(Sound::EditMusic);
    } else if (xSound.jukebox && !onScreen(Screen::SubLoading)) {
        runJukebox();
    } else if (!onScreen(Screen::MusicPlayer) && !onScreen(Screen::MusicRecv)) {
        runClubTrack();
    }
}

}  // namespace

void checkSound() {
    xSound.seconds += xGame.seconds;
    if (xLoading.state == GameState::Title) checkTitleMusic();
    if (xLoading.state == GameState::Club) checkClubMusic();
}
