#pragma once

// The left half of Pang's screen: the players' characters on a stage, amid an audience.

void initPangStage();

// A chain of this colour has burst: the dancers take up their dances for it, and the audience may cheer.
void setPangAct(int color);

void drawPangAudience();
void drawPangDancers();

// The players' photos, each with the dance of its character.
void drawPangPlayers();
