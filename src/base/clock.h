#pragma once

#include <atomic>
#include <cstdint>

namespace base {

// Wall-clock time. The game and the backend are handed one, so that a test can run both on a clock of its own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t epochMillis() const = 0;
    std::int64_t epochSeconds() const { return epochMillis() / 1000; }
};

class SystemClock final : public Clock {
public:
    std::int64_t epochMillis() const override;
};

// Stands still until it is moved. Other threads may read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t epochMillis) : millis_(epochMillis) {}
    std::int64_t epochMillis() const override { return millis_; }
    void advance(std::int64_t millis) { millis_ += millis; }

private:
    std::atomic<std::int64_t> millis_;
};

}  // namespace base
