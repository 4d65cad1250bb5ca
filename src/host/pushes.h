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

    void schedule(int slot, int seconds, std::string_view text);
    void cancel(int slot) { waiting_.erase(slot); }

    // Removes the reminders whose time has come, and returns their texts.
    std::vector<std::string> takeDue();

private:
    struct Push {
        std::int64_t dueSecond;
        std::string text;
    };

    const base::Clock& clock_;
    std::map<int, Push> waiting_;
};

}  // namespace host
