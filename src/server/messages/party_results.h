#pragma once

// Party results, votes, invitations and the party ranking.

#include "server/message.h"
#include "social/vote.h"

// Reports the player's places in the party that has ended; the reply opens the result screen.
void requestPartyResult();
void buildPartyResult(Request& request);
void recvPartyResult(const Reply& reply);

void requestVoteList();
void buildVoteList(Request& request);
void recvVoteList(const Reply& reply);

void requestVote(int userKey, VoteKind kind);
void buildVote(Request& request);

void buildPartyClear(Request& request);

void recvInviteList(const Reply& reply);

// `count` includes this invitation. Its price has been paid.
void requestInvite(int userKey, int count, bool withPush);
void buildInvite(Request& request);
void recvInvite(const Reply& reply);

// Marks an invitation as read.
void requestInviteRecv(int invitationKey);
void buildInviteRecv(Request& request);

void recvPartyRank(const Reply& reply);

void recvPartyRankReward(const Reply& reply);
