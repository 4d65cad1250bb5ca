#pragma once

// Inviting friends to the running party, and the invitations that the player has received.

#include "club/screen.h"
#include "runtime/tables/kinds.h"
#include "social/friends.h"

struct Invitation {
    int key = 0;
    int senderKey = 0;
    int partyKey = 0;
    int hostKey = 0;
    int level = 0;
    PartyConcept partyConcept = PartyConcept::Free;
    bool read = false;
    int secondsLeft = 0;
    Text<64> password;
};

// The screen's note and the check of the reply count on this many, whatever the tuning table says.
constexpr int kFreeInvitations = 3;

struct XINVITE {
    List<FriendEntry, kMostFriendRows> candidates;  // the friends but for the operator
    int pickedKey = 0;                              // whom the popup asks about
};

inline base::Record<XINVITE> xInvite;

struct XINVITERECV {
    List<Invitation, 119> invitations;
};

inline base::Record<XINVITERECV> xInviteRecv;

// Opens the popup that asks about the push, or says why the friend cannot be invited.
void offerInvitation(int userKey);
// Either answer of that popup.
void sendInvitation(bool withPush);

void drawInvite();
void keyInvite(const ScreenTouch& touch);
void invitePictures(bool load);

// Enters its party, or says why not.
void acceptInvitation(const Invitation& invitation);
// Tells the server of the invitations that are read, and drops them.
void reFreshInviteRecv();

void drawInviteRecv();
void keyInviteRecv(const ScreenTouch& touch);
void inviteRecvPictures(bool load);
