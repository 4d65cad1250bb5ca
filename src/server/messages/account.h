#pragma once

// The account, its character, and the game data of a club's owner.

#include "server/message.h"

void buildIdMake(Request& request);
void recvIdMake(const Reply& reply);

void buildLogin(Request& request);
void recvLogin(const Reply& reply);

void buildGameData(Request& request);
void recvGameData(const Reply& reply);

void buildGameMake(Request& request);
void recvGameMake(const Reply& reply);

void buildVantoGetCharacter(Request& request);
void recvVantoGetCharacter(const Reply& reply);

void recvRefreshBalances(const Reply& reply);

void recvWithdraw(const Reply& reply);

void buildPrice(Request& request);
void recvPrice(const Reply& reply);
