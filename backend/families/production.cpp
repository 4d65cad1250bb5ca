// The facilities' work and their staff. Incomes come from the tables and from what is stored, not from the request.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "backend/families/characters.h"
#include "backend/families/events.h"
#include "backend/families/floor.h"
#include "backend/families/layout.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "base/containers.h"

namespace backend {
namespace {

constexpr int kOutOfRange = 2;  // a time or an amount
constexpr int kCannotPayToFinish = 3;

// Tips and takings grow every two seconds, by the dancers and the fame of the moment.
constexpr int kAccrualSeconds = 2;
constexpr int kIncomePerTip = 20;
constexpr float kFameRootPerTicket = 50;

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
    bool staffed() const { return row_.integer("staff") != -1; }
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

    // The most accruals that an honest client can have counted since the last collect.
    int accrualsSince() const {
        const Time seconds =
            std::clamp<Time>(call_.now + kClockSlack - startedAt(), 0, std::numeric_limits<int>::max());
        return static_cast<int>(seconds / kAccrualSeconds);
    }

    // Like every start, at most the slack after the client's own: here no earlier than now, and no earlier than the
    // last start plus the time that the claim used up. So the slack is granted once, not with every request.
    void restartAfter(int accruals) const {
        call_.db.run("UPDATE items SET started_at = ? WHERE id = ?",
                     std::max<Time>(call_.now, startedAt() + Time{accruals} * kAccrualSeconds), key());
    }

private:
    Time startedAt() const { return row_.time("started_at"); }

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
    const int level = reachedLevel(call, call.user);
    if (facility.kind() == ItemKind::MusicBox) {
        const Recipe& recipe = call.tables.recipes[product];
        require(level >= recipe.level);
        startProduction(call, facility.key(), product, recipe.seconds);
    } else {
        const Drink& drink = call.tables.drinks[product];
        const Character& bartender = facility.staff();
        require(level >= drink.level && (!drink.special || base::contains(bartender.specialDrinks, product)));
        startProduction(call, facility.key(), product, drink.secondsWith(bartender));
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

// What a stage or the ticket booth has gathered after so many accruals since its last collect, before hot time.
using Gathered = std::function<int(int accruals)>;

Gathered tipsOf(Call& call, const Facility& stage) {
    const std::vector<int> dancers = call.db.integers(R"(
        SELECT characters.character FROM dancers JOIN characters ON characters.id = dancers.character
        WHERE stage = ?)",
                                                      stage.key());
    if (dancers.empty()) return [](int) { return 0; };
    int income = 0;
    for (const int dancer : dancers) income += call.tables.characters[dancer].income;
    const long long rate = std::max(income, 0) / kIncomePerTip + 1;
    const int cap = stage.item().incomeCap;
    return [rate, cap](int accruals) { return static_cast<int>(std::min<long long>(rate * accruals, cap)); };
}

// The takings grow by the fame of the moment, which staff changes move without telling the backend: the higher of
// the fame stored at the last change of layout and the fame of the club as it is now bounds what they were. The
// request's "famous", the fame that the game sold at, could only lower that bound, which an honest claim fits anyway.
int clubFame(Call& call) { return std::max(userRow(call, call.user).integer("fame"), fameOf(call, call.user)); }

// In floats, as the client sells them.
Gathered takingsOf(Call& call, const Facility& booth) {
    if (!booth.staffed()) return [](int) { return 0; };
    const float rate = std::sqrt(static_cast<float>(std::max(clubFame(call), 0))) / kFameRootPerTicket + 1;
    const int income = booth.staff().income;
    const float cap = static_cast<float>(booth.item().incomeCap);
    return [rate, income, cap](int accruals) {
        const float sold = rate * static_cast<float>(accruals);
        return static_cast<int>(std::min(sold + sold * static_cast<float>(income) / 100, cap));
    };
}

// The client counts tips and takings as they grow, and the backend pays no more than has grown since the last
// collect. The claim uses up the fewest accruals that pay it, so that no time is paid twice.
void collectGathered(Call& call, ItemKind kind, std::string_view goldKey,
                     Gathered (*gatheredOf)(Call&, const Facility&)) {
    const Facility facility(call, {kind});
    const Gathered gathered = gatheredOf(call, facility);
    const int claimed = call.request.amount(goldKey);
    const auto pays = [&](int accruals) { return incomeOf(call, RewardKind::Gold, gathered(accruals)) >= claimed; };

    int fewest = 0;
    int most = facility.accrualsSince();
    require(pays(most), kOutOfRange);
    while (fewest < most) {
        const int middle = fewest + (most - fewest) / 2;
        pays(middle) ? most = middle : fewest = middle + 1;
    }
    facility.restartAfter(fewest);
    credit(call, call.user, RewardKind::Gold, claimed);
    describeBalances(call);
}

void collectTickets(Call& call) { collectGathered(call, ItemKind::TicketBooth, "p_gold", takingsOf); }

void collectTips(Call& call) { collectGathered(call, ItemKind::Stage, "gold", tipsOf); }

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
