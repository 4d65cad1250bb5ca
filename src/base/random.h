#pragma once

#include <cstdint>

namespace base {

// Bits that follow from the seed alone, the same with every compiler and on every machine (SplitMix64), which the
// standard engines and distributions do not promise together. Not for secrets.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

private:
    std::uint64_t state_;
};

}  // namespace base
