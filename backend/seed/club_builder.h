#pragma once

#include <set>

#include "backend/families/characters.h"
#include "backend/seed/floor_plans.h"

namespace backend {

// Turns an empty club into one in full swing: furnished, staffed, with music playing and guests inside.
class ClubBuilder {
public:
    // `grade` is the star grade of the staff, and the highest of the dances; guests stay below it.
    ClubBuilder(World& world, int user, int grade) : world_(world), user_(user), grade_(grade) {}

    void castOwner(Sex sex);
    void furnish(const FloorPlan& plan, const Decor& decor);
    void startPlaylist(int songs);
    void admitGuests(int count);

private:
    void openFacility(int key, int code);
    void fillStage(int key, int code);

    // A row of the character table that the club has not used yet, where there is one.
    int pickCharacter(Job job, std::optional<Sex> sex = {});
    int hire(int character);
    int hireDancer(std::optional<Sex> sex = {});
    int learnDance();

    World& world_;
    int user_;
    int grade_;
    std::set<int> hired_;
    std::set<ItemKind> opened_;
};

}  // namespace backend
