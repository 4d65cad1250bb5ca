#pragma once

#include <string_view>

namespace content {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Patter,  // noise in countless small bursts: clapping hands, crackling sparks
    Voice,   // sings its note's syllable
};

// Times are in seconds.
struct Instrument {
    std::string_view name;
    Wave wave = Wave::Sine;
    double level = 0.3;  // how loud a note is at its loudest, whatever the rest makes of it
    double pan = 0;      // -1 is left
    double reverb = 0.2;
    int lowest = 60;  // chords are voiced from this pitch up; a drum's own pitch
    bool drum = false;

    double attack = 0.003;
    double decay = 0.3;
    double sustain = 0;  // the share of the level that the decay leaves
    double release = 0.04;

    double cutoff = 12000;  // hertz
    double sweep = 0;       // hertz above the cutoff at the start
    double sweepTime = 0.1;
    double resonance = 0.7;
    double lowCut = 25;

    double detune = 0;    // semitones between three unison voices; 0 for a single one
    double overtone = 0;  // a sine's brightness, which fades in sweepTime
    double overtoneRatio = 1;
    double bend = 0;  // semitones off the pitch at the start
    double bendTime = 0.03;
    double vibrato = 0;  // semitones
    double noise = 0;
    double drive = 0;
};

// Null for an unknown name.
const Instrument* findInstrument(std::string_view name);

}  // namespace content
