#pragma once

#include <string>

#include "sounds/instruments.h"
#include "sounds/signal.h"

namespace content {

struct Tone {
    const Instrument* instrument = nullptr;
    int pitch = 0;
    int length = 0;  // samples for which it is held; it rings on after them
    std::string syllable;

    auto operator<=>(const Tone&) const = default;
};

Samples synthesise(const Tone& tone);

}  // namespace content
