/*
 * Sings a syllable by shaping a buzz and a hiss with filters. phonesOf looks up each letter and
 * shares out the time, Throat makes the samples, and sing leads it through the phones along a
 * curve of pitch. One Throat must serve the whole syllable, because the smooth passage between
 * sounds lives in its state.
 */
#include "sounds/voice.h"

#include <array>
#include <stdexcept>
#include <string>

#include "base/containers.h"
#include "kit/random.h"

namespace content {
namespace {

constexpr int kFormants = 3;
constexpr double kSmallThroat = 1.18;  // raises the formants of a grown man to a girl's
constexpr double kGlideSeconds = 0.016;
constexpr double kBurstSeconds = 0.018;

struct Phone {
    char letter;
    std::array<double, kFormants> formants;  // hertz
    double seconds = 0;                      // 0 for a vowel, which shares what the consonants leave
    double hum = 1;
    double hiss = 0;
    double hissHertz = 4000;
    bool stop = false;  // the mouth is shut, and hisses only as it opens
};

// An entry without a length is treated as a vowel, so a new consonant must be given one.
constexpr Phone kPhones[] = {
    {'a', {750, 1200, 2500}},
    {'e', {520, 1850, 2500}},
    {'i', {300, 2250, 3000}},
    {'o', {500, 850, 2450}},
    {'u', {370, 900, 2300}},
    {'A', {680, 1700, 2400}},
    {'U', {600, 1250, 2400}},
    {'w', {300, 620, 2200}, 0.06, 0.6},
    {'y', {270, 2200, 3000}, 0.06, 0.6},
    {'r', {350, 1100, 1400}, 0.05, 0.7},
    {'l', {340, 1100, 2800}, 0.05, 0.5},
    {'n', {270, 1500, 2600}, 0.05, 0.35},
    {'v', {250, 1100, 2200}, 0.04, 0.25, 0.05, 5000},
    {'f', {340, 1100, 2100}, 0.06, 0, 0.07, 5000},
    {'s', {320, 1400, 2600}, 0.07, 0, 0.2, 7500},
    {'p', {400, 1000, 2150}, 0.04, 0, 0.4, 1000, true},
    {'t', {400, 1650, 2600}, 0.05, 0, 0.3, 5000, true},
    {'k', {300, 2000, 2700}, 0.05, 0, 0.4, 2300, true},
    {'d', {220, 1650, 2600}, 0.05, 0.12, 0.2, 4000, true},
    {'g', {220, 1800, 2400}, 0.04, 0.12, 0.3, 2000, true},
};

std::vector<Phone> phonesOf(std::string_view syllable, double seconds) {
    std::vector<Phone> phones;
    for (const char letter : syllable) {
        const int index = base::findIndex(kPhones, [&](const Phone& phone) { return phone.letter == letter; });
        if (index < 0) throw std::runtime_error("the voice cannot sing " + std::string(syllable));
        phones.push_back(kPhones[index]);
        seconds -= phones.back().seconds;
    }
    // Counted before the loop below, which overwrites the zeros that mark vowels.
    const auto vowels = std::ranges::count(phones, 0.0, &Phone::seconds);
    for (Phone& phone : phones) {
        // "sa" in 0.3 seconds leaves 0.23 for the vowel. When the consonants use up the time, the
        // vowels still share 0.05 seconds, and the syllable runs over. Without vowels the division
        // is not reached.
        if (phone.seconds == 0) phone.seconds = std::max(seconds, 0.05) / vowels;
    }
    return phones;
}

// A buzz through the resonances of a mouth, which moves smoothly from one shape to the next.
class Throat {
public:
    // Starting in the shape of the first phone avoids a slide up from 0 hertz. Hum and hiss do
    // start at 0 and fade in.
    explicit Throat(const Phone& first) : formants_(first.formants) {}

    double sound(const Phone& phone, double hertz, bool hissing) {
        constexpr std::array<double, kFormants> kWeights{1, -1.6, 1.1};
        buzz_.advance(hertz);
        glide(hum_, phone.hum, kGlideSeconds / 2);
        glide(hiss_, hissing ? phone.hiss : 0, kGlideSeconds / 4);
        double sum = 0;
        for (int i = 0; i < kFormants; ++i) {
            glide(formants_[i], phone.formants[i], kGlideSeconds);
            // The formants move with each sample, so the filters are retuned each time. Higher
            // ones get a sharper resonance: 4, 7 and 10.
            mouth_[i].tune(formants_[i] * kSmallThroat, 4 + 3 * i);
            sum += kWeights[i] * mouth_[i].pass(buzz_.saw() * hum_).middle;
        }
        teeth_.tune(phone.hissHertz, 2);
        return sum + teeth_.pass(random_.between(-1, 1) * hiss_).middle;
    }

private:
    // Each call covers a fixed share of what remains: for 0.016 seconds that is 1/512, so about
    // two thirds of the way is done after that time.
    static void glide(double& value, double goal, double seconds) { value += (goal - value) / (seconds * kSampleRate); }

    std::array<double, kFormants> formants_;
    std::array<Filter, kFormants> mouth_;
    Filter teeth_;
    Oscillator buzz_;
    Random random_{1};
    double hum_ = 0;
    double hiss_ = 0;
};

}  // namespace

Samples sing(std::string_view syllable, int pitch, double seconds) {
    const std::vector<Phone> phones = phonesOf(syllable, seconds);
    if (phones.empty()) throw std::runtime_error("the voice needs a syllable for each note");
    Throat throat(phones.front());
    Samples samples;
    for (const Phone& phone : phones) {
        for (int left = samplesIn(phone.seconds); left > 0; --left) {
            // A call swoops up to its note and drops off it at the end.
            const double along = std::min(samples.size() / (seconds * kSampleRate), 1.0);
            // In semitones: -3 at the start, about -0.08 halfway and -2 at the end.
            const double swoop = -3 * std::pow(1 - along, 6) - 2 * std::pow(along, 6);
            // A "p" lasts 1280 samples and hisses only in the last 575.
            const bool hissing = !phone.stop || left < samplesIn(kBurstSeconds);
            samples.push_back(throat.sound(phone, hertzOf(pitch + swoop), hissing));
        }
    }
    // The hum fades out in the last mouth shape, which avoids a click. This adds 0.05 seconds
    // beyond the asked length, at the pitch where the swoop ended.
    const Phone shut{.formants = phones.back().formants, .hum = 0};
    for (int left = samplesIn(0.05); left > 0; --left) samples.push_back(throat.sound(shut, hertzOf(pitch - 2), false));
    return samples;
}

}  // namespace content
