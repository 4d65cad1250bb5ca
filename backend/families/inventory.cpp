// What players do with the characters and dances that they own.

#include <algorithm>

#include "backend/families/characters.h"
#include "backend/families/events.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kTooFewCopies = 2;
constexpr int kDanceNotOwned = 3;

constexpr std::size_t kIngredients = 5;  // the base first
constexpr int kTopGrade = 5;
constexpr int kPremiumLeapPercent = 25;  // the chance of rising two grades

// Refuses for a character that is somebody else's, the main one, or at work.
const Character& freeCharacter(Call& call, int key) {
    const Character& character = ownedCharacter(call, call.user, key);
    require(!call.db.exists(R"(
        SELECT 1 FROM users WHERE id = ?1 AND main_character = ?2
        UNION ALL SELECT 1 FROM items WHERE user = ?1 AND staff = ?2
        UNION ALL SELECT 1 FROM dancers WHERE character = ?2)",
                            call.user, key));
    return character;
}

const Character& takeCharacter(Call& call, int key) {
    const Character& character = freeCharacter(call, key);
    call.db.run("DELETE FROM characters WHERE id = ?", key);
    return character;
}

bool takeDance(Call& call, int dance, int copies) {
    return call.db.run("UPDATE dances SET copies = copies - ?3 WHERE user = ?1 AND dance = ?2 AND copies >= ?3",
                       call.user, dance, copies) > 0;
}

void chooseMainCharacter(Call& call) {
    const int key = call.request.integer("Character_Key");
    freeCharacter(call, key);
    setMainCharacter(call, call.user, key);
}

// Ownership is not asked for: special dances need no copy, and a sold dance stays in its slots.
// As the game's dance list offers them: a dance fills no more slots than the copies that the other characters leave,
// a special dance of the character one slot without a copy, and a dance already in the slots stays after its copy
// is sold.
void assignDances(Call& call) {
    const int key = call.request.integer("Character_Key");
    const Character& character = ownedCharacter(call, call.user, key);
    const DanceSlots dances = call.request.numbered<std::tuple_size_v<DanceSlots>>("Dance");
    const DanceSlots before = danceSlotsOf(call, key);
    for (const int dance : dances) {
        if (dance == kNoDance) continue;
        require(call.tables.dances.has(dance));
        const int uses = static_cast<int>(std::ranges::count(dances, dance));
        if (uses <= std::ranges::count(before, dance)) continue;
        require(isSpecialDance(character, dance)
                    ? uses == 1
                    : uses + danceCopiesInUse(call, call.user, key, dance) <= danceCopies(call, call.user, dance));
    }
    setDanceSlots(call, key, dances);
}

void sellCharacter(Call& call) {
    const int grade = takeCharacter(call, call.request.integer("Character_Key")).grade;
    credit(call, call.user, RewardKind::Gold, call.tables.tuning("sell_price", grade));
    describeBalances(call);
}

void sellDance(Call& call) {
    const int dance = call.request.integer("DanceIndex");
    const int copies = call.request.integer("amount", 1, 1000);
    require(call.db.exists("SELECT 1 FROM dances WHERE user = ? AND dance = ? AND copies > 0", call.user, dance),
            kDanceNotOwned);
    require(takeDance(call, dance, copies), kTooFewCopies);
    credit(call, call.user, RewardKind::Gold,
           copies * call.tables.tuning("sell_price", call.tables.dances[dance].grade));
    describeBalances(call);
}

void payForComposition(Call& call, int grade, CompositionEvent event) {
    require(grade < kTopGrade);
    const bool discounted = call.request.flag("eventState");
    // The game hears that the event is over only on the club floor, and may stay away from there for long.
    require(!discounted || eventsApply(call.now) || eventsApply(call.now - kHour));

    const bool premium = event == CompositionEvent::CharacterPopDiscount;
    const int cost = call.tables.tuning(premium ? "compose_pop" : "compose_gold", grade);
    const int discount = discounted ? compositionDiscount(event) : 0;
    pay(call, {premium ? RewardKind::Pop : RewardKind::Gold, cost * (100 - discount) / 100});
    describeBalances(call);
}

// The result has the base's job and one star more; a premium one sometimes two.
void composeCharacter(Call& call) {
    const bool premium = call.request.integer("Type", 0, 1) == 1;
    const auto keys = call.request.numbered<kIngredients>("Character_Key");
    const Character& base = ownedCharacter(call, call.user, keys[0]);
    for (const int key : keys) require(takeCharacter(call, key).grade == base.grade);
    payForComposition(call, base.grade,
                      premium ? CompositionEvent::CharacterPopDiscount : CompositionEvent::CharacterGoldDiscount);

    const bool leaps = premium && call.random.below(100) < kPremiumLeapPercent;
    const int grade = std::min(base.grade + (leaps ? 2 : 1), kTopGrade);
    const int result = call.random.pick(call.tables.characters.idsWhere(
        [&](const Character& it) { return it.grade == grade && it.job == base.job && it.gachaGroup > 0; }));
    call.reply.set("Character_Key", addCharacter(call, call.user, result)).set("Character_Index", result);
}

void composeDance(Call& call) {
    const auto dances = call.request.numbered<kIngredients>("DanceIndex");
    const int grade = call.tables.dances[dances[0]].grade;
    for (const int dance : dances) require(call.tables.dances[dance].grade == grade && takeDance(call, dance, 1));
    payForComposition(call, grade, CompositionEvent::DanceDiscount);

    const int result =
        call.random.pick(call.tables.dances.idsWhere([&](const Dance& it) { return it.grade == grade + 1; }));
    addDance(call, call.user, result);
    call.reply.set("DanceIndex", result);
}

}  // namespace

extern const Family kInventoryFamily = {
    .routes =
        {
            {114, chooseMainCharacter},
            {156, assignDances},
            {212, sellCharacter},
            {213, composeCharacter},
            {214, sellDance},
            {215, composeDance},
        },
};

}  // namespace backend
