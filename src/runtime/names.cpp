/*
 * Turns type, concept and grade numbers into display names and fame limits through fixed tables,
 * with one bounds-checked lookup that answers a number outside its table with a fallback.
 */
#include "runtime/names.h"

#include "runtime/common.h"

namespace {

constexpr const char* kUnknownName = "검색실패";

constexpr std::array kMusicTypes{"일렉", "힙합", "그루브", "락", "재즈", "클래식", "일렉댄스", "펑크"};
constexpr std::array<const char*, kPartyConcepts> kConcepts{"자유", "홈파티", "교복", "할로윈", "비치", "달콤"};
constexpr std::array<const char*, kFameGrades> kFameNames{"브론즈",   "실버",     "골드",       "루비",
                                                          "에메랄드", "사파이어", "다이아몬드", "크라운"};
// Entry i is the fame that ends grade i. The last entry is never compared with a fame, because
// getFameGrade stops at the highest grade.
constexpr std::array<int, kFameGrades> kFameLimits{100, 200, 500, 1000, 2000, 5000, 10000, 1};

template <class Table>
auto entryOr(const Table& table, int index, typename Table::value_type otherwise) {
    return inRange(index, table) ? table[index] : otherwise;
}

}  // namespace

const char* getMusicTypeName(int type) { return entryOr(kMusicTypes, type, kUnknownName); }
const char* getPartyConceptName(int partyConcept) { return entryOr(kConcepts, partyConcept, ""); }
const char* getFameGradeName(int grade) { return entryOr(kFameNames, grade, kUnknownName); }
// A grade outside the table comes back unchanged: 9 gives 9.
int getFameGradeMax(int grade) { return entryOr(kFameLimits, grade, grade); }

// Fame 499 passes 100 and 200 and gives grade 2; 500 passes a third limit and gives 3. Anything
// below 100, negative values included, is grade 0.
int getFameGrade(int fame) {
    int grade = 0;
    while (grade < kFameGrades - 1 && fame >= kFameLimits[grade]) ++grade;
    return grade;
}
