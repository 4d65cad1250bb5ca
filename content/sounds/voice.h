#pragma once

#include <string_view>

#include "sounds/signal.h"

namespace content {

// A bright toy voice. The syllable is spelt as it sounds: the vowels a e i o u, A as in "cat" and U as in "love", and
// the consonants w y r l n v f s p t k d g. Any other letter is an error.
Samples sing(std::string_view syllable, int pitch, double seconds);

}  // namespace content
