#pragma once

// The bytes of sound and film files, the same on every run.

#include <functional>
#include <string>

#include "kit/canvas.h"
#include "sounds/signal.h"

namespace content {

std::string encodeWav(const Stereo& sound);
std::string encodeOgg(const Stereo& sound);

struct Film {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    double seconds = 0;
    std::function<void(Canvas&, double seconds)> draw;  // called for several moments at once
    Stereo sound;
};

std::string encodeMp4(const Film& film);

}  // namespace content
