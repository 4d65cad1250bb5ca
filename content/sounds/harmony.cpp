/*
 * Turns the names of notes and chords into pitch numbers, where 12 make an octave. Both readers
 * take the letter and its sharp or flat through takeSemitone, which leaves the rest of the name
 * for an octave digit or a kind of chord. A chord keeps only its root and intervals, and gets its
 * actual pitches when asked for a step.
 */
#include "sounds/harmony.h"

#include <map>
#include <stdexcept>
#include <string>

namespace content {
namespace {

constexpr int kOctave = 12;

[[noreturn]] void refuse(std::string_view name) { throw std::runtime_error("cannot read " + std::string(name)); }

// Takes a letter of `scale`, with its sharp or flat, off the front of `name`. Returns its semitones above C.
int takeSemitone(std::string_view& name, std::string_view scale) {
    // The letter's place in the scale is its semitone, with blanks for the black keys: f is at 5.
    std::size_t semitone = name.empty() ? scale.npos : scale.find(name.front());
    if (semitone == scale.npos) refuse(name);
    name.remove_prefix(1);
    const int shift = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(shift != 0);
    return static_cast<int>(semitone) + shift;
}

// The second remainder mends a negative first one: for 0 above 55, -55 % 12 = -7, then 5, giving
// 60.
int liftedAbove(int lowest, int semitone) { return lowest + ((semitone - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

int pitchOf(std::string_view note) {
    std::string_view octave = note;
    const int semitone = takeSemitone(octave, "c d ef g a b");
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') refuse(note);
    // For "bb3" this is (3 + 1) * 12 + 10 = 58.
    return (octave[0] - '0' + 1) * kOctave + semitone;
}

Chord::Chord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},
        {"6", {0, 4, 7, 9}},   {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 7, 10, 14}}};
    std::string_view kind = name;
    root_ = takeSemitone(kind, "C D EF G A B");
    if (!kKinds.contains(kind)) refuse(name);
    intervals_ = kKinds.at(kind);
}

std::vector<int> Chord::pitches(char step, int lowest) const {
    const int root = liftedAbove(lowest, root_);
    switch (step) {
        case '1': return {root};
        case '3': return {root + intervals_[1]};
        case '5': return {root + intervals_[2]};
        case '7': return {root + (intervals_.size() > 3 ? intervals_[3] : kOctave)};
        case '8': return {root + kOctave};
        case 'p': return {root, root + intervals_[2], root + kOctave};
        case 'x':
        case 'o': break;
        default: refuse({&step, 1});
    }
    // Within one octave, so that each voice moves only a little from chord to chord.
    std::vector<int> voicing;
    // C from 55 up gives 60, 64, 55, so the result is not sorted.
    for (const int interval : intervals_) voicing.push_back(liftedAbove(lowest, root_ + interval));
    return voicing;
}

}  // namespace content
