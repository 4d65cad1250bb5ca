#pragma once

#include <cstdint>
#include <iterator>

#include "base/random.h"

namespace backend {

// Dice that fall the same way for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    // 0 .. count - 1, and 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() % count) : 0; }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

    // Throws std::out_of_range for an empty container.
    auto pick(const auto& container) { return container.at(below(std::ssize(container))); }

    // Each element's chance is in proportion to its `weight`.
    auto pickWeighted(const auto& container) {
        int total = 0;
        for (const auto& element : container) total += element.weight;
        int rest = below(total);
        for (const auto& element : container) {
            rest -= element.weight;
            if (rest < 0) return element;
        }
        return pick(container);
    }

private:
    std::uint64_t next() { return bits_.next(); }

    base::SplitMix64 bits_;
};

}  // namespace backend
