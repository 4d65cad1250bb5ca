#pragma once

// Stage dancers, staff, songs and song requests.

#include "server/message.h"

struct Stage;
struct XSHOPNPC;

// Both direct.
void requestStageList(int ownerKey);
void requestMusicList(int ownerKey);

// A bartender or the ticket seller.
void requestSetStaff(int facilityKey, int characterKey);
void buildSetStaff(Request& request);
void recvSetStaff(const Reply& reply);

void buildGetStageList(Request& request);
void recvGetStageList(const Reply& reply);

// For a dancer who has been `added` to the stage, or else moved on it. Input is held until the reply.
void requestSetStage(const Stage& stage, const XSHOPNPC& dancer, bool added);
void buildSetStage(Request& request);
void recvSetStage(const Reply& reply);

void requestDelStage(int placementKey);
void buildDelStage(Request& request);

void buildBuyMusic(Request& request);
void recvBuyMusic(const Reply& reply);

void buildGetMusicList(Request& request);
void recvGetMusicList(const Reply& reply);

void buildAddMusic(Request& request);

void buildDelMusic(Request& request);

void buildMusicSend(Request& request);

void buildMusicRecv(Request& request);

void buildMusicSuccess(Request& request);
void recvMusicSuccess(const Reply& reply);

void requestDjChange(int boothKey, int characterKey);
void buildDjChange(Request& request);
