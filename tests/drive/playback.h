#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drive/script.h"

namespace drive {

struct Settings {
    std::string name;  // of the script
    std::string dataFolder;
    std::uint32_t seed = 1;
    bool verbose = false;
    bool allowMissing = false;
    int damage = 0;         // damaged forms of each kind of exchange
    std::string serverUrl;  // of a shared backend; empty: one inside each start of the game
};

// Plays the script, and tells on the standard error what went wrong. The game's records are globals, so each start of
// the game gets a process of its own; the data folder, with the backend's database in it, and the clock go on.
bool playScript(const std::vector<Line>& script, const Settings& settings);

}  // namespace drive
