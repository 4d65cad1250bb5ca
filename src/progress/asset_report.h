#pragma once

// Tells analytics what the player owns and uses: once a day, with the attendance.
void reportAssets();
