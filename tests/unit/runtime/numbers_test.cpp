/*
 * Checks the number helpers and the fame grade lookups at their edges, where an inverted range,
 * coinciding points or an index out of range still gives a fixed result.
 */
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/names.h"

namespace {

TEST(Numbers, RandomRangesIncludeBothEnds) {
    EXPECT_EQ(ranDom(5, 5), 5);
    // An inverted range gives 0, although 0 lies outside 3 to 7.
    EXPECT_EQ(ranDom(7, 3), 0);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ranDom(-1, 1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Numbers, DirectionsStartDownwardsAndTurnThroughTheRight) {
    // The last pair is less than a hundredth of a degree off straight down and still gives 1, so
    // angles are not rounded to the nearest degree.
    const std::pair<PointF, float> cases[] = {{{0, 0}, 0},      {{0, 10}, 0},    {{10, 10}, 45},    {{10, 0}, 90},
                                              {{10, -10}, 135}, {{0, -10}, 180}, {{-10, -10}, 225}, {{-10, 0}, 270},
                                              {{-10, 10}, 315}, {{1, 9999}, 1}};
    for (const auto& [to, degrees] : cases) EXPECT_EQ(getArcTan(0, 0, to.x, to.y), degrees) << to.x << ", " << to.y;

    EXPECT_NEAR(getRadiusPos(5, 5, 10, 90).x, 15, 0.01);
    // 400 is held at 359, not wrapped round to 40.
    EXPECT_EQ(getRadiusPos(0, 0, 10, 400).x, getRadiusPos(0, 0, 10, 359).x);
}

TEST(Numbers, DistancesAreRoughButAlwaysFound) {
    EXPECT_EQ(getRadiusSpeed(3, 3, 3, 3), 0.5F);
    EXPECT_NEAR(getRadiusSpeed(0, 0, 30, 40), 50, 0.01);
    // 1e12 squared is 1e24, too big for a 64-bit integer but within a float.
    EXPECT_FLOAT_EQ(getRadiusSpeed(0, 0, 1e12F, 1e12F), 1.4142135e12F);
}

TEST(Names, EachFameGradeEndsAtItsMaximum) {
    // The last grade is left out because no grade follows it.
    for (int grade = 0; grade < kFameGrades - 1; ++grade) {
        EXPECT_EQ(getFameGrade(getFameGradeMax(grade) - 1), grade);
        EXPECT_EQ(getFameGrade(getFameGradeMax(grade)), grade + 1);
    }
    EXPECT_STREQ(getFameGradeName(getFameGrade(999'999)), "크라운");
    EXPECT_STREQ(getMusicTypeName(-1), "검색실패");
    EXPECT_STREQ(getPartyConceptName(6), "");
}

}  // namespace
