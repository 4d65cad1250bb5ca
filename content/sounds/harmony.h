#pragma once

#include <string_view>
#include <vector>

// Names of notes and chords. One that cannot be read is an error.
namespace content {

// "c4" is 60; "f#5", "bb3".
int pitchOf(std::string_view note);

class Chord {
public:
    // "C", "F#m", "Bb7", "Dm7", "Fmaj7", "Bm7b5", "A6", "E9", "Gsus".
    explicit Chord(std::string_view name);

    // The pitches of a step, from `lowest` up: 'x' or 'o' all of it, 'p' root and fifth, or one of the degrees 1 3 5 7
    // 8. A chord without a seventh gives its octave for one.
    std::vector<int> pitches(char step, int lowest) const;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

}  // namespace content
