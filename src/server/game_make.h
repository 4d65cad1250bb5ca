#pragma once

// Character creation, a page of the title screen.

#include <string_view>

// Opens the page, with an empty nickname.
void initGameMake();
void drawGameMake();
void keyGameMake();

// The nickname has been typed.
void setGameMakeNickname(std::string_view nickname);

// The player has confirmed the choices.
void okGameMake();
