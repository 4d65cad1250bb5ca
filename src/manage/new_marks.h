#pragma once

// The "new" badges of characters and dances, kept across runs.
void addNewCharacterIcon(int characterKey);
void addNewDanceIcon(int danceIndex);
bool checkNewCharacter(int characterKey);
bool checkNewDance(int danceIndex);
void clearNewCharacterIcons();
void clearNewDanceIcons();
