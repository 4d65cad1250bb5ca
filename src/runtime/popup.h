#pragma once

// The one modal popup: every notice, yes/no question and fatal message.

#include "club/screen.h"
#include "runtime/text_format.h"
#include "runtime/touch.h"

// Their texts, costs and answers are in popup_answers.cpp.
enum class Popup {
    NotImplemented = 0,
    Notice = 1,
    Fatal = 2,
    NoGold = 3,
    NoPop = 4,
    NoHearts = 5,
    NoPartyStamina = 6,
    LeaveUnsaved = 8,
    FillAllTiles = 10,
    CancelBeatBox = 11,
    FinishBeatBox = 12,
    BeatStoreFull = 13,
    NoBeats = 14,
    FinishDjBooth = 15,
    ChangeDj = 16,
    FinishBar = 17,
    ChangeBartender = 18,
    CancelBar = 19,
    KeepGuest = 20,  // extra: the guest's slot
    BuySong = 21,
    LeaveParty = 22,
    ClientOutdated = 23,
    ResourceUpdate = 24,
    LetGuestIn = 25,
    FinishQuest = 26,  // extra: the price in pop
    JoinParty = 27,
    ExpandClub = 28,
    BuyGold = 30,
    BuyBeats = 31,
    BuyHearts = 32,
    SellCharacter = 33,
    SellDance = 34,
    NoBeatsForDj = 35,
    Logout = 36,
    StoreItem = 40,  // the opener gives the text
    ChangeTicketer = 41,
    AbnormalAccess = 42,
    NewDataVersion = 43,
    NetworkRetry = 44,
    Unregister = 45,
    BuySkin = 46,
    BuyHotDeal = 48,
    BuyPackageForPop = 49,
    ClosedInBeta = 50,
    MakeCharacter = 51,
    InvitePush = 52,
    BuyPackage = 53,
    BuyPop = 54,
    AlreadyInParty = 55,
    ComposeDance = 56,
    ComposeCharacter = 57,
    ComposeCharacterForPop = 58,
};

enum class PopupAnswer { Yes = 0, No = 1 };

enum class PopupButtons { One = 0, Two = 2 };

struct XPOPUP {
    PopupAnswer answer = PopupAnswer::Yes;
    Popup type = Popup::NotImplemented;
    PopupButtons buttons = PopupButtons::One;
    PlayState stateAfterYes = PlayState::None;
    PlayState stateAfterNo = PlayState::None;
    Text<512> message;
    TextLines lines;
    int extra = 0;  // the opener's value, or the cost that is shown
    XTOUCH link;    // the note storage button, or the refund notice
};

inline base::Record<XPOPUP> xPopup;
inline base::Record<XTOUCH> xTouchOk;
inline base::Record<XTOUCH> xTouchClr;

inline bool isPopupOpen() { return playState == PlayState::Popup; }

// Replaces a popup that is open. The states are the modal layers to return to.
void setPopup(Popup type, PlayState stateAfterYes, PlayState stateAfterNo, int extra = kNone);

// These return to the modal layer that is open now.
void openPopup(Popup type, int extra = kNone);
void openPopup(Popup type, std::string_view text, int extra = kNone);
void showNotice(std::string_view text);
// Its answer ends the game.
void showFatal(std::string_view text);

// Wraps a text into xPopup.lines, and returns its length in bytes.
int setPopupStringLine(std::string_view text, int width);

void drawPopup();
void drawBtn(int x, int y, PopupButtons buttons);
void keyPopup();

// Carries out xPopup.answer.
void setPopupResult();
