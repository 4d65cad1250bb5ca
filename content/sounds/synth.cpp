/*
 * Renders one tone to mono samples. Source makes the raw wave, which then passes through drive,
 * low-pass, high-pass and envelope, and the result is scaled to the instrument's level.
 * Oscillators, filters and decays carry state from sample to sample, so each tone gets fresh ones
 * and they are stepped in order.
 */
#include "sounds/synth.h"

#include <array>

#include "kit/random.h"
#include "sounds/voice.h"

namespace content {
namespace {

constexpr int kControlSamples = 8;  // pitch and filter are worked out once for this many
// e to the power of -6.5 is about 0.0015.
constexpr double kInaudible = 6.5;  // decay times until nothing is left

// The raw wave of a tone, before filter and envelope.
class Source {
public:
    // Seeding with the pitch makes the noise of a tone the same on each run.
    explicit Source(const Tone& tone) : instrument_(*tone.instrument), random_(tone.pitch) {
        // The syllable is sung whole in advance, and wave() only hands out its samples.
        if (instrument_.wave == Wave::Voice) sung_ = sing(tone.syllable, tone.pitch, 1.0 * tone.length / kSampleRate);
    }

    double next(double hertz, double brightness) {
        modulator_.advance(hertz * instrument_.overtoneRatio);
        double sample = wave(voices_[0], hertz, brightness);
        if (instrument_.detune > 0) {
            sample +=
                0.45 * (wave(voices_[1], hertz * spread_, brightness) + wave(voices_[2], hertz / spread_, brightness));
        }
        if (instrument_.noise > 0) sample += instrument_.noise * random_.between(-1, 1);
        return sample;
    }

private:
    double wave(Oscillator& voice, double hertz, double brightness) {
        voice.advance(hertz);
        switch (instrument_.wave) {
            // The modulator shifts the phase of the sine, which adds overtones. They fade as
            // brightness falls.
            case Wave::Sine: return voice.sine(instrument_.overtone * brightness * modulator_.sine());
            case Wave::Triangle: return voice.triangle();
            case Wave::Saw: return voice.saw();
            case Wave::Square: return voice.square();
            case Wave::Noise: return random_.between(-1, 1);
            case Wave::Patter:
                // About 90 bursts start each second, and each halves in some 115 samples, or 3.6
                // milliseconds.
                burst_ = random_.chance(90.0 / kSampleRate) ? random_.between(0.3, 1) : burst_ * 0.994;
                return burst_ * random_.between(-1, 1);
            // The tone may ring longer than the syllable, and is silent from there.
            case Wave::Voice: return position_ < sung_.size() ? sung_[position_++] : 0;
        }
        return 0;
    }

    const Instrument& instrument_;
    // Must stay below instrument_, from which it is initialised. A detune of 12 semitones would
    // give a factor of 2.
    const double spread_ = std::exp2(instrument_.detune / 12);
    std::array<Oscillator, 3> voices_{Oscillator(0), Oscillator(0.31), Oscillator(0.77)};
    Oscillator modulator_;
    Random random_;
    double burst_ = 0;
    Samples sung_;
    std::size_t position_ = 0;
};

double pitchAt(const Tone& tone, double seconds) {
    constexpr double kVibratoHertz = 5.5;
    constexpr double kVibratoOnset = 0.35;
    const Instrument& instrument = *tone.instrument;
    const double vibrato = std::min(seconds / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHertz * seconds);
    // The tone starts off by the whole bend and glides to its pitch, while the vibrato grows over
    // the first 0.35 seconds.
    return tone.pitch + instrument.bend * std::exp(-seconds / instrument.bendTime) + instrument.vibrato * vibrato;
}

}  // namespace

Samples synthesise(const Tone& tone) {
    const Instrument& instrument = *tone.instrument;
    const int diesAway = samplesIn(kInaudible * instrument.decay);
    // Drums ignore the length of the tone and are held until they have decayed.
    const int held = instrument.drum ? diesAway : tone.length;
    const int ringsOut = held + samplesIn(kInaudible * instrument.release);
    // Without sustain nothing is left once the decay is over, however long the tone is held.
    Samples samples(instrument.sustain > 0 ? ringsOut : std::min(ringsOut, diesAway));

    Source source(tone);
    Decay decay(instrument.decay), release(instrument.release), sweep(instrument.sweepTime);
    Filter lowPass, highPass;
    highPass.tune(instrument.lowCut, 0.7);
    double hertz = 0;
    for (int i = 0; i < std::ssize(samples); ++i) {
        const double seconds = 1.0 * i / kSampleRate;
        const double brightness = sweep.next();
        // This is true at sample 0, so pitch and filter are set before their first use.
        if (i % kControlSamples == 0) {
            hertz = hertzOf(pitchAt(tone, seconds));
            lowPass.tune(instrument.cutoff + instrument.sweep * brightness, instrument.resonance);
        }
        double sample = source.next(hertz, brightness);
        if (instrument.drive > 0) sample = std::tanh(static_cast<float>(sample * instrument.drive));
        // The decay leads from 1 down to the sustain level. The release is stepped only after the
        // hold, so it starts from 1 there and causes no jump.
        const double envelope = std::min(seconds / instrument.attack, 1.0) *
                                std::lerp(instrument.sustain, 1.0, decay.next()) * (i < held ? 1 : release.next());
        samples[i] = highPass.pass(lowPass.pass(sample).low).high * envelope;
    }

    // Scaling by the loudest 50 milliseconds makes levels comparable between waves, however much
    // the filters took away.
    const double gain = instrument.level / loudestStretch(samples, 0.05);
    for (float& sample : samples) sample *= gain;
    return samples;
}

}  // namespace content
