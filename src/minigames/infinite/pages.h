/*
 * Declares the picture sets of the infinite stage's screen, two small helpers for floor names and
 * rewards, and a draw and key pair for each of its four pages.
 */
#pragma once

// The four pages of the infinite stage's screen, and what they share.

#include "manage/cards.h"
#include "minigames/infinite.h"
#include "runtime/image.h"

inline base::Loaded<std::array<XIMG, 11>> imgInfiniteMain = pictureSet<11>("infinitemain%d.png");
inline base::Loaded<std::array<XIMG, 6>> imgInfiniteMainSlot =
    pictureSet<6>("infinitemainslot%d.png");  // one for every ten floors
inline base::Loaded<std::array<XIMG, 6>> imgInfiniteMissionIcon = pictureSet<6>("infinitemissionicon%d.png");
inline base::Loaded<std::array<XIMG, 8>> imgInfiniteSetting = pictureSet<8>("infinitesetting%d.png");
inline base::Loaded<XIMG> imgInfiniteBattleBg{"infinitebattlebg.png"};
inline base::Loaded<std::array<XIMG, 14>> imgInfiniteBattle = pictureSet<14>("infinitebattle%d.png");
inline base::Loaded<XIMG> imgInfiniteResult{"infiniteresult0.png"};

constexpr Color kFloorNameColor{129, 80, 48};

// Floors count from zero in the code and from one on the screen, so floor 0 reads "스테이지1".
inline std::string floorName(int floor) { return format("스테이지%d", floor + 1); }

// Relies on the order of RewardKind: the kinds declared before Interior are the amounts.
inline bool isAmount(Reward reward) { return reward.kind < RewardKind::Interior; }

void drawInfinite();
void keyInfinite();

void drawInfiniteSocialInfo();
void keyInfiniteSocialInfo();

void drawInfiniteSetting();
void keyInfiniteSetting();

void drawInfiniteBattle();
void keyInfiniteBattle();
