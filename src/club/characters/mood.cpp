/*
 * Moves a guest's mood by steps, starts the effect that shows it, and turns the mood into a share
 * of excitement.
 */
#include "club/characters/mood.h"

#include "club/world_map.h"
#include "runtime/tables/characters.h"
#include "server/messages/guests.h"

namespace {

struct MoodRow {
    const char* name = "";
    int score = 0;  // percent, added to the guest's excitement
};

constexpr std::array<MoodRow, 5> kMoods{
    {{"난동", -100}, {"나쁨", -50}, {"보통", 0}, {"좋음", 50}, {"사랑에빠짐", 100}}};

// Good + 1 gives 4, which falls back to Good; Normal + 10 gives 12 and is clamped to InLove.
Mood changedMood(Mood mood, int delta) {
    const Mood sum{saturatedSum(toInt(mood), delta)};
    if (sum == Mood::InLove) return Mood::Good;
    if (sum == Mood::Riot) return Mood::Bad;
    return std::clamp(sum, Mood::Riot, Mood::InLove);
}

}  // namespace

int getMoodScore(Mood mood) { return rowAt(kMoods, toInt(mood)).score; }

const char* getMoodTypeString(Mood mood) { return rowAt(kMoods, toInt(mood)).name; }

void setMood(XSHOPNPC& guest, int delta) {
    if (delta == 0) return;
    guest.moodFxOn = true;
    guest.moodFxTicks = 0;
    guest.moodFxUp = delta > 0;

    const Mood before = std::exchange(guest.mood, changedMood(guest.mood, delta));
    // The effect above plays even when the mood stays; the server hears only of real changes.
    if (guest.mood != before && !xWorldMap.visiting && guest.guestKey != 0) requestSetMood(guest);
}

float getExcitingNum(const XSHOPNPC& guest) {
    const int base = characterData(guest.face.id).excitement;
    // With a base of 40, Good gives 60 and Riot 0.
    return static_cast<float>(base + base * getMoodScore(guest.mood) / 100);
}
