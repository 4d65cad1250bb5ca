/*
 * Holds the rules of composition: what it costs, which candidates may serve as materials, and the
 * steps from payment to the server request. An init function fills the candidates for the base
 * already set, toggle picks among them, a compose function takes the payment and moves the state
 * to Mixing, and a send function requests the result, gives up the ingredients and moves it to
 * Waiting. Currency and discount are stored at payment for use when sending.
 */
#include "manage/compose.h"

#include "club/counters.h"
#include "club/effects/rays.h"
#include "club/facilities/facilities.h"
#include "club/inventory.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/tables/tuning.h"
#include "server/messages/inventory.h"

namespace {

bool anyDiscount(const std::array<int, kGradeCount>& percents) {
    return std::any_of(percents.begin(), percents.end(), [](int percent) { return percent > 0; });
}

int characterGrade(int key) { return characterData(userCharacter(key).index).grade; }

ComposeOffer discountedOffer(Currency currency, int cost, int discount) {
    discount = std::clamp(discount, 0, 100);
    // The clamp keeps the price between 0 and the full cost, and 1LL keeps the product from
    // overflowing int. Rounds down: 1999 at 30 percent costs 139930 / 100 = 1399.
    return {{currency, static_cast<int>(1LL * cost * (100 - discount) / 100)}, discount};
}

// Everything but the base falls back to its default, including the choices and scroll position of
// an earlier visit.
void startChoosing(XCOMPOSE& compose) { compose = {.base = compose.base}; }

void startMixing(XCOMPOSE& compose, const ComposeOffer& offer, std::string_view label) {
    compose.discounted = offer.discount > 0;
    compose.paidWith = offer.price.currency;
    pay(offer.price.currency, offer.price.amount, label);
    initNewRead();
    compose.state = ComposeState::Mixing;
}

void composeCharacter(Currency currency) {
    startMixing(xCharacterCompose, characterComposeOffer(currency), "캐릭터 합성");
}

}  // namespace

void prcEventCompose() {
    XEVENTCOMPOSE& event = xEventCompose;
    event.characterDiscount = anyDiscount(event.characterForGold) || anyDiscount(event.characterForPop);
    event.danceDiscount = anyDiscount(event.danceForGold);
}

void XCOMPOSE::toggle(int candidate) {
    if (contains(chosen, candidate)) {
        chosen.remove(indexOf(chosen, candidate));
    } else if (inRange(candidate, candidates)) {
        // A number out of range, as from a tap that hit no candidate, is dropped.
        chosen.add(candidate);
    }
}

Ingredients XCOMPOSE::ingredients() const {
    Ingredients all{base};
    // Places without a choice stay 0, so the result is complete only when all four materials are
    // chosen.
    for (int i = 0; i < chosen.size(); ++i) all[1 + i] = candidates[chosen[i]];
    return all;
}

int getMixCost(int grade) { return canCompose(grade) ? tuning(Tuning::ComposeGoldByGrade, grade) : 0; }

int getMixCostCash(int grade) { return canCompose(grade) ? tuning(Tuning::ComposePopByGrade, grade) : 0; }

ComposeOffer characterComposeOffer(Currency currency) {
    const int grade = characterGrade(xCharacterCompose.base);
    return currency == Currency::Pop
               ? discountedOffer(currency, getMixCostCash(grade), xEventCompose.characterForPop[grade])
               : discountedOffer(currency, getMixCost(grade), xEventCompose.characterForGold[grade]);
}

ComposeOffer danceComposeOffer() {
    const int grade = danceData(xDanceCompose.base).grade;
    return discountedOffer(Currency::Gold, getMixCost(grade), xEventCompose.danceForGold[grade]);
}

void initCharacterCompose() {
    XCOMPOSE& compose = xCharacterCompose;
    startChoosing(compose);
    const int grade = characterGrade(compose.base);
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        if (compose.candidates.size() == kMostCharacterCandidates) break;
        if (owned.key != compose.base && !isWorking(owned.key) && characterGrade(owned.key) == grade) {
            compose.candidates.add(owned.key);
        }
    }
}

void initDanceCompose() {
    XCOMPOSE& compose = xDanceCompose;
    startChoosing(compose);
    for (int dance = 0; dance < countOf(xInventoryDance); ++dance) {
        if (danceData(dance).grade != danceData(compose.base).grade) continue;
        // The base uses up one copy: with three of it owned, two remain as materials and each gets
        // its own entry.
        const int spare = xInventoryDance[dance] - (dance == compose.base ? 1 : 0);
        for (int copy = 0; copy < spare && !compose.candidates.full(); ++copy) compose.candidates.add(dance);
    }
}

void composeDanceForGold() { startMixing(xDanceCompose, danceComposeOffer(), "댄스 합성"); }
void composeCharacterForGold() { composeCharacter(Currency::Gold); }
void composeCharacterForPop() { composeCharacter(Currency::Pop); }

void sendCharacterCompose() {
    XCOMPOSE& compose = xCharacterCompose;
    requestComposeCharacter(compose.ingredients(), compose.paidWith, compose.discounted);
    // The grade is looked up through the owned base, so this has to come before the loop that
    // takes it out of the inventory.
    setQuest(QuestCode::ComposeCharacter, characterGrade(compose.base), 1);
    meetTutoGoal(kComposeLesson);
    for (const int key : compose.ingredients()) outputInventoryCharacter(key, false);
    compose.state = ComposeState::Waiting;
}

void sendDanceCompose() {
    XCOMPOSE& compose = xDanceCompose;
    requestComposeDance(compose.ingredients(), compose.discounted);
    // Lowered one by one, since the same dance may appear several times among the ingredients.
    for (const int dance : compose.ingredients()) --xInventoryDance[dance];
    compose.state = ComposeState::Waiting;
    setQuest(QuestCode::ComposeDance, danceData(compose.base).grade, 1);
}
