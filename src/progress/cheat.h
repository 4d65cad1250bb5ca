#pragma once

// The testers' panel.

#include "base/records.h"

struct XCHEAT {
    int amount = 0;  // as typed
};

inline base::Record<XCHEAT> xCheat;
