#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"

namespace host {

// Reminders waiting for their time, one a slot. They last as long as the game runs.
class Pushes {
public:
    explicit Pushes(const base::Clock& clock) : clock_(clock) {}

    // The sound is named as the desktop's notifications name theirs.
    void schedule(int slot, int seconds, std::string_view text, std::string_view sound);
    void cancel(int slot) { waiting_.erase(slot); }

    struct Due {
        std::string text;
        std::string sound;

        bool operator==(const Due&) const = default;
    };

    // Removes the reminders whose time has come, and returns them.
    std::vector<Due> takeDue();

private:
    struct Push {
        std::int64_t dueSecond;
        Due due;
    };

    const base::Clock& clock_;
    std::map<int, Push> waiting_;
};

}  // namespace host
