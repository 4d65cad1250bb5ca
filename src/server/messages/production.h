#pragma once

// Starting, hurrying and collecting the facilities' production. The game has already done on screen what each request
// reports, so it is queued with the balances as they stand, and its reply only confirms them.

#include "server/message.h"

// What these requests are made from; each sends the fields that it needs.
struct Production {
    int key = 0;  // of the facility
    int code = 0;
    int product = 0;    // recipe or drink
    int character = 0;  // the staff's row of the character table
    int characterKey = 0;
    int amount = 0;  // the gold that is collected, the pop that is paid, or the note storage
    int fame = 0;
    bool hotTime = false;
};

void requestStartSales(const Production& production);
void buildStartSales(Request& request);
void recvStartSales(const Reply& reply);

void requestFastPopSales(const Production& production);
void buildFastPopSales(Request& request);
void recvFastPopSales(const Reply& reply);

void requestCompleteSales(const Production& production);
void buildCompleteSales(Request& request);
void recvCompleteSales(const Reply& reply);

void requestCompleteTicketBooth(const Production& production);
void buildCompleteTicketBooth(Request& request);
void recvCompleteTicketBooth(const Reply& reply);

void requestBeatStoreLimit(const Production& production);
void buildBeatStoreLimit(Request& request);
void recvBeatStoreLimit(const Reply& reply);

void requestStartDjBooth(const Production& production);
void buildStartDjBooth(Request& request);
void recvStartDjBooth(const Reply& reply);

void requestFastPopDjBooth(const Production& production);
void buildFastPopDjBooth(Request& request);
void recvFastPopDjBooth(const Reply& reply);

void requestCompleteDjBooth(const Production& production);
void buildCompleteDjBooth(Request& request);
void recvCompleteDjBooth(const Reply& reply);

void requestCancelSales(const Production& production);
void buildCancelSales(Request& request);

void requestCompleteStage(const Production& production);
void buildCompleteStage(Request& request);
void recvCompleteStage(const Reply& reply);
