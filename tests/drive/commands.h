#pragma once

#include <string>

#include "drive/player.h"

namespace drive {

// Whether the line ends the running game and starts another.
bool startsGame(const Line& line);

// Fails for a command that does not exist.
void checkCommand(const Line& line);

void runCommand(Player& player, const Line& line);

// One line for each command.
std::string describeCommands();

}  // namespace drive
