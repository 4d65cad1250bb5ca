#pragma once

// Stage dancers and staff.

#include "server/message.h"

struct Stage;
struct XSHOPNPC;

// Direct.
void requestStageList(int ownerKey);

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

void requestDjChange(int boothKey, int characterKey);
void buildDjChange(Request& request);
