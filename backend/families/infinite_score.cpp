/*
 * Scores a deck and the opponents that it has to beat, from the catalogue alone, without the
 * database or any state. Each member gives its power and its danced points, changed by the floor's
 * buffs whose conditions hold; the opponents give power and full dance scores under one percentage
 * for the floor. To test the buffs, the member and the deck are first counted into facts, and the
 * facts are then turned into a list of answers. A buff's kind is an index into that list, so the
 * order in which the answers are added must match the catalogue's numbers.
 */
#include "backend/families/infinite_score.h"

#include "base/containers.h"

namespace backend {
namespace {

constexpr int kGrades = 6;

// How much of a dance's score counts, in percent: by the character's grade, then the dance's.
constexpr int kGradePercents[kGrades][kGrades] = {
    {100, 80, 80, 80, 75, 75},    {100, 100, 90, 85, 85, 80},    {100, 100, 100, 90, 85, 80},
    {100, 100, 100, 100, 95, 95}, {100, 100, 100, 100, 100, 95}, {100, 100, 100, 100, 100, 100},
};

// Counts over some characters, in the order in which the buff kinds go through them.
struct Census {
    std::array<int, 2> sexes{};  // male first
    std::array<int, 4> jobs{};
    std::array<int, kGrades> grades{};
    int stars = 0;

    void add(const Character& character) {
        // The comparison is the index: 1 for a female, 0 otherwise.
        ++sexes[character.sex == Sex::Female];
        // `at` throws on a job or grade that the arrays have no room for, instead of writing past
        // them.
        ++jobs.at(base::toInt(character.job));
        ++grades.at(character.grade);
        // Grades count from 0 and stars from 1.
        stars += character.grade + 1;
    }
};

// What the buffs ask about one member.
struct Facts {
    // Holds the one member, so its counts are 0 or 1 and answer whether the member is of a sex,
    // job or grade.
    Census self;
    Census deck;
    std::array<int, kGrades> danceGrades{};
    int danceStars = 0;
    int danceScores = 0;
    // Includes the member itself, so a second one of the same character makes it 2.
    int ofItsKind = 0;
};

Facts factsOf(const Catalogue& tables, const DeckMember& member, const std::vector<DeckMember>& deck) {
    Facts facts;
    facts.self.add(tables.characters[member.character]);
    for (const DeckMember& other : deck) {
        facts.deck.add(tables.characters[other.character]);
        facts.ofItsKind += other.character == member.character;
    }
    for (const int id : member.dances) {
        const Dance& dance = tables.dances[id];
        ++facts.danceGrades.at(dance.grade);
        facts.danceStars += dance.grade + 1;
        facts.danceScores += dance.score;
    }
    return facts;
}

// Whether each kind of buff is met with this parameter, by the kind's number.
std::vector<bool> conditionsMet(const Facts& facts, int parameter) {
    // An answer's position is its kind, so inserting, dropping or moving one renumbers those after
    // it. Kinds 0 and 1 ask for the member's sex, and 2 to 5 for the deck's; kind 5 with parameter
    // 3 is met by three or more females.
    std::vector<bool> met;
    const auto any = [&](const auto& counts) {
        for (const int count : counts) met.push_back(count > 0);
    };
    const auto exactlyThenAtLeast = [&](const auto& counts) {
        for (const int count : counts) met.insert(met.end(), {count == parameter, count >= parameter});
    };
    const auto atMost = [&](const auto& counts) {
        for (const int count : counts) met.push_back(count <= parameter);
    };
    // Keeps the place of a kind that is never met, so that the later kinds keep their numbers.
    constexpr bool kNever = false;

    any(facts.self.sexes);
    exactlyThenAtLeast(facts.deck.sexes);
    any(facts.self.jobs);
    exactlyThenAtLeast(facts.deck.jobs);
    any(facts.self.grades);
    exactlyThenAtLeast(facts.deck.grades);
    exactlyThenAtLeast(std::array{facts.deck.stars});
    any(facts.danceGrades);
    exactlyThenAtLeast(std::array{facts.danceStars});
    met.insert(met.end(), {kNever, kNever, facts.danceScores >= parameter, kNever, kNever, facts.ofItsKind >= 2});
    // The kinds from here on start at 52.
    atMost(facts.deck.sexes);
    atMost(facts.deck.jobs);
    atMost(facts.deck.grades);
    atMost(std::array{facts.deck.stars, facts.danceStars});
    met.insert(met.end(), {kNever, facts.danceScores <= parameter});
    return met;
}

int buffPercent(const Floor& floor, const Facts& facts) {
    int percent = 0;
    for (const Floor::Buff& buff : floor.buffs) {
        const std::vector<bool> met = conditionsMet(facts, buff.parameter);
        // A kind beyond the list adds nothing. Percentages of several buffs are summed, not
        // multiplied.
        if (base::inRange(buff.kind, met) && met[buff.kind]) percent += buff.percent;
    }
    return percent;
}

// In single precision and cut after every dance, so that it is the very number that the player sees.
int dancedPoints(const Catalogue& tables, const DeckMember& member) {
    const int grade = tables.characters[member.character].grade;
    int points = 0;
    for (const int id : member.dances) {
        const Dance& dance = tables.dances[id];
        const float counted = dance.score * (kGradePercents[grade][dance.grade] / 100.0f);
        // Three dances of score 333 at 80 percent give 266, 532 and 798; cut once at the end, they
        // would give 799.
        points = static_cast<int>(points + counted);
    }
    return points;
}

}  // namespace

int deckScore(const Catalogue& tables, const Floor& floor, const std::vector<DeckMember>& deck) {
    int score = 0;
    for (const DeckMember& member : deck) {
        const int percent = 100 + buffPercent(floor, factsOf(tables, member, deck));
        // Cut for each member: 751 points at 115 percent count as 863.
        score += (tables.characters[member.character].power + dancedPoints(tables, member)) * percent / 100;
    }
    return score;
}

int floorScore(const Catalogue& tables, const Floor& floor) {
    int points = 0;
    for (const Floor::Opponent& opponent : floor.opponents) {
        points += tables.characters[opponent.character].power;
        for (const int dance : opponent.dances) points += tables.dances[dance].score;
    }
    // Multiplied before the division, so the sum is cut just once.
    return floor.opponentPercent * points / 100;
}

}  // namespace backend
