#pragma once

// The account, its character, and the game data of a club's owner.

#include "server/message.h"

struct XNETGAMEMAKE {
    Text<64> strNickName;
    Sex sex = Sex::Female;
    int age = 0;  // the birth year
    int style = 0;
};

// Signs in on the game server, where the platform's member number is both the account's id and its password.
void requestLogin(std::string_view memberNo, std::string_view accessToken);

void requestGameMake(const XNETGAMEMAKE& character);

// Direct. In a party the host is also given as the visitor.
void requestGameData(int ownerKey, int visitorKey);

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
