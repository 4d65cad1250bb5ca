#pragma once

// Starting, hurrying and collecting the facilities' production.

#include "server/message.h"

void buildStartSales(Request& request);
void recvStartSales(const Reply& reply);

void buildFastPopSales(Request& request);
void recvFastPopSales(const Reply& reply);

void buildCompleteSales(Request& request);
void recvCompleteSales(const Reply& reply);

void buildCompleteTicketBooth(Request& request);
void recvCompleteTicketBooth(const Reply& reply);

void buildBeatStoreLimit(Request& request);
void recvBeatStoreLimit(const Reply& reply);

void buildStartDjBooth(Request& request);
void recvStartDjBooth(const Reply& reply);

void buildFastPopDjBooth(Request& request);
void recvFastPopDjBooth(const Reply& reply);

void buildCompleteDjBooth(Request& request);
void recvCompleteDjBooth(const Reply& reply);

void buildCancelSales(Request& request);

void buildCompleteStage(Request& request);
void recvCompleteStage(const Reply& reply);
