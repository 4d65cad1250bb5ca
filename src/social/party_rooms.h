#pragma once

#include <string_view>

#include "club/screen.h"

// Where the party to enter, or the password to set, comes from.
enum class PartyDoor { Making = 0, List = 1, VisitedFriend = 2 };

void setEnterParty(PartyDoor door);

void initPartyMake();
void drawPartyMake();
void keyPartyMake(const ScreenTouch& touch);
void partyMakePictures(bool load);

void initPartyList();
void drawPartyList();
void keyPartyList(const ScreenTouch& touch);
void partyListPictures(bool load);

void initPartyPass(PartyDoor door);
void drawPartyPass();
void keyPartyPass(const ScreenTouch& touch);

// The player has typed the new room's name, a host's nickname to look for, or a password.
void setPartyMakeName(std::string_view name);
void searchParty(std::string_view nickname);
void setPartyPassText(std::string_view password);
