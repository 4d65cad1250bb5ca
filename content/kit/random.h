#pragma once

#include <cstdint>
#include <iterator>

#include "base/random.h"

namespace content {

// The same numbers from the same seed with every compiler, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    double between(double low, double high) { return low + (high - low) * (bits_.next() >> 11) * 0x1p-53; }
    int below(int count) { return bits_.next() % count; }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class Container>
    const auto& pick(const Container& choices) {
        return choices[below(std::size(choices))];
    }

private:
    base::SplitMix64 bits_;
};

}  // namespace content
