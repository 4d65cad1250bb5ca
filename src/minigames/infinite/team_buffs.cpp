/*
 * Decides whether a character earns a team buff, and words and draws that buff. Its kind picks a
 * row of kBuffKinds, which joins an icon, a measure, a demand and a text. getInfiniteBuff runs the
 * measure for the character's key, holds the result against the buff's parameter, and yields the
 * whole percent or nothing. The measures read the current deck or the character's scoring dances,
 * so the answer changes with either. They must not call getInfiniteScore, which adds up these very
 * buffs and would recurse without end.
 */
#include "minigames/infinite/team_buffs.h"

#include "minigames/infinite/deck.h"
#include "minigames/infinite/pages.h"
#include "minigames/infinite/score.h"
#include "runtime/draw.h"

namespace {

// An enum without names, so that Stars{3} has a type of its own: has() can tell it from Gender and
// Job, and it can stand as a template argument in the table.
enum class Stars {};

// Grades count from zero and stars from one, so grade 0 is one star and grade 5 is six. Serves
// character and dance rows alike.
template <class Row>
int starsOf(const Row& row) {
    return row.grade + 1;
}

// Several keys can lead to the same row, since the key names an owned character and its index the
// kind.
const XCHARACTERDATA& rowOf(int key) { return characterData(userCharacter(key).index); }

// The type of the trait picks the overload, which lets itself and inDeck serve all three.
bool has(int key, Gender gender) { return rowOf(key).gender == gender; }
bool has(int key, Job job) { return rowOf(key).job == job; }
bool has(int key, Stars stars) { return starsOf(rowOf(key)) == toInt(stars); }

// A measure that yields a bool adds 0 or 1, so the sum is a count; one that yields a number gives
// a total. Without values the sum is 0.
int sumOver(const auto& values, auto measure) {
    int sum = 0;
    for (const int value : values) sum += measure(value);
    return sum;
}

// What the conditions measure, given the key of the character that is being scored.

template <auto Trait>
int itself(int key) {
    // The bool becomes 0 or 1, which is what the demand Any tests.
    return has(key, Trait);
}

// The key is left unnamed because the deck alone decides: the result is the same for each
// character that is scored. The parameter stays so that the signature fits BuffKind::measure.
template <auto Trait>
int inDeck(int) {
    return sumOver(deckMembers(), itself<Trait>);
}

// Counts the scoring dances that have exactly the wanted stars. Under Any one is enough, and
// further ones do not raise the percent.
template <Stars Wanted>
int dancesOf(int key) {
    return sumOver(scoringDances(key), [](int dance) { return starsOf(danceData(dance)) == toInt(Wanted); });
}

// Two members of grades 2 and 4 give 3 + 5 = 8.
int deckStars(int) {
    return sumOver(deckMembers(), [](int member) { return starsOf(rowOf(member)); });
}

// scoringDances has already left out the empty slots, so they add no stars.
int danceStars(int key) {
    return sumOver(scoringDances(key), [](int dance) { return starsOf(danceData(dance)); });
}

// Takes the scores from the dance table, without the grade factor of gradedDanceScore, so the sum
// can be higher than what the dances add to the character's own score.
int danceScores(int key) {
    return sumOver(scoringDances(key), [](int dance) { return danceData(dance).score; });
}

int hasTwin(int key) {
    const int kind = userCharacter(key).index;
    // A character in the deck also counts itself, hence two and not one.
    return sumOver(deckMembers(), [&](int member) { return userCharacter(member).index == kind; }) >= 2;
}

// Of imgInfiniteMissionIcon.
enum Subject { People, Jobs, Grades, Dances, Scores, Combinations };

// How the measure is held against the buff's parameter; Any has none.
enum Demand { Any, Exactly, AtLeast, AtMost };

// The demand and the text must agree: under Any the text takes the percent alone, under the other
// demands the parameter and then the percent.
struct BuffKind {
    Subject icon = People;
    int (*measure)(int characterKey) = nullptr;  // without one the buff is shown, but never met
    Demand demand = Any;
    const char* text = "";
};

using enum Gender;
using enum Job;

// A row's place is its number in the floor table.
// clang-format off
constexpr BuffKind kBuffKinds[] = {
    {People,       itself<Male>,       Any,     "남성 캐릭터 +%d%%"},
    {People,       itself<Female>,     Any,     "여성 캐릭터 +%d%%"},
    {People,       inDeck<Male>,       Exactly, "남성 캐릭터 %d명 참가 +%d%%"},
    {People,       inDeck<Male>,       AtLeast, "남성 캐릭터 %d명 이상 +%d%%"},
    {People,       inDeck<Female>,     Exactly, "여성 캐릭터 %d명 참가 +%d%%"},
    {People,       inDeck<Female>,     AtLeast, "여성 캐릭터 %d명 이상 +%d%%"},
    {Jobs,         itself<Dj>,         Any,     "DJ 캐릭터 +%d%%"},
    {Jobs,         itself<Bartender>,  Any,     "바텐더 캐릭터 +%d%%"},
    {Jobs,         itself<Dancer>,     Any,     "댄서 캐릭터 +%d%%"},
    {Jobs,         itself<Ticketer>,   Any,     "티케터 캐릭터 +%d%%"},
    {Jobs,         inDeck<Dj>,         Exactly, "DJ 캐릭터 %d명 참가 +%d%%"},
    {Jobs,         inDeck<Dj>,         AtLeast, "DJ 캐릭터 %d명 이상 +%d%%"},
    {Jobs,         inDeck<Bartender>,  Exactly, "바텐더 캐릭터 %d명 참가 +%d%%"},
    {Jobs,         inDeck<Bartender>,  AtLeast, "바텐더 캐릭터 %d명 이상 +%d%%"},
    {Jobs,         inDeck<Dancer>,     Exactly, "댄서 캐릭터 %d명 참가 +%d%%"},
    {Jobs,         inDeck<Dancer>,     AtLeast, "댄서 캐릭터 %d명 이상 +%d%%"},
    {Jobs,         inDeck<Ticketer>,   Exactly, "티케터 캐릭터 %d명 참가 +%d%%"},
    {Jobs,         inDeck<Ticketer>,   AtLeast, "티케터 캐릭터 %d명 이상 +%d%%"},
    {Grades,       itself<Stars{1}>,   Any,     "1성 캐릭터 +%d%%"},
    {Grades,       itself<Stars{2}>,   Any,     "2성 캐릭터 +%d%%"},
    {Grades,       itself<Stars{3}>,   Any,     "3성 캐릭터 +%d%%"},
    {Grades,       itself<Stars{4}>,   Any,     "4성 캐릭터 +%d%%"},
    {Grades,       itself<Stars{5}>,   Any,     "5성 캐릭터 +%d%%"},
    {Grades,       itself<Stars{6}>,   Any,     "6성 캐릭터 +%d%%"},
    {Grades,       inDeck<Stars{1}>,   Exactly, "1성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{1}>,   AtLeast, "1성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       inDeck<Stars{2}>,   Exactly, "2성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{2}>,   AtLeast, "2성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       inDeck<Stars{3}>,   Exactly, "3성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{3}>,   AtLeast, "3성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       inDeck<Stars{4}>,   Exactly, "4성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{4}>,   AtLeast, "4성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       inDeck<Stars{5}>,   Exactly, "5성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{5}>,   AtLeast, "5성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       inDeck<Stars{6}>,   Exactly, "6성 캐릭터 %d명 참가 +%d%%"},
    {Grades,       inDeck<Stars{6}>,   AtLeast, "6성 캐릭터 %d명 이상 +%d%%"},
    {Grades,       deckStars,          Exactly, "캐릭터 등급 합 %d +%d%%"},
    {Grades,       deckStars,          AtLeast, "캐릭터 등급 합 %d 이상 +%d%%"},
    {Dances,       dancesOf<Stars{1}>, Any,     "1성 댄스 장착 +%d%%"},
    {Dances,       dancesOf<Stars{2}>, Any,     "2성 댄스 장착 +%d%%"},
    {Dances,       dancesOf<Stars{3}>, Any,     "3성 댄스 장착 +%d%%"},
    {Dances,       dancesOf<Stars{4}>, Any,     "4성 댄스 장착 +%d%%"},
    {Dances,       dancesOf<Stars{5}>, Any,     "5성 댄스 장착 +%d%%"},
    {Dances,       dancesOf<Stars{6}>, Any,     "6성 댄스 장착 +%d%%"},
    {Dances,       danceStars,         Exactly, "장착 댄스 등급의 합 %d +%d%%"},
    {Dances,       danceStars,         AtLeast, "장착 댄스 등급의 합 %d 이상 +%d%%"},
    {Scores,       nullptr,            AtLeast, "전체 총 점수 %d 이상 +%d%%"},
    {Scores,       nullptr,            AtLeast, "캐릭터 댄스점수 %d 이상 +%d%%"},
    {Scores,       danceScores,        AtLeast, "장착 댄스 %d점 이상 +%d%%"},
    {Combinations, nullptr,            Any,     "캐릭터 조합 +%d%%"},
    {Combinations, nullptr,            Any,     "댄스 조합 +%d%%"},
    {Combinations, hasTwin,            Any,     "동일한 캐릭터 참가 +%d%%"},
    {People,       inDeck<Male>,       AtMost,  "남성 캐릭터 %d명 이하 +%d%%"},
    {People,       inDeck<Female>,     AtMost,  "여성 캐릭터 %d명 이하 +%d%%"},
    {Jobs,         inDeck<Dj>,         AtMost,  "DJ 캐릭터 %d명 이하 +%d%%"},
    {Jobs,         inDeck<Bartender>,  AtMost,  "바텐더 캐릭터 %d명 이하 +%d%%"},
    {Jobs,         inDeck<Dancer>,     AtMost,  "댄서 캐릭터 %d명 이하 +%d%%"},
    {Jobs,         inDeck<Ticketer>,   AtMost,  "티케터 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{1}>,   AtMost,  "1성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{2}>,   AtMost,  "2성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{3}>,   AtMost,  "3성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{4}>,   AtMost,  "4성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{5}>,   AtMost,  "5성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       inDeck<Stars{6}>,   AtMost,  "6성 캐릭터 %d명 이하 +%d%%"},
    {Grades,       deckStars,          AtMost,  "캐릭터 등급의 합 %d 이하 +%d%%"},
    {Dances,       danceStars,         AtMost,  "장착 댄스 등급의 합 %d 이하 +%d%%"},
    {People,       nullptr,            Any,     ""},
    {Scores,       danceScores,        AtMost,  "장착 댄스 %d점 이하 +%d%%"},
};
// clang-format on

bool meets(int value, Demand demand, int parameter) {
    switch (demand) {
        // The parameter plays no part here.
        case Any: return value > 0;
        case Exactly: return value == parameter;
        case AtLeast: return value >= parameter;
        // Zero passes too: "at most 2" is met by a deck that has none.
        case AtMost: return value <= parameter;
    }
    // Reached only by a value outside the enum; the buff then counts as not met.
    return false;
}

}  // namespace

int getInfiniteBuff(const TeamBuff& buff, int characterKey) {
    const BuffKind& kind = rowAt(kBuffKinds, buff.kind);
    // The measure is tested first, since a row without one would call a null pointer. With kind 3,
    // parameter 3 and percent 10, a deck of four male characters gives 10 and a deck of two gives
    // 0.
    return kind.measure && meets(kind.measure(characterKey), kind.demand, buff.parameter) ? buff.percent : 0;
}

std::string getInfiniteInfo(const TeamBuff& buff) {
    const BuffKind& kind = rowAt(kBuffKinds, buff.kind);
    // The arguments must fit the %d marks of the text. Kind 2 with parameter 3 and percent 10
    // becomes "남성 캐릭터 3명 참가 +10%".
    return kind.demand == Any ? format(kind.text, buff.percent) : format(kind.text, buff.parameter, buff.percent);
}

void drawInfiniteMissionIcon(int x, int y, const TeamBuff& buff, int percent) {
    // Subject is a plain enum, so it converts to the picture's index; reordering it would change
    // the icons.
    drawScaled(imgInfiniteMissionIcon[rowAt(kBuffKinds, buff.kind).icon], x, y, percent);
}
