#include "progress/achievements.h"

#include "runtime/common.h"

namespace {

struct Achievement {
    Feat feat;
    int threshold;
};

using enum Feat;

// The game services know each by its place here.
// clang-format off
constexpr Achievement kAchievements[] = {
    {Level, 5},       {Level, 10},      {Level, 15},      {Level, 20},       {Level, 25}, {Level, 30},
    {Characters, 10}, {Characters, 20}, {Characters, 50}, {Characters, 100},
    {Djs, 5},         {Djs, 10},        {Djs, 20},        {Djs, 30},
    {Bartenders, 5},  {Bartenders, 10}, {Bartenders, 20}, {Bartenders, 30},
    {Dancers, 5},     {Dancers, 10},    {Dancers, 20},    {Dancers, 30},
    {Ticketers, 5},   {Ticketers, 10},  {Ticketers, 20},  {Ticketers, 30},
    {Dances, 5},      {Dances, 10},     {Dances, 25},     {Dances, 50},
    {Friends, 10},    {Friends, 25},    {Friends, 50},    {Friends, 100},
};
// clang-format on

// For this run only. What is earned while the player is signed out is flagged all the same, and goes in a later run.
base::Record<std::array<bool, countOf(kAchievements)>> unlocked{};
base::Record<std::array<int, 3>> submitted{};  // by leaderboard

}  // namespace

void googleFeaturedClear(Feat feat, int value) {
    for (int id = 0; id < countOf(kAchievements); ++id) {
        const bool earned = kAchievements[id].feat == feat && kAchievements[id].threshold <= value;
        if (!earned || unlocked[id]) continue;
        unlocked[id] = true;
        GameSharing::UnlockAchivement(id);
    }
}

void googleFeaturedLeader(Leaderboard board, int value) {
    int& best = submitted[toInt(board)];
    if (value <= best) return;
    best = value;
    GameSharing::SubmitScore(value, board);
}
