#pragma once

#include "runtime/common.h"

// What friends have done in the club that is shown.

enum class HelpKind { Used = -1, Pop = 0, Heart = 1, Notes = 2, Gold = 3, Exp = 4 };

struct HelpMark {
    int helpKey = 0;  // kNone for one that the player has just left
    HelpKind kind = HelpKind::Pop;
    int helperCharacterKey = 0;
    int targetKey = 0;  // a music box's key, or a staff character's
    int helperKey = 0;
};

inline base::Record<List<HelpMark, 128>> xSocialData;

// The index of the mark to show on a target, or kNone.
int getSocialData(HelpKind kind, int targetKey);
void outPutSocialData(HelpKind kind, int targetKey);
