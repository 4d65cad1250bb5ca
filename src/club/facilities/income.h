#pragma once

// Starting, hurrying, cancelling and collecting what the facilities make. Each shows on screen at once and is then
// reported to the server. `code` says which kind of facility is meant, `index` which one of them.

struct StaffedFacility;
struct XBARDATA;
struct XCHARACTERDATA;

// Tips and ticket takings grow by their rate once in so many seconds.
constexpr int kAccrualSeconds = 2;

// Before hot time.
int performanceGold(const XCHARACTERDATA& dj);
int drinkGold(const XBARDATA& drink, const XCHARACTERDATA& bartender);

// How long the bar's bartender takes to sell its drink.
int saleSeconds(const StaffedFacility& bar);

// A recipe at a music box, or a drink at a bar. Leads back to the floor when none of that kind is left idle.
void startSales(int code, int product, int index);

// Whoever calls it has checked the DJ's price.
void startPerformance();

void completeSales(int code, int index);
void completeTicketBooth();

// Whether the storage has room for all that the music box has made.
bool notesFit(int box);

// Empties the music box, and keeps what the storage has room for.
void completeSalesUpToStorage(int box);

// A music box or a bar; what it was making is lost.
void cancelSales(int code, int index);

// Finishes at once, for pop.
void fastTimePopSales(int code, int index);
int getFastTimePop(int seconds);
