#include "host/pushes.h"

namespace host {

void Pushes::schedule(int slot, int seconds, std::string_view text) {
    waiting_[slot] = {clock_.epochSeconds() + seconds, std::string(text)};
}

std::vector<std::string> Pushes::takeDue() {
    std::vector<std::string> due;
    std::erase_if(waiting_, [&](const auto& entry) {
        const Push& push = entry.second;
        if (push.dueSecond > clock_.epochSeconds()) return false;
        due.push_back(push.text);
        return true;
    });
    return due;
}

}  // namespace host
