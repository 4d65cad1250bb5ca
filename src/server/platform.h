#pragma once

// The publisher's account, payment and messenger platform: numbered commands out, JSON answers back.

#include "club/screen.h"
#include "runtime/common.h"

// An answer carries its command's number as "api_id".
enum class VantoCommand {
    Ready = 0,  // only ever an answer
    Login = 1,
    Logout = 2,
    Unregister = 3,
    OpenPage = 4,
    Purchase = 5,
    Configuration = 6,
    ReportNickname = 7,
    GetPush = 8,
    SetPush = 9,
    RefreshToken = 10,
    Messenger = 13,  // never passed on
    ProductList = 15,
};

enum class VantoPage {
    Events = 1,
    Home = 4,
    Inquiry = 5,
    Coupon = 6,  // balances may have changed when it closes
    Exit = 7,
    Promotion = 8,
    Notices = 10,
    Guide = 14,
};

// In place of a text that a command does not use.
constexpr std::string_view kVantoNoText = "DONT";

struct XVANTO {
    bool configured = false;
    bool openedFromWeb = false;
    int unreadCount = 0;  // in the messenger
};

inline base::Record<XVANTO> xVanto;

void vantoSend(VantoCommand command, int argument = kNone, std::string_view text1 = kVantoNoText,
               std::string_view text2 = kVantoNoText, std::string_view text3 = kVantoNoText);

void vantoLogin();
void vantoLogout();
void vantoUnregister();
void vantoOpenPage(VantoPage page, bool openedFromWeb = false);

// The platform's answers.
void vantoRecv(std::string_view json);
void vantoMessengerRecv(std::string_view json);

// The platform's menu, a screen of the club.
void drawVanto();
void keyVanto(const ScreenTouch& touch);
