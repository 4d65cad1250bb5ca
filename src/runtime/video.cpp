/*
 * Plays one film at a time as a child of the running scene, with xVideoPlayer.state linking the
 * parts. openVideoPlayer creates the player, the listener and the yes/no answer record an end in
 * the state, and the next prcVideoPlayer call closes the player.
 */
#include "runtime/video.h"

#include <cstdio>

#include "engine/director.h"
#include "engine/video_player.h"
#include "runtime/bridge.h"
#include "runtime/game.h"

namespace {

constexpr std::array kFilms{"vanto_720.mp4", "download_720.mp4"};
constexpr int kFramesBeforePlaying = 2;

void videoEventCallback(engine::VideoPlayer::Event event) {
    using enum engine::VideoPlayer::Event;
    std::printf("eventType>>>>%d\n", toInt(event));
    if (event == Stopped) xVideoPlayer.state = VideoState::Failed;
    if (event == Completed) xVideoPlayer.state = VideoState::Finished;
    if (event == Paused && xVideoPlayer.kind == Video::Download) askToStopVideo();
    // Resumes after a pause too, so the download film goes on while the question is open.
    xVideoPlayer.player->resume();
}

engine::VideoPlayer& createVideo() {
    auto& player = engine::director().runningScene().addChild(std::make_unique<engine::VideoPlayer>());
    player.setListener(videoEventCallback);
    return player;
}

}  // namespace

void openVideoPlayer(Video kind) {
    if (xVideoPlayer.state != VideoState::None) return;
    xVideoPlayer = {.kind = kind, .state = VideoState::Opening, .player = &createVideo()};
}

void closeVideoPlayer() {
    if (xVideoPlayer.player) xVideoPlayer.player->removeFromParent();
    xVideoPlayer.player = nullptr;
    xVideoPlayer.state = VideoState::None;
}

void prcVideoPlayer() {
    const VideoState state = xVideoPlayer.state;
    // The old value of frames is compared: calls that see 0 and 1 wait, and the one that sees 2
    // starts the film.
    if (state == VideoState::Opening && xVideoPlayer.frames++ >= kFramesBeforePlaying) {
        xVideoPlayer.state = VideoState::Playing;
        xVideoPlayer.player->play(kFilms[toInt(xVideoPlayer.kind)]);
    } else if (state == VideoState::Finished || state == VideoState::Failed) {
        // Closing resets the state but keeps kind, hence the copy taken above and the read of kind
        // below.
        closeVideoPlayer();
        if (state == VideoState::Failed) nativePopup("동영상 재생실패");
        if (xVideoPlayer.kind == Video::Intro) setState(GameState::Logo);
    }
}

void askToStopVideo() {
    if (xVideoPlayer.askingToStop) return;
    xVideoPlayer.askingToStop = true;
    nativePopupYesNo("재생을 종료하시겠습니까?");
}

void answerStopVideo(bool stop) {
    // Ends like a film that ran out, so no failure popup appears.
    if (stop && xVideoPlayer.askingToStop) xVideoPlayer.state = VideoState::Finished;
    xVideoPlayer.askingToStop = false;
}
