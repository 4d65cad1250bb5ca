#pragma once

// Tables of buttons and what they do.

#include "club/screen.h"

struct HudAction {
    const XTOUCH& area;
    void (*act)();
    bool (*active)() = nullptr;  // null: whenever the button is drawn
};

// Acts on the first row whose button is freshly pressed; false when there is none.
bool runPressedAction(std::span<const HudAction> actions);

template <Screen Target>
void opens() {
    openScreen(Target);
}
