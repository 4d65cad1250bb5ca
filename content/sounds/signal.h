#pragma once

// What all sound is built from.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace content {

constexpr int kSampleRate = 32000;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    int length() const { return static_cast<int>(left.size()); }
    void resize(int length) {
        left.resize(length);
        right.resize(length);
    }
};

inline int samplesIn(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Pitches count semitones: 60 is middle C.
inline double hertzOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// The root mean square of the loudest stretch of that length.
inline double loudestStretch(std::span<const float> samples, double seconds) {
    const std::size_t window = samplesIn(seconds);
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / window);
}

// A value that falls from 1 to a third in `seconds`, and on towards 0.
class Decay {
public:
    explicit Decay(double seconds) : factor_(std::exp(-1 / (seconds * kSampleRate))) {}

    // It stops short of the tiniest numbers, with which processors are slow.
    double next() { return value_ = std::max(value_ * factor_, 1e-9); }

private:
    double factor_;
    double value_ = 1;
};

// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    struct Bands {
        double low;
        double middle;
        double high;
    };

    void tune(double hertz, double resonance) {
        gain_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.47));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Bands pass(double sample) {
        const double high = (sample - (gain_ + damping_) * middle_ - low_) * scale_;
        const double middle = gain_ * high + middle_;
        const double low = gain_ * middle + low_;
        middle_ = middle + gain_ * high;
        low_ = low + gain_ * middle;
        return {low, middle * damping_, high};
    }

private:
    double gain_ = 0;
    double damping_ = 1;
    double scale_ = 1;
    double middle_ = 0;
    double low_ = 0;
};

class Oscillator {
public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}

    void advance(double hertz) {
        step_ = hertz / kSampleRate;
        phase_ += step_;
        if (phase_ >= 1) phase_ -= std::floor(phase_);
    }

    double sine(double shift = 0) const { return std::sin(static_cast<float>(kTurn * phase_ + shift)); }
    double triangle() const { return 4 * std::abs(phase_ - 0.5) - 1; }
    double saw() const { return sawAt(phase_); }
    double square() const { return sawAt(phase_) - sawAt(phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5); }

private:
    // The jump is rounded over two samples, or high notes would whistle out of tune.
    double sawAt(double phase) const {
        const double after = std::max(1 - phase / step_, 0.0);
        const double before = std::max(1 - (1 - phase) / step_, 0.0);
        return 2 * phase - 1 + after * after - before * before;
    }

    double phase_;
    double step_ = 0;
};

}  // namespace content
