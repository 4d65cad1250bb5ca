#pragma once

// Songs, the playlist, and song requests between friends. A `song` is a row of the song table.

#include "server/message.h"

// Direct.
void requestMusicList(int ownerKey);
// The player's own songs, asked for once the queue has delivered what the player did before: a reply that overtook it
// would undo it. Input waits for the reply.
void refreshOwnMusicList();
// One tick: sends the list that waits.
void prcMusicList();
void buildGetMusicList(Request& request);
void recvGetMusicList(const Reply& reply);

// Once it is paid. The player waits for the reply.
void requestBuyMusic(int song);
void buildBuyMusic(Request& request);
void recvBuyMusic(const Reply& reply);

void requestAddMusic(int musicKey, int turn);
void buildAddMusic(Request& request);

void requestDelMusic(int musicKey);
void buildDelMusic(Request& request);

void requestMusicSend(int ownerKey, int musicKey);
void buildMusicSend(Request& request);

enum class RequestAction { Delete = 0, Play = 1, Pause = 2 };

void requestMusicRecv(int musicKey, RequestAction action);
void buildMusicRecv(Request& request);

void requestMusicSuccess(int song, const ExpectedBalances& expected);
void buildMusicSuccess(Request& request);
void recvMusicSuccess(const Reply& reply);
