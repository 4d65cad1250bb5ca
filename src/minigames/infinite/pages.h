#pragma once

// The four pages of the infinite stage's screen, and what they share.

#include "manage/cards.h"
#include "minigames/infinite.h"
#include "runtime/image.h"

inline auto imgInfiniteMain = pictureSet<11>("infinitemain%d.png");
inline auto imgInfiniteMainSlot = pictureSet<6>("infinitemainslot%d.png");  // one for every ten floors
inline auto imgInfiniteMissionIcon = pictureSet<6>("infinitemissionicon%d.png");
inline auto imgInfiniteSetting = pictureSet<8>("infinitesetting%d.png");
inline XIMG imgInfiniteBattleBg{"infinitebattlebg.png"};
inline auto imgInfiniteBattle = pictureSet<14>("infinitebattle%d.png");
inline XIMG imgInfiniteResult{"infiniteresult0.png"};

constexpr Color kFloorNameColor{129, 80, 48};

inline std::string floorName(int floor) { return format("스테이지%d", floor + 1); }

inline bool isAmount(Reward reward) { return reward.kind < RewardKind::Interior; }

void drawInfinite();
void keyInfinite();

void drawInfiniteSocialInfo();
void keyInfiniteSocialInfo();

void drawInfiniteSetting();
void keyInfiniteSetting();

void drawInfiniteBattle();
void keyInfiniteBattle();
