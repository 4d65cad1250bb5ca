#pragma once

#include <cstdint>
#include <iterator>

namespace content {

// The same numbers from the same seed with every compiler, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double between(double low, double high) { return low + (high - low) * (next() >> 11) * 0x1p-53; }
    int below(int count) { return next() % count; }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class Container>
    const auto& pick(const Container& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state_;
};

}  // namespace content
