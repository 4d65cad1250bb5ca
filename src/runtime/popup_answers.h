#pragma once

// What each type of popup says, and what its answers do.

#include "runtime/popup.h"
#include "runtime/tables/kinds.h"

struct PopupType {
    Popup type = Popup::Notice;
    const char* text = nullptr;  // with neither this nor `makeText`, the opener gives it
    std::string (*makeText)() = nullptr;
    PopupButtons buttons = PopupButtons::Two;
    Price (*price)() = nullptr;  // shown under the text, and asked anew in every frame
    void (*onYes)() = nullptr;
    void (*onNo)() = nullptr;
    bool staysOpen = false;
};

// Null for a number that has no popup of its own.
const PopupType* findPopupType(Popup type);

// The link that two kinds of popup have beside their buttons.
void followPopupLink();

// For the popup about the full note storage.
struct NoteOverflow {
    int made = 0;
    int fitting = 0;
};

NoteOverflow noteOverflow();
