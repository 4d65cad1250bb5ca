/*
 * Keeps reminders by slot with the second they fall due, and hands them out once the clock reaches
 * it.
 */
#include "host/pushes.h"

namespace host {

void Pushes::schedule(int slot, int seconds, std::string_view text, std::string_view sound) {
    // Replaces a reminder that still waits in this slot.
    waiting_[slot] = {clock_.epochSeconds() + seconds, {std::string(text), std::string(sound)}};
}

std::vector<Pushes::Due> Pushes::takeDue() {
    std::vector<Due> due;
    std::erase_if(waiting_, [&](const auto& entry) {
        const Push& push = entry.second;
        if (push.dueSecond > clock_.epochSeconds()) return false;
        due.push_back(push.due);
        return true;
    });
    return due;
}

}  // namespace host
