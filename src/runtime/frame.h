#pragma once

// The frame loop: engine frames become logic ticks, and every frame that has one is drawn anew.

// One engine frame.
void runFrame();

// Its first step: reads the clock, and counts the ticks and the whole seconds that have passed.
void countFrameTime();

// Takes away what the last drawn frame showed.
void sweepFrame();
