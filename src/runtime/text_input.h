#pragma once

#include "base/records.h"

namespace engine {
class TextField;
}

// What a typed text is for, which decides its limit, its check and where it goes.
enum class TextInput {
    PartyChat = 1,
    WordOfTheDay = 2,
    GuestBookEntry = 3,
    NewAccountEmail = 4,
    NewAccountPassword = 5,
    NewAccountPasswordAgain = 6,
    LoginEmail = 7,
    LoginPassword = 8,
    Nickname = 9,
    NewPartyName = 10,
    FriendSearch = 11,
    CouponCode = 12,
    CheatAmount = 13,
    PartySearch = 14,
    PartyRename = 15,
    Message = 16,
    ReportReason = 17,
    PartyPassword = 18,
};

struct XTEXTFIELD {
    bool active;
    TextInput type;
    engine::TextField* field;  // owned by the scene; null while closed
};
inline base::Kept<XTEXTFIELD> xTextField;

// Opens the keyboard. When the player closes it, a text that passes its check goes to the feature of `type`.
void setTextField(TextInput type);

// Once a frame, last: acts on an input that the player has closed.
void prcTextField();

// The overlay that shows the text while it is being typed.
void drawTextField();

// For the back key: closes the input and drops its text.
void cancelTextField();
