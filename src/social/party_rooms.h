#pragma once

// Opening a party, and finding one to enter.

#include <string_view>

#include "social/party.h"

// Where the party to enter, or the password to set, comes from.
enum class PartyDoor { Making = 0, List = 1, VisitedFriend = 2 };

struct XPARTYMAKE {
    Text<256> name;
    Text<64> password;
    bool askingPassword = false;
};

struct XPARTYLIST {
    List<XPARTYSLOT, 100> rooms;
    int lastLoadedKey = 0;
    int lastRequestedKey = 0;
    std::optional<PartyConcept> filter;
    int selected = 0;
    bool askingPassword = false;
    bool entering = false;  // hides the search view, to which a refused entry returns

    bool searching = false;
    Text<128> searchText;
    std::optional<XPARTYSLOT> found;
    bool searchFailed = false;
};

struct XPARTYPASS {
    PartyDoor door = PartyDoor::Making;
    Text<64> strPass;
};

inline base::Record<XPARTYMAKE> xPartyMake;
inline base::Record<XPARTYLIST> xPartyList;
inline base::Record<XPARTYPASS> xPartyPass;

// The highest level that the club's furniture allows, or kNone.
int getPartyConceptLv(PartyConcept partyConcept);

void initPartyMake();
void drawPartyMake();
void keyPartyMake(const ScreenTouch& touch);
void partyMakePictures(bool load);

void initPartyList();
void drawPartyList();
void keyPartyList(const ScreenTouch& touch);
void partyListPictures(bool load);

// Asks to enter the room that is chosen in the list, or the visited friend's.
void setEnterParty(PartyDoor door, std::string_view password = kNoPassword);

void initPartyPass(PartyDoor door);
void drawPartyPass();
void keyPartyPass(const ScreenTouch& touch);

// The player has typed the new room's name, a host's nickname to look for, or a password.
void setPartyMakeName(std::string_view name);
void searchParty(std::string_view nickname);
void setPartyPassText(std::string_view password);
