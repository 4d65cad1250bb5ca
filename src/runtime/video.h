#pragma once

// The two films, each played over the whole screen.

#include "base/records.h"

namespace engine {
class VideoPlayer;
}

enum class Video {
    Intro = 0,
    Download = 1,  // during the first resource download
};

enum class VideoState { None = 0, Opening = 1, Finished = 2, Failed = 3, Playing = 4 };

struct XVIDEOPLAYER {
    Video kind = Video::Intro;
    VideoState state = VideoState::None;
    int frames = 0;                         // drawn since it was opened
    bool askingToStop = false;              // the yes/no box is open
    engine::VideoPlayer* player = nullptr;  // owned by the scene
};

inline base::Kept<XVIDEOPLAYER> xVideoPlayer;

inline bool isVideoPlaying(Video kind) {
    return xVideoPlayer.state == VideoState::Playing && xVideoPlayer.kind == kind;
}

// Does nothing while another is open.
void openVideoPlayer(Video kind);
void closeVideoPlayer();

// Once a drawn frame: starts the film, or closes it when it is over.
void prcVideoPlayer();

void askToStopVideo();
void answerStopVideo(bool stop);
