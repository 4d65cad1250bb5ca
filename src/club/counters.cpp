/*
 * Keeps the player's balances and works out what the club's furnishings and staff add up to.
 * Changes of gold, pop, notes and hearts end in the small setters, which take a signed delta; pay
 * and earn wrap those with the floating amount and the analytics report. Paying does not look at
 * the balance, so canPay has to be asked first. prcFame rebuilds xInteriorTotals from the map, and
 * installationsOf reads its counts from there, so they are as recent as the last call of prcFame.
 */
#include "club/counters.h"

#include <climits>

#include "club/effects/rewards.h"
#include "club/facilities/facilities.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/popup.h"
#include "runtime/tables.h"
#include "server/users.h"

namespace {

void addTo(int& balance, int delta) { balance = saturatedSum(balance, delta); }

// Goes through the setters instead of the balances, so that gold earned this way also counts
// towards the quest in setGold.
void addCurrency(Currency currency, int delta) {
    switch (currency) {
        case Currency::Gold: setGold(delta); break;
        case Currency::Pop: setPop(delta); break;
        case Currency::Notes: setBeat(delta); break;
        case Currency::Hearts: setHeart(delta); break;
        case Currency::None: break;
    }
}

Popup shortageOf(Currency currency) {
    switch (currency) {
        case Currency::Gold: return Popup::NoGold;
        case Currency::Pop: return Popup::NoPop;
        case Currency::Notes: return Popup::NoBeats;
        // In effect hearts: canPay never asks for None, because balanceOf gives INT_MAX for it and
        // no int price is higher.
        default: return Popup::NoHearts;
    }
}

int installLimit(const XLVDATA& level, InteriorKind kind) {
    switch (kind) {
        case InteriorKind::MusicBox: return level.musicBoxLimit;
        case InteriorKind::Bar: return level.barLimit;
        case InteriorKind::Stage: return level.stageLimit;
        default: return kNone;
    }
}

void countFloorItem(int code) {
    // Code 0 marks a tile with nothing on it and must not reach the table lookup.
    if (code == 0) return;
    InteriorTotals& totals = xInteriorTotals;
    const InteriorItem& item = interiorData(code);
    totals.fame += item.fame;
    // A concept outside the array yields a null pointer; the item then adds to the fame but to no
    // concept.
    if (int* score = elementAt(totals.conceptScores, toInt(item.partyConcept))) *score += item.fame;

    const InteriorKind kind = interiorKind(code);
    totals.beatBoxes += kind == InteriorKind::MusicBox;
    totals.bars += kind == InteriorKind::Bar;
    totals.stages += kind == InteriorKind::Stage;
}

void countInterior() {
    xInteriorTotals = {};
    // The floor and the row and column just beyond it, where the outer walls stand.
    for (const Grid<Placed>& layer : xMap.cells) {
        // A floor of 10 by 8 is walked as 11 by 9 tiles. That can run past the edge of the map, so
        // onMap has to be asked before the layer is indexed.
        forEachTileOf(floorOrigin(), {xMap.w + 1, xMap.h + 1}, [&](Tile tile) {
            if (onMap(tile)) countFloorItem(layer[tile.x][tile.y].code);
        });
    }

    // Inner walls, the door and the ticket booth add fame only. They reach no concept score except
    // Free, which is overwritten with the total fame at the end and so has to be set after
    // everything is counted.
    const auto addFame = [](int code) { xInteriorTotals.fame += code == 0 ? 0 : interiorData(code).fame; };
    for (int i = 0; i < xMap.w; ++i) addFame(xMap.innerWall.alongX[i].code);
    for (int i = 0; i < xMap.h; ++i) addFame(xMap.innerWall.alongY[i].code);
    addFame(xDoor.code);
    addFame(xTicketBooth.code);

    // Everything suits a party without a concept.
    xInteriorTotals.conceptScores[toInt(PartyConcept::Free)] = xInteriorTotals.fame;
}

int countStaffFame() {
    // The main character is looked up first, since it may not be among the player's characters; it
    // then counts as 0 and the staff still count.
    const bool hasMainCharacter = getUserCharacterData(xPlayer.mainCharacter) != kNone;
    int fame = hasMainCharacter ? characterData(userCharacter(xPlayer.mainCharacter).index).fame : 0;
    forEachStaff([&](const XSHOPNPC& staff) { fame += characterData(staff.face.id).fame; });
    return fame;
}

}  // namespace

void setGold(int delta) {
    addTo(xPlayer.gold, delta);
    // Only gains count for the quest, so spending 50 after earning 200 leaves its progress at 200.
    // Gold that arrives while a quest result is showing is left out.
    if (delta > 0 && playState != PlayState::QuestResult) setQuest(QuestCode::EarnGold, kNone, delta);
}

void setPop(int delta) { addTo(xPlayer.pop, delta); }

void setBeat(int delta) { addTo(xPlayer.beat, delta); }

void setHeart(int delta) { addTo(xPlayer.heart, delta); }

void setExp(int delta) { addTo(xPlayer.exp, delta); }

int balanceOf(Currency currency) {
    switch (currency) {
        case Currency::Gold: return xPlayer.gold;
        case Currency::Pop: return xPlayer.pop;
        case Currency::Notes: return xPlayer.beat;
        case Currency::Hearts: return xPlayer.heart;
        // A price without a currency can therefore always be paid.
        default: return INT_MAX;
    }
}

bool canPay(Currency currency, int price) {
    // Having exactly the price is enough: 100 gold covers a price of 100. Nothing is taken here.
    if (balanceOf(currency) >= price) return true;
    openPopup(shortageOf(currency));
    return false;
}

Currency chargedIn(Currency currency) {
    return currency == Currency::Gold || currency == Currency::Pop ? currency : Currency::None;
}

void payUnreported(Currency currency, int price) {
    if (currency == Currency::None) return;
    // The price is positive; both the floating number and the change of balance need it negated.
    setBonus({xTouch.x, xTouch.y}, iconOf(currency), -price);
    addCurrency(currency, -price);
}

void pay(Currency currency, int price, std::string_view label) {
    // Tested here as well as in payUnreported, or a free item would still be reported as a
    // purchase.
    if (currency == Currency::None) return;
    payUnreported(currency, price);
    trackSpend(currency, label, price);
}

void earn(Currency currency, int amount, std::string_view label) {
    if (currency == Currency::None) return;
    setBonus({xTouch.x, xTouch.y}, iconOf(currency), amount);
    trackGain(currency, label, amount);
    addCurrency(currency, amount);
}

// A row's threshold is the experience at which its level ends. With thresholds of 100 for level 1
// and 300 for level 2, 99 gives level 1 and 100 already gives level 2. The rows must rise for the
// first match to be the right one.
int getLv(int experience) {
    for (int level = 1; level < countOf(xLvData); ++level) {
        if (xLvData[level].expThreshold > experience) return level;
    }
    return kMaxLevel;
}

Installations installationsOf(InteriorKind kind) {
    const int limit = installLimit(levelData(xPlayer.lv), kind);
    switch (kind) {
        case InteriorKind::MusicBox: return {xInteriorTotals.beatBoxes, limit};
        case InteriorKind::Bar: return {xInteriorTotals.bars, limit};
        case InteriorKind::Stage: return {xInteriorTotals.stages, limit};
        // Other kinds report 0 of INT_MAX, so a caller that compares count with limit finds room.
        default: return {0, INT_MAX};
    }
}

// The limit has to exceed the count, not equal it. With limits of 1, 1 and 2 at levels 0, 1 and 2,
// a count of 1 gives level 2.
int getInteriorMaxLv(InteriorKind kind, int count) {
    for (int level = 0; level <= kMaxLevel; ++level) {
        if (installLimit(xLvData[level], kind) > count) return level;
    }
    return kNone;
}

void prcFame() {
    // Done in any club, because the totals describe the map on show; only the lines after the
    // check below belong to the player.
    countInterior();
    if (!inOwnClub() || onScreen(Screen::SubLoading)) return;  // the player's fame stays what it was at home

    xPlayer.staffFame = countStaffFame();
    xPlayer.fame = xPlayer.fameBonus + xPlayer.staffFame + xInteriorTotals.fame;
    ownUser().famous2 = xPlayer.fame;
}
