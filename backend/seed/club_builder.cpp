/*
 * Fills a user's empty club by writing rows through the helpers of the game's families. The calls
 * share two sets: hired_ keeps characters from repeating while the table still has others, and
 * opened_ tells the first facility of a kind from the later ones. castOwner has to come before
 * furnish if the owner's character is to count as taken when the staff is picked. Choices draw
 * from world_.random, so the order of the calls also decides who is hired and who visits.
 */
#include "backend/seed/club_builder.h"

#include <algorithm>

#include "backend/families/guests.h"
#include "backend/families/music.h"
#include "backend/families/staff.h"

namespace backend {
namespace {

// Both take ten minutes.
constexpr int kRunningRecipe = 3;
constexpr int kRunningDrink = 3;

// The slots beyond these stay at kNoDance, so this must not exceed the size of DanceSlots.
constexpr int kDancesEach = 2;

}  // namespace

void ClubBuilder::castOwner(Sex sex) {
    const int key = hireDancer(sex);
    setMainCharacter(world_, user_, key);
    setPangDances(world_, key, kSimplestDances);
}

void ClubBuilder::furnish(const FloorPlan& plan, const Decor& decor) {
    // Stores the difference in size from the smallest floor, not the size itself.
    world_.db.run("UPDATE clubs SET enlarged = ? WHERE user = ?", plan.size - kSmallestFloor, user_);
    for (const int code : {decor.floor, decor.innerWall, decor.outerWall}) fillClub(world_, user_, code);

    for (const Placement& placement : placementsOf(plan, decor)) {
        openFacility(placeItem(world_, user_, placement), placement.code);
    }
}

// The first music box and the first bar are at work; the others wait for the owner.
void ClubBuilder::openFacility(int key, int code) {
    const Catalogue& tables = world_.tables;
    // insert reports true just once for each kind, so "first" means first in the order of
    // placementsOf. Turned items count as the same kind only as far as kindOf says so.
    const bool first = opened_.insert(kindOf(code)).second;
    switch (kindOf(code)) {
        case ItemKind::MusicBox:
            if (first) startProduction(world_, key, kRunningRecipe, tables.recipes[kRunningRecipe].seconds);
            break;
        case ItemKind::Bar: {
            const int bartender = pickCharacter(Job::Bartender);
            // The table id is kept in `bartender` because the drink's time depends on that
            // character, while setStaff takes the key that hire returns for the club's own copy.
            setStaff(world_, key, hire(bartender));
            if (first) {
                startProduction(world_, key, kRunningDrink,
                                tables.drinks[kRunningDrink].secondsWith(tables.characters[bartender]));
            }
            break;
        }
        case ItemKind::DjBooth: {
            const int dj = pickCharacter(Job::Dj);
            setStaff(world_, key, hire(dj));
            // Unlike music boxes and bars, each booth starts at once, for as long as its DJ
            // performs.
            startProduction(world_, key, 0, tables.characters[dj].performanceSeconds);
            break;
        }
        case ItemKind::TicketBooth: setStaff(world_, key, hire(pickCharacter(Job::Ticketer))); break;
        case ItemKind::Stage: fillStage(key, code); break;
        default: break;
    }
}

// Dancers take every other tile from the front, and leave room for one more.
void ClubBuilder::fillStage(int key, int code) {
    const Item& stage = world_.tables.items[withoutRotation(code)];
    const Extent size = stage.footprint(rotationOf(code));
    // At least one dancer, even where that fills the stage. With a capacity of 5 and a 3 x 3
    // footprint, 4 are wanted: row 0 gives (0, 2) and (2, 2), row 1 gives (1, 1), and row 2 stops
    // after (0, 0).
    int wanted = std::max(stage.dancerCapacity - 1, 1);
    for (int row = 0; row < size.y; ++row) {
        for (int x = row % 2; x < size.x && wanted > 0; x += 2, --wanted) {
            addDancer(world_, key, hireDancer(), {x, size.y - 1 - row, rotationOf(code)});
        }
    }
}

void ClubBuilder::startPlaylist(int songs) {
    for (int song = 0; song < songs; ++song) {
        // addSong runs first, as an argument, and its id picks the row that gets the turn. Turns
        // count from 0.
        world_.db.run("UPDATE songs SET turn = ? WHERE id = ?", song, addSong(world_, user_, song));
    }
}

void ClubBuilder::admitGuests(int count) {
    // Strictly below the staff's grade: for grade 1 the crowd is grade 0 alone. The same character
    // may be drawn for several guests.
    const std::vector<int> crowd =
        world_.tables.characters.idsWhere([&](const Character& it) { return it.grade < grade_; });
    for (int i = 0; i < count; ++i) admitGuest(world_, user_, {GuestType::Common, world_.random.pick(crowd)});
}

int ClubBuilder::pickCharacter(Job job, std::optional<Sex> sex) {
    std::vector<int> fitting = world_.tables.characters.idsWhere(
        [&](const Character& it) { return it.grade == grade_ && it.job == job && (!sex || it.sex == *sex); });
    // When all that fit are hired already, the list stays whole and one repeats, since otherwise
    // nothing would be left to pick from. std::ranges::includes needs both sides ascending: the
    // set is, and idsWhere has to be.
    if (!std::ranges::includes(hired_, fitting)) std::erase_if(fitting, [&](int id) { return hired_.contains(id); });
    return world_.random.pick(fitting);
}

int ClubBuilder::hire(int character) {
    // Remembers the table id but returns the key of the new character, which is what the staff and
    // stage calls take.
    hired_.insert(character);
    return addCharacter(world_, user_, character);
}

int ClubBuilder::hireDancer(std::optional<Sex> sex) {
    const int key = hire(pickCharacter(Job::Dancer, sex));
    DanceSlots slots;
    slots.fill(kNoDance);
    for (int slot = 0; slot < kDancesEach; ++slot) slots[slot] = learnDance();
    setDanceSlots(world_, key, slots);
    return key;
}

// A dance in a slot takes up one of the owner's copies.
int ClubBuilder::learnDance() {
    // Drawn afresh for each slot, so one dance may come twice; then two copies are added, one for
    // each slot.
    const int dance =
        world_.random.pick(world_.tables.dances.idsWhere([&](const Dance& it) { return it.grade <= grade_; }));
    addDance(world_, user_, dance);
    return dance;
}

}  // namespace backend
