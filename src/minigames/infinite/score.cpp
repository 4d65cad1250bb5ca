/*
 * Adds up the points of both sides on a floor. A deck member scores its power plus its graded
 * dances, raised by the buffs of the chosen floor, and the deck scores the sum of its members.
 * Opponents get no grading: their power and plain dance scores are scaled by the floor's own
 * percent.
 */
#include "minigames/infinite/score.h"

#include "minigames/infinite.h"
#include "minigames/infinite/deck.h"
#include "minigames/infinite/team_buffs.h"

namespace {

// By the character's grade, then the dance's.
// clang-format off
constexpr std::array<std::array<float, kGradeCount>, kGradeCount> kGradeFactors{{
    {1, 0.8f, 0.8f, 0.8f,  0.75f, 0.75f},
    {1, 1,    0.9f, 0.85f, 0.85f, 0.8f},
    {1, 1,    1,    0.9f,  0.85f, 0.8f},
    {1, 1,    1,    1,     0.95f, 0.95f},
    {1, 1,    1,    1,     1,     0.95f},
    {1, 1,    1,    1,     1,     1},
}};
// clang-format on

}  // namespace

List<int, kInfiniteDanceSlots> scoringDances(int characterKey) {
    List<int, kInfiniteDanceSlots> dances;
    for (const int dance : std::span(userCharacter(characterKey).infiniteDances).first(kInfiniteDanceSlots)) {
        if (dance != kNone) dances.add(dance);
    }
    return dances;
}

float gradedDanceScore(int character, int dance) {
    // The row is the character's grade and the column the dance's: a grade 0 character gets 0.75
    // of a grade 4 dance.
    return danceData(dance).score * rowAt(rowAt(kGradeFactors, characterData(character).grade), danceData(dance).grade);
}

int infiniteBuffPercent(int characterKey) {
    int percent = 0;
    // Percents are added, not compounded: 10 and 20 make 30.
    for (const TeamBuff& buff : chosenFloor().buffs) percent += getInfiniteBuff(buff, characterKey);
    return percent;
}

int getInfiniteScore(int characterKey) {
    const int character = userCharacter(characterKey).index;
    int danced = 0;
    for (const int dance : scoringDances(characterKey)) {
        // The fraction is dropped after each dance, not once at the end.
        danced = static_cast<int>(danced + gradedDanceScore(character, dance));
    }
    // Multiplying first keeps the precision: 105 points with 10 percent give 11550 / 100 = 115.
    return (characterData(character).power + danced) * (100 + infiniteBuffPercent(characterKey)) / 100;
}

int infiniteDeckScore() {
    int score = 0;
    for (const int key : deckMembers()) score += getInfiniteScore(key);
    return score;
}

int opponentPoints(const InfiniteOpponent& opponent) {
    int points = characterData(opponent.character).power;
    for (const int dance : opponent.dances) points += danceData(dance).score;
    return points;
}

int floorScore(const XINFINITEDATA& floor) {
    int points = 0;
    for (const InfiniteOpponent& opponent : floor.opponents) points += opponentPoints(opponent);
    return floor.opponentPercent * points / 100;
}
