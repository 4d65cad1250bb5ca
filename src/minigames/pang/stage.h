#pragma once

// The left half of Pang's screen: the players' characters on a stage, amid an audience.

#include <array>

#include "runtime/motion.h"

// What the audience does for a combo, or for a dance that the couple shares.
inline constexpr std::array kPangCheers{Motion::HandsUp, Motion::FistPump, Motion::PompomShake};

void initPangStage();

// A chain of this colour has burst: the dancers take up their dances for it, and the audience may cheer.
void setPangAct(int color);

void drawPangAudience();
int countPangCheering();
void drawPangDancers();

// The players' photos, each with the dance of its character.
void drawPangPlayers();
