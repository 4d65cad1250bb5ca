#pragma once

// The words that fly across a round.

// `tick` counts from the beginning of their state.
void drawPangStart(int tick);
void drawPangTimeOver(int tick);

// This one hides itself when it has run its course.
void showPangCoupleBonus();
void hidePangCoupleBonus();
void drawPangCoupleBonus();
