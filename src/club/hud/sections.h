#pragma once

// The sections that drawWorldMapUi puts together.

#include "club/hud/hud.h"
#include "progress/menu_locks.h"
#include "runtime/tables/kinds.h"

// What guards an item of the switch menu.
constexpr std::optional<MenuLock> lockOf(MenuItem item) {
    constexpr std::array<std::optional<MenuLock>, kMenuItems> kLocks{
        std::nullopt, MenuLock::Shop, MenuLock::Edit, MenuLock::StageEdit, MenuLock::Characters, MenuLock::Dances};
    return kLocks[toInt(item)];
}

void drawProfilePanel();

// A counter's balance without what is still flying towards it.
int shownBalance(Currency currency);

// The six digits of a party's time left, as hours, minutes and seconds.
std::array<int, 6> partyClockDigits(int seconds);
void drawGuestCount();
void drawExcitementGauge();

void drawMenuShortcuts();
void drawSwitchMenu(int x, int y);
void drawEtcUi();

void drawHomeButton();
void drawVisitButtons();
void drawFriendListButton();
void drawPhotoSwitch();
void drawShopRefresh();
void drawInfiniteButton();
void drawPartyButton();
void drawMusicButton();

void drawOwnIconRow();
void drawVisitIconRow();
