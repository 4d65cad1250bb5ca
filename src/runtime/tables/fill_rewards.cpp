/*
 * Copies the rows of the gift, gacha, package, attendance and event tables into global records.
 * Where a number in the row selects the record, it is checked first, and a row without a matching
 * record is skipped. Fillers that append to lists clear them beforehand, so a second load replaces
 * the entries instead of doubling them. Fixed slots are overwritten in place: apart from the event
 * quest lines, which are reset, a slot that no row mentions keeps its earlier value.
 */
#include <ranges>

#include "runtime/tables/events.h"
#include "runtime/tables/fillers.h"
#include "runtime/tables/gifts.h"

namespace {

// The thousands of a row's id.
enum class EventSwitch {
    QuestLine = 0,
    Attendance = 1,
    HotDeal = 2,
    FirstPurchase = 4,
    LevelRewards = 5,
    FriendScreen = 6,
    InfiniteStage = 7,
};

// Ids 0 to 999 are quest lines and serve as the index themselves. For the others only the
// thousands count, so 6000 and 6012 both set the friend screen. Thousands without a case, such as
// 3, change nothing.
void setSwitch(const TableRow& row) {
    const int id = row.number(0);
    const bool on = row.number(3) != 0;
    XEVENTSTATEDATA& state = xEventStateData;
    switch (EventSwitch{id / 1000}) {
        case EventSwitch::QuestLine:
            if (inRange(id, state.eventQuestLines)) state.eventQuestLines[id] = EventLineSwitch{row.number(3)};
            break;
        case EventSwitch::Attendance:
            state.attendanceOn = on;
            state.attendanceEvent = row.number(4);
            break;
        case EventSwitch::HotDeal: state.hotDealOn = on; break;
        case EventSwitch::FirstPurchase: state.firstPurchaseOn = on; break;
        case EventSwitch::LevelRewards: state.levelRewardsOn = on; break;
        // Stored as a lock, so the cell is inverted: 0 in column 3 locks the screen, any other
        // number opens it.
        case EventSwitch::FriendScreen: state.friendScreenLocked = !on; break;
        case EventSwitch::InfiniteStage: state.infiniteStageLocked = !on; break;
    }
}

XPOPUPEVENTDATA popupOf(const TableRow& row) {
    XPOPUPEVENTDATA popup{.number = row.number(12), .layout = row.number(2)};
    // As many of the first columns are read as there are kinds given, a gap among them included.
    const auto kinds = numbersAt<5>(row, 7);
    // With the cells 3, kNone, 7, kNone, kNone the count is 2, so 3 and kNone are added and 7 is
    // not.
    const auto given = std::ranges::count_if(kinds, [](int kind) { return kind != kNone; });
    for (const int kind : kinds | std::views::take(given)) popup.triggers.add(PopupTrigger{kind});
    // The layout is the number of buttons less one: layout 2 reads the packages in columns 3, 4
    // and 5. One too large for the list leaves it empty.
    if (popup.layout < popup.packages.capacity()) {
        for (int button = 0; button <= popup.layout; ++button) popup.packages.add(row.number(3 + button));
    }
    return popup;
}

}  // namespace

void fillGifts(const TableText& table) {
    for (XGIFTDATA& box : xGiftData) box.contents.clear();
    for (const TableRow& row : table) {
        XGIFTDATA* box = elementAt(xGiftData, row.number(0));
        // Rows with the same box number add up to its contents. Icon and name come from the last
        // row whose reward was added.
        if (!box || !box->contents.add(rewardAt(row, 2))) continue;
        box->icon = row.number(1);
        box->name = row.text(10);
    }
}

void fillGacha(const TableText& table) {
    for (XGACHADATA& gacha : xGachaData) gacha.entries.clear();
    for (const TableRow& row : table) {
        XGACHADATA* gacha = elementAt(xGachaData, row.number(0));
        if (gacha && gacha->entries.add({row.number(2), GachaJobs{row.number(1)}})) gacha->icon = row.number(4);
    }
}

void fillPackages(const TableText& table) {
    for (auto& contents : xPackage) contents.clear();
    for (const TableRow& row : table) {
        if (auto* contents = elementAt(xPackage, row.number(0))) contents->add(rewardAt(row, 1));
    }
}

void fillAttendance(const TableText& table) {
    constexpr int kFirstMilestone = 100;
    for (const TableRow& row : table) {
        const int id = row.number(0);
        // Ids from 100 on count milestones from 0, so 103 is milestones[3], while 3 is days[3].
        Reward* reward = id < kFirstMilestone ? elementAt(xTodayBonusData.days, id)
                                              : elementAt(xTodayBonusData.milestones, id - kFirstMilestone);
        if (reward) *reward = rewardAt(row, 2);
    }
}

void fillEventState(const TableText& table) {
    xEventStateData.eventQuestLines = {};
    for (const TableRow& row : table) setSwitch(row);
}

void fillEventAttendance(const TableText& table) {
    for (const TableRow& row : table) {
        auto* days = elementAt(xEventTodayBonusData, row.number(1));
        const int day = row.number(2);
        // Days count from 1 in the table and from 0 in the array, so day 0 must be refused.
        if (days && day >= 1 && day <= countOf(*days)) (*days)[day - 1] = rewardAt(row, 3);
    }
}

void fillEventLevelRewards(const TableText& table) {
    xEventLvUpData.clear();
    for (const TableRow& row : table) xEventLvUpData.add({row.number(1), rewardAt(row, 2)});
}

void fillHotDeals(const TableText& table) {
    for (const TableRow& row : table) {
        XHOTDEALDATA* offer = elementAt(xHotDealData, row.number(0));
        if (!offer) continue;
        *offer = {.name = row.text(1),
                  .price = row.number(3),
                  .reward = rewardAt(row, 4),
                  .discountPercent = row.number(7),
                  .onePerUser = row.number(8) == 0};
    }
}

void fillEventPopups(const TableText& table) {
    xPopupEventData.clear();
    for (const TableRow& row : table) xPopupEventData.add(popupOf(row));
}
