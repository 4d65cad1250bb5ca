#pragma once

// Attendance rewards, and the events that the operator switches on and off.

#include "runtime/tables/kinds.h"
#include "runtime/tables/quests.h"

struct XTODAYBONUSDATA {
    std::array<Reward, 28> days{};
    std::array<Reward, 5> milestones{};
};

// The table's value for an event quest line. Any other value leaves the line as it is.
enum class EventLineSwitch { Off = 0, On = 1 };

struct XEVENTSTATEDATA {
    std::array<EventLineSwitch, kEventQuestLines> eventQuestLines{};
    bool attendanceOn = false;
    int attendanceEvent = 0;  // which row of xEventTodayBonusData
    bool hotDealOn = false;
    bool firstPurchaseOn = false;
    bool levelRewardsOn = false;
    bool friendScreenLocked = false;
    bool infiniteStageLocked = false;
};

struct EventLevelReward {
    int level = 0;
    Reward reward;
};

struct XHOTDEALDATA {
    Text<64> name;
    int price = 0;  // pop
    Reward reward;
    int discountPercent = 0;
    bool onePerUser = false;
};

// What arms an event pop-up. The last shows it inside the shop, the others back on the floor.
enum class PopupTrigger { Always = 0, Shop = 1, Inventory = 2, Visit = 3, Party = 4, InsideShop = 5 };

struct XPOPUPEVENTDATA {
    int number = 0;  // names its picture, and the slot of the day on which it was dismissed
    int layout = 0;
    List<PopupTrigger, 5> triggers;  // those that are looked at; a -1 among them does nothing
    List<int, 4> packages;           // one for each button
};

inline base::Loaded<XTODAYBONUSDATA> xTodayBonusData;
inline base::Loaded<XEVENTSTATEDATA> xEventStateData;
inline base::Loaded<std::array<std::array<Reward, 10>, 10>> xEventTodayBonusData;  // by event, then by day from 0
inline base::Loaded<List<EventLevelReward, 16>> xEventLvUpData;
inline base::Loaded<std::array<XHOTDEALDATA, 1024>> xHotDealData;
inline base::Loaded<List<XPOPUPEVENTDATA, 64>> xPopupEventData;

inline const XHOTDEALDATA& hotDealData(int offer) { return rowAt(xHotDealData, offer); }
inline const Reward& eventAttendanceReward(int event, int day) {
    return rowAt(rowAt(xEventTodayBonusData, event), day);
}
