#pragma once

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

struct XINVITE {
    List<FriendEntry, kMostFriendRows> candidates;  // the friends but for the operator
};

inline XINVITE xInvite;

struct XINVITERECV {
    List<Invitation, 119> invitations;
};

inline XINVITERECV xInviteRecv;

void drawInvite();
void keyInvite(const ScreenTouch& touch);
void invitePictures(bool load);
void drawInviteRecv();
void keyInviteRecv(const ScreenTouch& touch);

// Invites the picked friend, once the popup has asked about the push.
void sendInvitation(bool withPush);
void inviteRecvPictures(bool load);
