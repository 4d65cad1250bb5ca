#pragma once

// Party results, votes, invitations and the party ranking.

#include "server/message.h"

// Reports the player's places in the party that has ended; the reply opens the result screen.
void requestPartyResult();
void buildPartyResult(Request& request);
void recvPartyResult(const Reply& reply);

void buildVoteList(Request& request);
void recvVoteList(const Reply& reply);

void buildVote(Request& request);

void buildPartyClear(Request& request);

void buildPartyClearGift(Request& request);
void recvPartyClearGift(const Reply& reply);

void recvInviteList(const Reply& reply);

void buildInvite(Request& request);
void recvInvite(const Reply& reply);

void buildInviteRecv(Request& request);

void recvPartyRank(const Reply& reply);

void recvPartyRankReward(const Reply& reply);
