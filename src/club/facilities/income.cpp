/*
 * Starts, finishes early, cancels and collects what the facilities make. A start sets the product,
 * state and seconds; a collection works out the income, raises it by any active hot time, returns
 * the facility to idle, credits the player and counts towards quests. A Production record carries
 * the facility's key, code and result to the server request. Stages and the ticket booth have no
 * start here: their gathered gold is simply taken and their count begins again.
 */
#include "club/facilities/income.h"

#include "club/counters.h"
#include "club/effects/rewards.h"
#include "club/facilities/facilities.h"
#include "club/floor/lesson_marks.h"
#include "progress/hot_time.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/analytics.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "runtime/text_format.h"
#include "server/messages/production.h"

namespace {

constexpr int kCollectNotesLesson = 11000;

// The start gauge shows from 0 on.
constexpr int kStartingAnimTicks = -2;

// Longer than any sale.
constexpr int kSoldOutSeconds = 9'999'999;

constexpr int kExpRise = 50;  // pixels above the gold

Point finger() { return {xTouch.x, xTouch.y}; }

Production productionOf(const BeatBox& box) { return {.key = box.key, .code = box.code, .product = box.product}; }

Production productionOf(const StaffedFacility& facility) {
    return {.key = facility.key,
            .code = facility.code,
            .product = facility.product,
            .character = facility.staff.face.id,
            .characterKey = facility.staff.userCharacterKey};
}

// Marks the production when that changes the income.
int withHotTime(HotTimeKind kind, int income, Production& production) {
    const HotTime& window = xHotTime[toInt(kind)];
    if (!window.active) return income;
    const int raised = static_cast<int>(std::clamp<double>(income * (1.0 + window.rate), INT_MIN, INT_MAX));
    production.hotTime |= raised != income;
    return raised;
}

// The bubbles go at once, so that a second tap before the next tick finds nothing.
void setFacilityState(BeatBox& box, FacilityState state, int seconds = 0) {
    box.state = state;
    box.secondsLeft = seconds;
    box.eventBox.type = Bubble::None;
    if (state == FacilityState::Running) box.animTicks = kStartingAnimTicks;
}

void setFacilityState(StaffedFacility& facility, FacilityState state, int seconds = 0) {
    facility.state = state;
    facility.secondsLeft = seconds;
    facility.elapsed = 0;
    facility.staff.eventBox.type = Bubble::None;
    if (state == FacilityState::Running) facility.animTicks = kStartingAnimTicks;
}

// Must run after the new state is set, or the facility just started would still count as idle.
// With three boxes and two running the player stays to start the third, and starting that one
// leads to the floor.
template <class Facilities>
void leaveWhenNoneIsIdle(const Facilities& facilities) {
    if (std::ranges::none_of(facilities, [](const auto& each) { return each.state == FacilityState::Idle; })) {
        setWorldMapState(Screen::Floor);
    }
}

void startRecipe(BeatBox& box, int recipe) {
    const XBEATBOXDATA& data = recipeData(recipe);
    box.product = recipe;
    setFacilityState(box, FacilityState::Running, data.seconds);
    leaveWhenNoneIsIdle(xBeatBox.boxes);
    trackContent("뮤직박스 이용", data.name, kNoDetail, data.name);
    requestStartSales(productionOf(box));
    setQuest(QuestCode::StartNotes, kNone, data.notes);
    setQuest(QuestCode::StartRecipe, recipe, 1);
}

void startDrink(StaffedFacility& bar, int drink) {
    const XBARDATA& data = drinkData(drink);
    bar.product = drink;
    // saleSeconds reads bar.product, so the drink has to be stored first.
    setFacilityState(bar, FacilityState::Running, saleSeconds(bar));
    leaveWhenNoneIsIdle(xBar);
    if (data.currency == Currency::Notes) {
        pay(Currency::Notes, data.price, "음료판매");
    } else {
        setGold(-data.price);
        setBonus(finger(), Icon::Gold, -data.price);
    }
    setQuest(QuestCode::SellDrink, drink, 1);
    setStaffState(bar.staff, NpcState::StaffIdle, Motion::MixDrink);
    // The bartender mixes for at least a second, then prcStaff lets staffNpcAi choose again at the
    // end of an animation round.
    bar.staff.timer = 1;
    trackContent("음료바 이용", data.name, kNoDetail, data.name);
    requestStartSales(productionOf(bar));
}

// Shared by a full collection and one cut down to the storage, so `notes` may be 0; the box is
// emptied all the same.
void takeNotes(BeatBox& box, int notes) {
    setFacilityState(box, FacilityState::Idle);
    earn(Currency::Notes, notes, "뮤직 박스");
    setDropIcon(finger(), {{Icon::Beat, notes}});
    meetTutoGoal(kCollectNotesLesson);
}

void collectNotes(BeatBox& box) {
    Production production = productionOf(box);
    const int notes = withHotTime(HotTimeKind::Notes, recipeData(box.product).notes, production);
    // Quests count the notes after hot time.
    setQuest(QuestCode::CollectNotes, kNone, notes);
    takeNotes(box, notes);
    playSnd(Sound::GainBeat);
    requestCompleteSales(production);
}

// The gold and the experience of a performance or a sale, as they are before hot time.
Production takeWages(StaffedFacility& facility, int gold, int exp, std::string_view label) {
    Production production = productionOf(facility);
    production.amount = withHotTime(HotTimeKind::Gold, gold, production);
    exp = withHotTime(HotTimeKind::Exp, exp, production);

    setFacilityState(facility, FacilityState::Idle);
    earn(Currency::Gold, production.amount, label);
    setBonus({xTouch.x, xTouch.y - kExpRise}, Icon::Exp, exp);
    setExp(exp);
    setDropIcon(finger(), {{Icon::Gold, production.amount}, {Icon::Exp, exp}});
    playSnd(Sound::GainGold);
    return production;
}

void collectPerformance() {
    const XCHARACTERDATA& dj = characterData(xDjBooth.staff.face.id);
    meetTutoGoal(kCollectPerformanceLesson);
    const Production production = takeWages(xDjBooth, performanceGold(dj), dj.performanceExp, "DJ 수익금");
    requestCompleteDjBooth(production);
    setQuest(QuestCode::DjBoothGold, kNone, production.amount);
}

void collectDrinks(StaffedFacility& bar) {
    const XBARDATA& drink = drinkData(bar.product);
    // The gold depends on the drink and on who sells it, so it is worked out here, while hot time
    // is left to takeWages.
    const int gold = drinkGold(drink, characterData(bar.staff.face.id));
    const Production production = takeWages(bar, gold, drink.exp, "바텐더 수익금");
    requestCompleteSales(production);
    setQuest(QuestCode::BarGold, kNone, production.amount);
}

// Tips or ticket takings.
void takeGold(Production& production, int gold, std::string_view label) {
    production.amount = withHotTime(HotTimeKind::Gold, gold, production);
    earn(Currency::Gold, production.amount, label);
    setDropIcon(finger(), {{Icon::Gold, production.amount}});
}

void collectTips(Stage& stage) {
    Production production{.key = stage.key, .code = stage.code};
    // Empties the stage in the same step that reads it, so the same tips cannot be paid twice. The
    // stage's state is left alone, as tips are not a production that ends.
    takeGold(production, std::exchange(stage.tips, 0), "스테이지 수익금");
    stage.elapsed = 0;
    stage.eventBox.type = Bubble::None;
    playSnd(Sound::GainGold);
    requestCompleteStage(production);
    setQuest(QuestCode::StageGold, kNone, production.amount);
}

// Goes back to idle without paying anything out or giving the price back.
template <class Record>
void discard(Record& facility) {
    facility.product = 0;
    setFacilityState(facility, FacilityState::Idle);
    requestCancelSales(productionOf(facility));
}

// The price follows from the seconds still left, which are read and set to zero in one step. The
// state is not touched: the facility is finished but still has to be collected.
template <class Record>
Production payToFinish(Record& facility, std::string_view label) {
    Production production = productionOf(facility);
    production.amount = getFastTimePop(std::exchange(facility.secondsLeft, 0));
    pay(Currency::Pop, production.amount, label);
    return production;
}

}  // namespace

// Income is per ten seconds: 12 over 300 seconds gives 360. Multiplying first keeps the remainder
// in play, so 3 over 15 seconds gives 45 / 10 = 4 and not 3.
int performanceGold(const XCHARACTERDATA& dj) { return dj.income * dj.performanceSeconds / 10; }

int drinkGold(const XBARDATA& drink, const XCHARACTERDATA& bartender) {
    // The bartender's income is added to each serving: 10 servings at 5 gold with an income of 2
    // give 70.
    return drink.servings * (drink.goldPerServing + bartender.income);
}

int saleSeconds(const StaffedFacility& bar) {
    const int seconds = drinkData(bar.product).seconds;
    // The cut is rounded down, so the time rounds up: 600 seconds at 15 percent become 510, and 50
    // seconds lose 7 and become 43.
    return seconds - seconds * characterData(bar.staff.face.id).jobPercent / 100;
}

void startSales(int code, int product, int index) {
    playSnd(Sound::SalesStart);
    if (interiorKind(code) == InteriorKind::MusicBox) startRecipe(xBeatBox.boxes[index], product);
    if (interiorKind(code) == InteriorKind::Bar) startDrink(xBar[index], product);
}

void startPerformance() {
    const XCHARACTERDATA& dj = characterData(xDjBooth.staff.face.id);
    pay(Currency::Notes, dj.performanceNotes, "DJ공연");
    requestStartDjBooth(productionOf(xDjBooth));
    // The length tells the quest which performance it was; the 1 is the count.
    setQuest(QuestCode::DjPerformance, dj.performanceSeconds, 1);
    setFacilityState(xDjBooth, FacilityState::Running, dj.performanceSeconds);
    const std::string length = setTimeNum2(dj.performanceSeconds);
    trackContent("DJ 부스 이용", length, kNoDetail, length);
}

// Looks at neither the state nor the seconds left, so the caller must know that the production is
// finished.
void completeSales(int code, int index) {
    switch (interiorKind(code)) {
        case InteriorKind::MusicBox: return collectNotes(xBeatBox.boxes[index]);
        case InteriorKind::DjBooth: return collectPerformance();
        case InteriorKind::Bar: return collectDrinks(xBar[index]);
        case InteriorKind::Stage: return collectTips(xStage[index]);
        default: return;
    }
}

void completeTicketBooth() {
    XTICKETBOOTH& booth = xTicketBooth;
    if (booth.takings <= 0) return;
    Production production{.key = booth.key, .code = booth.code, .character = booth.staff.face.id, .fame = xPlayer.fame};
    // Whole gold is paid and the fraction goes with it: takings of 12.7 pay 12 before hot time and
    // start again from 0.
    takeGold(production, static_cast<int>(std::exchange(booth.takings, 0)), "티켓부스 수익금");
    requestCompleteTicketBooth(production);
    setQuest(QuestCode::TicketBoothGold, kNone, production.amount);
    booth.elapsed = 0;
    booth.staff.eventBox.type = Bubble::None;
    playSnd(Sound::TicketIncome);
    meetTutoGoal(kCollectTicketsLesson);
}

bool notesFit(int box) {
    // Filling the storage exactly still fits: with room for 500 and 450 held, a recipe of 50
    // passes and one of 51 does not. The saturated sum keeps a huge balance from wrapping round to
    // a negative one that would seem to fit.
    return saturatedSum(xPlayer.beat, recipeData(xBeatBox.boxes[box].product).notes) <= xBeatBox.storage;
}

// With room for 500, 450 held and a recipe of 120, the player gets 50, the request carries 500,
// which is the storage and not the gain, and the quest counts all 120. A balance already above the
// storage gains 0.
void completeSalesUpToStorage(int box) {
    Production production = productionOf(xBeatBox.boxes[box]);
    production.amount = xBeatBox.storage;
    const int made = recipeData(production.product).notes;
    takeNotes(xBeatBox.boxes[box], std::max(xBeatBox.storage - xPlayer.beat, 0));
    requestBeatStoreLimit(production);
    setQuest(QuestCode::CollectNotes, kNone, made);
}

void cancelSales(int code, int index) {
    playSnd(Sound::SalesCancel);
    if (interiorKind(code) == InteriorKind::MusicBox) discard(xBeatBox.boxes[index]);
    if (interiorKind(code) == InteriorKind::Bar) discard(xBar[index]);
}

void fastTimePopSales(int code, int index) {
    switch (interiorKind(code)) {
        case InteriorKind::MusicBox:
            return requestFastPopSales(payToFinish(xBeatBox.boxes[index], "음표 생산 즉시 완료"));
        case InteriorKind::DjBooth: return requestFastPopDjBooth(payToFinish(xDjBooth, "DJ 즉시 완료"));
        case InteriorKind::Bar:
            // payToFinish clears only the seconds left, so the elapsed time is moved past the end
            // of the sale here.
            xBar[index].elapsed = kSoldOutSeconds;
            return requestFastPopSales(payToFinish(xBar[index], "음료 판매 즉시 완료"));
        default: return;
    }
}

// A tuning table without the seconds that a pop buys would divide by zero.
int getFastTimePop(int seconds) {
    // Only whole steps cost extra: at 60 seconds per pop and a base price of 1, 600 seconds cost
    // 11 and 59 seconds cost 1.
    return seconds / std::max(tuning(Tuning::FinishNowSecondsPerPop), 1) + tuning(Tuning::FinishNowBasePrice);
}
