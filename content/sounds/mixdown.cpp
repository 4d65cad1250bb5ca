/*
 * Renders a score to stereo samples. Each distinct tone is synthesised once, then every note is
 * added at its start with its gain and pan, and a single mono send feeds separate echoes for the
 * two ears. For a loop, what rings past the end is folded back first, because that raises the
 * level which is measured next. Trimming comes last, since its threshold applies to the final
 * level.
 */
#include "sounds/mixdown.h"

#include <map>

namespace content {
namespace {

constexpr double kHallSeconds = 1.1;  // until an echo has fallen to a thousandth
constexpr double kCeiling = 0.8;      // leaves room for the overshoot of lossy formats
constexpr float kSilence = 0.002f;

// Four damped echoes of the given lengths, smeared by two all-pass filters.
void addReverb(const Samples& send, std::initializer_list<int> delays, Samples& out) {
    Samples wet(send.size());
    for (const int delay : delays) {
        // Loops of different lengths must fade at the same pace. With 887 samples the factor is
        // 0.84, and the 40 or so trips that fit into 1.1 seconds multiply to a thousandth.
        const float feedback = std::pow(0.001, delay / (kHallSeconds * kSampleRate));
        Samples loop(delay);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < send.size(); ++i, at = at + 1 == loop.size() ? 0 : at + 1) {
            wet[i] += 0.22f * loop[at];
            // A low-pass inside the loop, so high tones lose more on each trip and die sooner, as
            // in a room.
            damped += 0.55f * (loop[at] - damped);
            loop[at] = send[i] + damped * feedback;
        }
    }
    for (const int delay : {347, 113}) {
        Samples loop(delay);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == loop.size() ? 0 : at + 1) {
            const float fed = wet[i] + 0.6f * loop[at];
            wet[i] = loop[at] - 0.6f * fed;
            loop[at] = fed;
        }
    }
    for (std::size_t i = 0; i < wet.size(); ++i) out[i] += wet[i];
}

void add(const Samples& samples, int start, double gain, Samples& out) {
    for (std::size_t i = 0; i < samples.size(); ++i) out[start + i] += samples[i] * static_cast<float>(gain);
}

Stereo perform(const Score& score) {
    std::map<Tone, Samples> tones;
    // Starting from the written length keeps rests at the end of a piece.
    int end = score.length;
    for (const Note& note : score.notes) {
        Samples& samples = tones[note.tone];
        if (samples.empty()) samples = synthesise(note.tone);
        end = std::max<int>(end, note.start + samples.size());
    }

    Stereo sound;
    sound.resize(end + samplesIn(kHallSeconds));
    Samples send(sound.length());
    for (const Note& note : score.notes) {
        const Instrument& instrument = *note.tone.instrument;
        const Samples& samples = tones[note.tone];
        // The squares of both gains add up to 2 whatever the pan, so a note keeps its power as it
        // moves sideways.
        add(samples, note.start, note.gain * std::sqrt(1 - instrument.pan), sound.left);
        add(samples, note.start, note.gain * std::sqrt(1 + instrument.pan), sound.right);
        add(samples, note.start, note.gain * instrument.reverb, send);
    }
    addReverb(send, {887, 1013, 1151, 1279}, sound.left);
    addReverb(send, {929, 1061, 1117, 1327}, sound.right);
    return sound;
}

void closeLoop(Stereo& sound, int length) {
    for (Samples* channel : {&sound.left, &sound.right}) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
        // sample 250 lands on 50.
        for (int i = length; i < sound.length(); ++i) (*channel)[i % length] += (*channel)[i];
    }
    sound.resize(length);
}

// The rare peaks above half the ceiling are rounded off towards it.
void setLoudness(Stereo& sound, double decibels) {
    constexpr double kStretch = 0.25;
    constexpr double kKnee = kCeiling / 2;
    const double loudest = std::max(loudestStretch(sound.left, kStretch), loudestStretch(sound.right, kStretch));
    const double gain = std::pow(10, decibels / 20) / loudest;
    for (Samples* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel) {
            const double size = std::abs(sample) * gain;
            // The curve meets the straight part at 0.4 with the same slope. A size of 0.8 becomes
            // 0.70, and nothing passes 0.8.
            sample = std::copysign(size < kKnee ? size : kKnee + kKnee * std::tanh(size / kKnee - 1), sample);
        }
    }
}

void trimSilence(Stereo& sound) {
    int length = sound.length();
    while (length > 1 && std::max(std::abs(sound.left[length - 1]), std::abs(sound.right[length - 1])) < kSilence)
        --length;
    sound.resize(length);
}

}  // namespace

Stereo mixDown(const Score& score) {
    Stereo sound = perform(score);
    if (score.loops) closeLoop(sound, score.length);
    setLoudness(sound, score.loudness);
    if (!score.loops) trimSilence(sound);
    return sound;
}

}  // namespace content
