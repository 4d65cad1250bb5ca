#pragma once

// The testers' panel.
struct XCHEAT {
    int amount = 0;  // as typed
};

inline XCHEAT xCheat;
