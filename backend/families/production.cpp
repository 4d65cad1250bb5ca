// The facilities' work and their staff. Incomes come from the tables and from what is stored, not from the request.

#include <algorithm>

#include "backend/families/characters.h"
#include "backend/families/events.h"
#include "backend/families/layout.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kOutOfRange = 2;  // a time or an amount
constexpr int kCannotPayToFinish = 3;

// The caller's item that the request names.
class Facility {
public:
    Facility(Call& call, std::initializer_list<ItemKind> kinds)
        : call_(call), row_(placedItem(call, call.user, call.request.integer("Interior_Key"))) {
        require(std::ranges::count(kinds, kind()) > 0);
    }

    int key() const { return row_.integer("id"); }
    ItemKind kind() const { return kindOf(row_.integer("code")); }
    const Item& item() const { return call_.tables.items[withoutRotation(row_.integer("code"))]; }
    int product() const { return row_.integer("product"); }
    bool running() const { return row_.integer("state") == static_cast<int>(FacilityState::Running); }
    const Character& staff() const { return ownedCharacter(call_, call_.user, row_.integer("staff")); }

    // The fewest that an honest client can still be showing.
    int secondsLeft() const {
        return std::max<Time>(row_.time("started_at") + row_.time("seconds") - kClockSlack - call_.now, 0);
    }

    // Idle, with its clock at 0.
    void reset() const {
        call_.db.run("UPDATE items SET state = ?, started_at = ?, seconds = 0 WHERE id = ?", FacilityState::Idle,
                     call_.now, key());
    }

    void collect() const {
        require(running());
        require(secondsLeft() == 0, kOutOfRange);
        reset();
    }

private:
    Call& call_;
    Row row_;
};

// With hot time when the request claims it.
int incomeOf(Call& call, RewardKind kind, int plain) {
    if (!call.request.flag("eventState")) return plain;
    require(eventsApply(call.now));
    return withHotTime(kind, plain);
}

void earn(Call& call, RewardKind kind, int plain) { credit(call, call.user, kind, incomeOf(call, kind, plain)); }

void startSales(Call& call) {
    const Facility facility(call, {ItemKind::MusicBox, ItemKind::Bar});
    const int product = call.request.integer("Sales_Index");
    require(!facility.running());
    if (facility.kind() == ItemKind::MusicBox) {
        startProduction(call, facility.key(), product, call.tables.recipes[product].seconds);
    } else {
        const Drink& drink = call.tables.drinks[product];
        startProduction(call, facility.key(), product, drink.secondsWith(facility.staff()));
        pay(call, drink.price);
    }
    describeBalances(call);
}

void startPerformance(Call& call) {
    const Facility booth(call, {ItemKind::DjBooth});
    require(!booth.running());
    const Character& dj = booth.staff();
    pay(call, {RewardKind::Notes, dj.performanceNotes});
    startProduction(call, booth.key(), 0, dj.performanceSeconds);
    describeBalances(call);
}

void finishNow(Call& call, const Facility& facility, int tooCheap, int cannotPay) {
    const int offered = call.request.amount("m_pop");
    const int lowestPrice = facility.secondsLeft() / call.tables.tuning("finish_now_seconds_per_pop") +
                            call.tables.tuning("finish_now_base_price");
    require(facility.running());
    require(offered >= lowestPrice, tooCheap);
    pay(call, {RewardKind::Pop, offered}, cannotPay);
    call.db.run("UPDATE items SET started_at = ? - seconds WHERE id = ?", call.now, facility.key());
    describeBalances(call);
}

void finishSales(Call& call) {
    finishNow(call, Facility(call, {ItemKind::MusicBox, ItemKind::Bar}), kOutOfRange, kCannotPayToFinish);
}

void finishPerformance(Call& call) { finishNow(call, Facility(call, {ItemKind::DjBooth}), kFailed, kCannotPay); }

void collectSales(Call& call) {
    const Facility facility(call, {ItemKind::MusicBox, ItemKind::Bar});
    facility.collect();
    if (facility.kind() == ItemKind::MusicBox) {
        earn(call, RewardKind::Notes, call.tables.recipes[facility.product()].notes);
    } else {
        const Drink& drink = call.tables.drinks[facility.product()];
        earn(call, RewardKind::Gold, drink.servings * (drink.goldPerServing + facility.staff().income));
        earn(call, RewardKind::Exp, drink.exp);
    }
    describeBalances(call);
}

void collectFittingNotes(Call& call) {
    const Facility box(call, {ItemKind::MusicBox});
    box.collect();
    const int room = call.request.amount("SaveStorage") - balanceOf(call, call.user, RewardKind::Notes);
    credit(call, call.user, RewardKind::Notes, std::clamp(room, 0, call.tables.recipes[box.product()].notes));
    describeBalances(call);
}

void collectPerformance(Call& call) {
    const Facility booth(call, {ItemKind::DjBooth});
    booth.collect();
    const Character& dj = booth.staff();
    earn(call, RewardKind::Gold, dj.income * dj.performanceSeconds / 10);
    earn(call, RewardKind::Exp, dj.performanceExp);
    describeBalances(call);
}

// Tips and takings follow the dancers and the fame of the moment, so the client counts them; the item sets the limit.
void collectGathered(Call& call, ItemKind kind, std::string_view goldKey) {
    const Facility facility(call, {kind});
    const int gold = call.request.amount(goldKey);
    require(gold <= incomeOf(call, RewardKind::Gold, facility.item().incomeCap), kOutOfRange);
    facility.reset();
    credit(call, call.user, RewardKind::Gold, gold);
    describeBalances(call);
}

void collectTickets(Call& call) { collectGathered(call, ItemKind::TicketBooth, "p_gold"); }

void collectTips(Call& call) { collectGathered(call, ItemKind::Stage, "gold"); }

void cancelSales(Call& call) { Facility(call, {ItemKind::MusicBox, ItemKind::Bar}).reset(); }

// Whatever the facility was doing ends with its staff.
void seat(Call& call, const Facility& facility, Job job) {
    const int character = call.request.integer("Character_Key");
    require(ownedCharacter(call, call.user, character).job == job);
    call.db.run("UPDATE items SET staff = NULL WHERE staff = ?", character);
    setStaff(call, facility.key(), character);
    facility.reset();
}

void changeStaff(Call& call) {
    const Facility facility(call, {ItemKind::Bar, ItemKind::TicketBooth});
    seat(call, facility, facility.kind() == ItemKind::Bar ? Job::Bartender : Job::Ticketer);
}

void changeDj(Call& call) { seat(call, Facility(call, {ItemKind::DjBooth}), Job::Dj); }

}  // namespace

extern const Family kProductionFamily = {
    .routes =
        {
            {106, startSales},
            {107, finishSales},
            {108, collectSales},
            {109, collectTickets},
            {121, changeStaff},
            {171, collectFittingNotes},
            {172, startPerformance},
            {173, finishPerformance},
            {174, collectPerformance},
            {175, cancelSales},
            {176, collectTips},
            {223, changeDj},
        },
};

}  // namespace backend
