#pragma once

// The game knows its downloads only by the number of archives, which stays the same when their pictures are redrawn.

#include <string>

namespace app {

// Differs between any two builds of the content whose downloads differ.
std::string resourceStamp();

// Makes the game download its resources again if those in the data folder are of another build. The other settings
// stay. Call it when the engine exists and the game has not started.
void forgetStaleResources();

}  // namespace app
