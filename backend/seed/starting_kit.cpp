#include <algorithm>

#include "backend/families/characters.h"
#include "backend/families/layout.h"
#include "backend/families/music.h"
#include "backend/families/wallet.h"
#include "backend/seed/seed.h"

namespace backend {
namespace {

// Enough for every lesson. The notes leave room in the first music box for its first recipe.
constexpr Reward kStartingMoney[] = {
    {RewardKind::Gold, 10'000},
    {RewardKind::Pop, 50},
    {RewardKind::Hearts, 30},
    {RewardKind::Notes, 80},
};

// The tutorial puts its own purchases along the two back walls, so those stay clear.
constexpr Placement kStartingFurniture[] = {
    {1'060'001, 4},     // door
    {40001, 6, 2},      // table
    {1'050'001, 6, 1},  // chairs, turned to it
    {3'050'001, 6, 3},
};

constexpr int kSpareCharacters = 5;  // for the lesson on composing
constexpr int kCopiesOfEachDance = 2;
constexpr int kFirstSong = 0;

void giveCharacters(World& world, int user, Sex sex) {
    const Table<Character>& characters = world.tables.characters;
    std::vector<int> novices = characters.idsWhere([](const Character& character) { return character.grade == 0; });
    const auto giveFirst = [&](auto matches) {
        const auto found = std::ranges::find_if(novices, [&](int id) { return matches(characters[id]); });
        const int key = addCharacter(world, user, novices.at(found - novices.begin()));
        novices.erase(found);
        return key;
    };

    const int avatar = giveFirst([&](const Character& it) { return it.job == Job::Dancer && it.sex == sex; });
    setMainCharacter(world, user, avatar);
    for (const Job job : {Job::Dj, Job::Bartender, Job::Dancer, Job::Ticketer}) {
        giveFirst([&](const Character& it) { return it.job == job; });
    }
    for (int i = 0; i < kSpareCharacters; ++i) giveFirst([](const Character&) { return true; });

    for (const int dance : kSimplestDances) addDance(world, user, dance, kCopiesOfEachDance);
}

}  // namespace

void giveStartingKit(World& world, int user, Sex sex) {
    for (const auto [kind, amount] : kStartingMoney) credit(world, user, kind, amount);
    for (const Placement& placement : kStartingFurniture) placeItem(world, user, placement);
    giveCharacters(world, user, sex);
    addSong(world, user, kFirstSong);
}

}  // namespace backend
