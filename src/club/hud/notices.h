#pragma once

#include "runtime/common.h"

enum class InfoBar { Green = 1, Red = 2, GreenNow = 11 };  // the last replaces the line that is showing

void addWorldMapInfoBar(InfoBar kind, std::string_view text);
void drawWorldMapInfoBar();

// The card that announces another player's arrival.
void addInWorldMapInfo(int userKey);
void drawInWorldMapInfo();
void clearInWorldMapInfo();
