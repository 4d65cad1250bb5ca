#pragma once

// What both films share.

#include "kit/kit.h"

namespace content {

constexpr Rect kScreen{0, 0, 1280, 720};
constexpr double kBeatSeconds = 0.5;

// Saves a film whose music is the piece `tune` of films/tunes.txt.
void saveFilm(std::string_view name, std::string_view tune, double seconds,
              const std::function<void(Canvas&, double now)>& draw);

// From 0 to 1 as `now` goes from `start` to `start + seconds`.
inline double progress(double now, double start, double seconds) {
    return std::clamp((now - start) / seconds, 0.0, 1.0);
}

// Also from 0 to 1, but a little past it and back.
inline double overshoot(double along) { return 1 + 2.7 * std::pow(along - 1, 3) + 1.7 * std::pow(along - 1, 2); }

// 1 on every beat, falling to 0 before the next.
inline double pulse(double now) { return std::pow(1 - std::fmod(now / kBeatSeconds, 1), 2); }

// A picture that is drawn once and used in many frames.
Canvas still(int width, int height, const Drawing& draw);

// Shows it at a size that may be none at all.
void popUp(Canvas& canvas, const Canvas& picture, Point center, double size);

}  // namespace content
