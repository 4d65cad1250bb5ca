#pragma once

#include "runtime/touch.h"

// The screens of the club state. The router (club/router.cpp) has one row for each.
enum class Screen {
    Floor = 0,
    InteriorShop = 1,
    Edit = 2,
    BeatBoxEdit = 3,  // picking the music box for a recipe
    BeatBoxShop = 4,
    BeatBoxInfo = 5,
    TicketInfo = 6,
    DjBoothInfo = 8,
    BarShop = 10,
    BarInfo = 11,
    BarEdit = 12,  // picking the bar for a drink
    StageInfo = 15,
    Friends = 16,
    CashShop = 19,  // the interior shop under a second id
    CharacterShop = 20,
    SubLoading = 21,
    StageEdit = 24,
    DancerEdit = 25,
    PartyMake = 26,
    UserEdit = 27,
    Pang = 28,
    BeatBoxStore = 29,
    DjSelect = 30,
    BartenderSelect = 31,
    TicketerSelect = 32,
    DancerSelect = 33,
    GuestProfile = 34,
    MusicPlayer = 35,
    MusicRecv = 36,
    MusicSend = 37,
    Chatting = 38,
    PangLobby = 39,
    PangEdit = 40,
    PangLobbyFriend = 41,
    Collection = 42,
    CharacterCompose = 43,
    DanceList = 44,
    DanceCompose = 45,
    Mail = 46,  // the guest book
    QuestInfo = 47,
    PartyList = 49,
    PartyEnded = 50,
    PartyResult = 51,
    Vote = 52,
    TodayBonus = 53,
    LvUp = 54,
    MiniProfile = 55,
    Option = 56,
    CharacterShopFriend = 57,
    FameUp = 58,
    Vanto = 62,
    EventQuestInfo = 63,
    MissionQuestInfo = 64,
    EventTodayBonus = 65,
    EventLvUp = 66,
    PrePay = 67,
    HotDeal = 68,
    Invite = 69,
    InviteRecv = 70,
    PartyTitle = 71,
    PartyToday = 72,
    Message = 73,
    Infinite = 74,
    Rose = 75,
    PartyPass = 76,
    PartyRank = 77,
};

// The modal layer over the current screen. While one is open, it alone gets the touches.
enum class PlayState {
    None = 0,
    Popup = 1,
    Dialog = 2,
    GiftInfo = 3,
    QuestResult = 4,
    GachaInfo = 6,
    Refund = 7,
    SendMessage = 8,
    PopupEvent = 9,
};

inline base::Record<PlayState> playState = PlayState::None;

// What a screen's key function is told. Most only ask the touch state (`pressed`, `touchCheck`) and ignore it.
struct ScreenTouch {
    TouchEvent event = TouchEvent::None;
    int x = 0;
    int y = 0;
    int finger = 0;
    int fingerCount = 0;
};

// Runs the screen's entry step and makes it the current one.
void setWorldMapState(Screen screen);

// Loads or frees the pictures of a screen.
void freeLoadImg(Screen screen, bool load);

// Enters a screen and loads its pictures; those of the screen that is left stay.
inline void openScreen(Screen screen) {
    setWorldMapState(screen);
    freeLoadImg(screen, true);
}

// Frees the pictures of `screen` and goes on to `next`, whose pictures are loaded already.
inline void closeScreen(Screen screen, Screen next = Screen::Floor) {
    freeLoadImg(screen, false);
    setWorldMapState(next);
}
