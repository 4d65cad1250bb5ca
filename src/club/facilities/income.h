#pragma once

// `code` says which kind of facility is meant, `index` which one of them.

void completeSales(int code, int index);
void completeTicketBooth();
void cancelSales(int code, int index);

// Finishes at once, for pop.
void fastTimePopSales(int code, int index);
int getFastTimePop(int seconds);
