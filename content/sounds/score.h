#pragma once

// Music and sound effects, written as text. docs/content.md explains the notation.

#include <string>
#include <string_view>
#include <vector>

#include "sounds/synth.h"

namespace content {

struct Note {
    Tone tone;
    int start = 0;  // samples
    double gain = 1;
};

struct Score {
    std::string name;
    std::vector<Note> notes;
    int length = 0;         // samples, without what rings on after the last bar
    double loudness = -17;  // decibels below full scale, at its loudest
    bool loops = false;
};

// A mistake is thrown with `origin` and its line.
std::vector<Score> parseScores(std::string_view origin, std::string_view text);

// From a file below content/.
std::vector<Score> readScores(std::string_view path);

}  // namespace content
