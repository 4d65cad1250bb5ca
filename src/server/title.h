#pragma once

// The title screen: from the platform's configuration through the update and the login to the club's loading screen.

#include "runtime/common.h"

enum class TitleState {
    Configuration = 0,  // waiting for the server addresses
    DataDownload = 1,
    ResourceUpdate = 3,
    Terms = 4,
    LoginButton = 5,
    CharacterCreation = 6,
    GameServer = 8,  // waiting for a reply
    LoginState = 9,  // waiting to hear whether the platform is signed in
    PlatformLogin = 10,
};

struct XMAINMENU {
    TitleState state = TitleState::Configuration;
    Text<256> noticeAddress;  // of the server notice's web page
};

inline base::Kept<XMAINMENU> xMainMenu;  // the title outlives the accounts that pass it

void initMainMenu();
void paintMainMenu();
void keyMainMenuEvent();

// The platform's answer to the question whether it is signed in.
void vantoLoginStateRecv(bool loggedIn);

// The activity's own login: 0 signs in with the member number in `text`, 1 asks for the terms, 2 shows `text`.
void vantoLoginRecv(int type, std::string_view text);

// Forgets the account and goes back to the login button.
void setLoginPageState();

// Puts back every record of the account as a fresh start has them, with the pictures of other players and the cached
// labels; the device's settings, the loaded content and the platform's configuration stay.
void resetAccount();
