/*
 * Works out a player's age and the style word that stands before a nickname.
 */
#include "server/player.h"

#include <algorithm>

#include "runtime/game.h"

namespace {

// The year after the newest in the birth-year list; ages never count from before it.
constexpr int kFirstAgeYear = 2016;

struct StyleWord {
    std::string_view female;
    // A style with one word uses it for both sexes; a second word replaces it for men.
    std::string_view male = female;
};

constexpr std::array<StyleWord, kStyleCount> kStyleWords{{
    {"평범한"},
    {"귀여운"},
    {"섹시한"},
    {"애교많은"},
    {"모범생"},
    {"조용한"},
    {"시크한"},
    {"지적인"},
    {"자상한"},
    {"유머러스한"},
    {"예쁜", "핸섬한"},
    {"쿨한"},
    {"매력있는"},
    {"매너있는"},
    {"글래머", "근육질"},
    {"보이시한", "터프한"},
    {"날씬한", "슬림한"},
    {"누나같은", "동생같은"},
    {"엄마같은", "아빠같은"},
    {"여우", "늑대"},
}};

}  // namespace

// With the calendar at 2000, someone born in 1990 counts as 26, not 10.
int getAge(int birthYear) { return std::max(xCalendar.year, kFirstAgeYear) - birthYear; }

std::string_view getStyle(Sex sex, int style) {
    // A style outside the list gives null and ends at the fallback text.
    const StyleWord* word = elementAt(kStyleWords, style);
    if (word && sex == Sex::Female) return word->female;
    if (word && sex == Sex::Male) return word->male;
    return "검색실패";
}
