/*
 * Gathers the player's level, key, sex, spending, friends and fame, turns the amounts into band
 * names, and hands them to setTabjoyUserInfo. The order of the texts in that call is fixed by
 * position, not by name.
 */
#include "club/ad_profile.h"

#include "progress/levels.h"
#include "runtime/analytics.h"
#include "runtime/names.h"
#include "server/player.h"
#include "social/friends.h"

namespace {

struct Band {
    int upTo;
    std::string_view name;
};

// Each table must rise by upTo, since bandOf takes the first band that reaches the value.
constexpr Band kSpendingBands[] = {
    {0, "0"},
    {5'000, "1000~5000"},
    {10'000, "5001~10000"},
    {20'000, "10001~20000"},
    {30'000, "20001~30000"},
    {40'000, "30001~40000"},
    {50'000, "40001~50000"},
    {60'000, "50001~60000"},
    {70'000, "60001~70000"},
    {80'000, "70001~80000"},
    {90'000, "80001~90000"},
    {100'000, "90001~100000"},
    {200'000, "100001~200000"},
};
constexpr Band kLevelBands[] = {{9, "0~9"}, {19, "10~19"}, {29, "20~29"}, {39, "30~39"}, {49, "40~49"}};
constexpr Band kFriendBands[] = {{0, "0"},      {5, "1~5"},    {10, "6~10"}, {20, "11~20"},
                                 {30, "21~30"}, {40, "31~40"}, {50, "41~50"}};

// Level 15 is above 9 but not above 19, so it gives "10~19". Level 50 fits no band: findIndex
// gives -1, elementAt null, and the result is `beyond`.
std::string_view bandOf(int value, std::span<const Band> bands, std::string_view beyond) {
    const Band* band = elementAt(bands, findIndex(bands, [&](const Band& each) { return value <= each.upTo; }));
    return band ? band->name : beyond;
}

}  // namespace

void reportAdProfile() {
    const int level = xLvUp.celebrated;
    setTabjoyUserInfo(level,
                      {format("%d", xPlayer.userKey), toInt(xPlayer.sex) != 0 ? "남성" : "여성",
                       bandOf(xPlayer.price, kSpendingBands, "200000~"), bandOf(level, kLevelBands, "50~"),
                       bandOf(xFriend.friendCount, kFriendBands, "51~"), getFameGradeName(getFameGrade(xPlayer.fame))});
}
