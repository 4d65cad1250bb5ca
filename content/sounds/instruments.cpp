/*
 * Holds the fixed table of instruments and looks them up by name. An entry states only what
 * differs from the defaults in Instrument: kick names no wave and so is a sine, and lead gives a
 * sweep but keeps the default sweepTime of 0.1. Changing a default therefore changes the sound of
 * each entry that leaves it out. The initializers have to follow the order in which the fields are
 * declared, or the table does not compile. The table is constant and holds no playing state, so
 * notes can share an entry.
 */
#include "sounds/instruments.h"

#include "base/containers.h"

namespace content {
namespace {

using enum Wave;

// clang-format off
constexpr Instrument kInstruments[] = {
    // Drums
    {.name = "kick", .level = 0.95, .reverb = 0, .lowest = 33, .drum = true, .attack = 0.001, .decay = 0.1,
     .bend = 26, .bendTime = 0.022, .drive = 1.5},
    {.name = "snare", .wave = Triangle, .level = 0.4, .lowest = 54, .drum = true, .attack = 0.001, .decay = 0.06,
     .cutoff = 7500, .lowCut = 150, .bend = 7, .bendTime = 0.01, .noise = 1.3, .drive = 1.5},
    {.name = "clap", .wave = Noise, .level = 0.27, .reverb = 0.4, .drum = true, .attack = 0.008, .decay = 0.05,
     .cutoff = 2400, .resonance = 1.4, .lowCut = 900, .drive = 2},
    {.name = "brush", .wave = Noise, .level = 0.1, .pan = -0.2, .drum = true, .attack = 0.02, .decay = 0.08,
     .cutoff = 5000, .lowCut = 1200},
    {.name = "hat", .wave = Noise, .level = 0.06, .pan = 0.3, .reverb = 0.05, .drum = true, .attack = 0.001,
     .decay = 0.02, .lowCut = 7000},
    {.name = "openhat", .wave = Noise, .level = 0.075, .pan = 0.3, .reverb = 0.1, .drum = true, .decay = 0.09,
     .lowCut = 6500},
    {.name = "ride", .level = 0.055, .pan = 0.35, .lowest = 105, .drum = true, .attack = 0.001, .decay = 0.22,
     .sweepTime = 1, .lowCut = 5000, .overtone = 5, .overtoneRatio = 0.737, .noise = 1.2},
    {.name = "crash", .wave = Noise, .level = 0.11, .pan = -0.3, .reverb = 0.4, .drum = true, .decay = 0.5,
     .cutoff = 6000, .sweep = 7000, .sweepTime = 0.4, .lowCut = 3500},
    {.name = "tom", .level = 0.5, .pan = -0.2, .lowest = 43, .decay = 0.15, .release = 0.2, .bend = 6, .noise = 0.04},

    // Basses
    {.name = "subbass", .level = 0.55, .reverb = 0, .lowest = 33, .attack = 0.006, .decay = 0.5, .sustain = 0.5,
     .release = 0.02, .bend = 2, .drive = 2.2},
    {.name = "sawbass", .wave = Saw, .level = 0.48, .reverb = 0, .lowest = 33, .sustain = 0.6, .release = 0.015,
     .cutoff = 380, .sweep = 1500, .sweepTime = 0.07, .resonance = 1.2},
    {.name = "slapbass", .wave = Square, .level = 0.5, .reverb = 0.02, .lowest = 33, .decay = 0.2, .sustain = 0.3,
     .release = 0.012, .cutoff = 420, .sweep = 2600, .sweepTime = 0.04, .resonance = 2},
    {.name = "upright", .level = 0.55, .reverb = 0.05, .lowest = 36, .attack = 0.008, .decay = 0.45, .sweepTime = 0.2,
     .overtone = 1.6},

    // Chords
    {.name = "pad", .wave = Saw, .level = 0.1, .reverb = 0.5, .lowest = 55, .attack = 0.12, .sustain = 1,
     .release = 0.15, .cutoff = 1500, .detune = 0.1},
    {.name = "stab", .wave = Saw, .level = 0.16, .reverb = 0.35, .lowest = 57, .decay = 0.14, .sustain = 0.3,
     .cutoff = 1300, .sweep = 4500, .sweepTime = 0.07, .detune = 0.14},
    {.name = "keys", .level = 0.15, .pan = -0.2, .reverb = 0.3, .lowest = 55, .decay = 0.9, .release = 0.07,
     .sweepTime = 0.35, .overtone = 1.5},
    {.name = "piano", .wave = Saw, .level = 0.17, .pan = -0.15, .reverb = 0.35, .lowest = 55, .decay = 0.6,
     .release = 0.08, .cutoff = 650, .sweep = 2200, .sweepTime = 0.2, .resonance = 0.5, .detune = 0.02},
    {.name = "clav", .wave = Square, .level = 0.13, .pan = -0.4, .lowest = 57, .decay = 0.08, .release = 0.012,
     .cutoff = 1300, .sweep = 2600, .sweepTime = 0.05, .resonance = 2.5, .lowCut = 350},
    {.name = "guitar", .wave = Saw, .level = 0.17, .pan = -0.3, .reverb = 0.12, .lowest = 40, .decay = 0.25,
     .sustain = 0.55, .release = 0.02, .cutoff = 2400, .resonance = 1.1, .lowCut = 110, .detune = 0.07, .drive = 6},
    {.name = "strings", .wave = Saw, .level = 0.09, .pan = 0.25, .reverb = 0.6, .attack = 0.2, .sustain = 1,
     .release = 0.2, .cutoff = 2300, .resonance = 0.5, .detune = 0.07, .vibrato = 0.08},
    {.name = "pluck", .wave = Square, .level = 0.13, .pan = 0.4, .reverb = 0.45, .lowest = 62, .decay = 0.1,
     .cutoff = 900, .sweep = 3600, .sweepTime = 0.05},

    // Tunes
    {.name = "lead", .wave = Saw, .level = 0.3, .reverb = 0.4, .attack = 0.006, .sustain = 0.65, .cutoff = 2800,
     .sweep = 2500, .detune = 0.09, .vibrato = 0.1},
    {.name = "chip", .wave = Square, .level = 0.26, .reverb = 0.3, .decay = 0.2, .sustain = 0.5, .release = 0.025,
     .cutoff = 2800, .vibrato = 0.15},
    {.name = "solo", .wave = Saw, .level = 0.3, .pan = 0.2, .reverb = 0.35, .sustain = 0.8, .cutoff = 2700,
     .resonance = 1.3, .lowCut = 250, .bend = -0.8, .bendTime = 0.04, .vibrato = 0.3, .drive = 4},
    {.name = "brass", .wave = Saw, .level = 0.27, .pan = 0.1, .reverb = 0.3, .attack = 0.022, .sustain = 0.7,
     .cutoff = 1700, .sweep = 2200, .sweepTime = 0.14, .detune = 0.05, .bend = -0.6, .vibrato = 0.1},
    {.name = "flute", .wave = Triangle, .level = 0.3, .pan = 0.1, .reverb = 0.45, .attack = 0.035, .sustain = 0.8,
     .release = 0.06, .cutoff = 4000, .vibrato = 0.16, .noise = 0.025},
    {.name = "vibes", .level = 0.32, .pan = 0.2, .reverb = 0.4, .decay = 0.7, .release = 0.16, .sweepTime = 0.09,
     .overtone = 0.9, .overtoneRatio = 4},
    {.name = "marimba", .level = 0.34, .reverb = 0.25, .attack = 0.002, .decay = 0.13, .release = 0.2,
     .sweepTime = 0.02, .overtone = 1.2, .overtoneRatio = 3},
    {.name = "bell", .level = 0.2, .pan = -0.1, .reverb = 0.5, .lowest = 72, .attack = 0.002, .decay = 0.28,
     .release = 0.3, .sweepTime = 0.15, .overtone = 0.8, .overtoneRatio = 3.5},
    {.name = "voice", .wave = Voice, .level = 0.6, .reverb = 0.15, .attack = 0.01, .sustain = 1, .release = 0.012,
     .lowCut = 150},

    // Noises
    {.name = "bubble", .level = 0.4, .reverb = 0.08, .decay = 0.035, .bend = -10, .bendTime = 0.018},
    {.name = "boing", .wave = Triangle, .level = 0.4, .reverb = 0.1, .decay = 0.09, .release = 0.1, .bend = 14,
     .bendTime = 0.05},
    {.name = "whistle", .level = 0.12, .pan = 0.4, .reverb = 0.5, .attack = 0.05, .sustain = 0.6, .bend = -12,
     .bendTime = 0.16, .vibrato = 0.3},
    {.name = "riser", .wave = Noise, .level = 0.1, .reverb = 0.5, .attack = 1.2, .sustain = 1, .cutoff = 6000,
     .sweep = -5600, .sweepTime = 0.9, .resonance = 2, .lowCut = 400},
    {.name = "boom", .wave = Noise, .level = 0.5, .reverb = 0.5, .drum = true, .decay = 0.2, .cutoff = 160,
     .sweep = 2500, .sweepTime = 0.04},
    {.name = "crackle", .wave = Patter, .level = 0.08, .pan = -0.3, .attack = 0.05, .decay = 0.4, .release = 0.2,
     .lowCut = 3500},
    {.name = "applause", .wave = Patter, .level = 0.2, .reverb = 0.8, .attack = 0.2, .sustain = 1, .release = 0.3,
     .cutoff = 2800, .lowCut = 700},
};
// clang-format on

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Its values are partly relative and have to be combined by the reader. The filter of
// sawbass starts at 380 + 1500 = 1880 hertz and settles at 380; that of riser has a negative sweep
// and starts at 6000 - 5600 = 400, rising from there. In the same way kick, with its own pitch of
// 33 and a bend of 26, starts at 59 and drops to 33.
const Instrument* findInstrument(std::string_view name) {
    // Compares whole names, with case: "hat" does not find openhat, and "Kick" finds nothing. The
    // table is searched from its start for each call, which is cheap at this length, but a caller
    // with many notes can keep the pointer instead of asking again. Names should stay unique,
    // since a single index stands for the match and a second entry of the same name could not be
    // told apart by its name.
    const int index = base::findIndex(kInstruments, [&](const Instrument& each) { return each.name == name; });
    // The index may stand for no match, so the table is not subscripted with it directly;
    // elementAt has to turn that case into the null that the header promises. A caller must test
    // for null before reading a field, as a misspelt name is not reported here.
    return base::elementAt(kInstruments, index);
}

}  // namespace content
