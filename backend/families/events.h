#pragma once

#include "backend/core/call.h"

namespace backend {

// An income of gold, notes or experience as the client computes it during hot time.
int withHotTime(RewardKind kind, int income);

enum class CompositionEvent { CharacterGoldDiscount = 0, CharacterPopDiscount = 1, DanceDiscount = 2 };

// The percent that comes off a composition's cost while the event runs, whatever the grade.
int compositionDiscount(CompositionEvent event);

// Whether the evening's events run, or ended so lately that a request may still count on them.
bool eventsApply(Time now);

}  // namespace backend
