#pragma once

// Draws the floor, the walls, and everything on and around them, back to front.
void drawSortMain();
