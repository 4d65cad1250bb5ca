/*
 * Reads the system's wall clock, so two readings may go backwards when that clock is set.
 */
#include "base/clock.h"

#include <chrono>

namespace base {

std::int64_t SystemClock::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace base
