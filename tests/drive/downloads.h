#pragma once

#include <string>

namespace drive {

// Makes an empty data folder that of a game that has taken the resource update and done nothing else. The update is
// most of a first start's time, so it is really played only once for each build of the content, into the folder
// downloaded/ next to the program, whose files are then linked.
void shareDownloads(const std::string& dataFolder);

}  // namespace drive
