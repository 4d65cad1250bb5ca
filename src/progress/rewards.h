#pragma once

// How a reward is shown and paid, wherever it comes from.

#include "club/screen.h"
#include "runtime/icons.h"
#include "runtime/tables/kinds.h"

// Its amount (gold's in groups of three) or its name; empty for a kind that has neither.
std::string rewardText(Reward reward);

// The same, but a name only on the screens that have room for one, and a single space elsewhere.
std::string setGiftTypeText(Reward reward);

// Only the icon of a currency heeds `anchor`; the others are centred.
void drawIconGiftType(int x, int y, Reward reward, IconSize size, Anchor anchor = Anchor::Center);

// Centred, at the current scale.
void drawPackageIcon(int eventNumber, int x, int y);

// Adds a currency or experience to the balances, and reports it under `label`. Other kinds are the server's to pay.
void payReward(Reward reward, std::string_view label);

// The reward boxes of a party level.
void setGiftInfo(int partyLevel, PartyConcept partyConcept);
void drawGiftInfo();
void keyGiftInfo(const ScreenTouch& touch);
