#pragma once

// Two pages of the ranking screen: what each grade earns, and what the player has just claimed for last week.

#include "runtime/image.h"

inline base::Loaded<XIMG> imgPartyRankRewards{"partyrank3.chs"};
inline base::Loaded<XIMG> imgPartyRankGift{"partyrankgift0.chs"};

// The places or the percentile that earn a grade.
std::string partyGradeLimitText(int grade);

void drawPartyRankGiftInfo();
void keyPartyRankGiftInfo();

void drawpartyRankGiftResult();
void keyPartyRankGiftResult();
