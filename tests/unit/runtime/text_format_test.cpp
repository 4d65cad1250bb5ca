/*
 * Checks how numbers, durations and Korean text are formatted, counted, cropped and wrapped. The
 * functions take their input as arguments and are judged by what they return, so the tests share
 * no state. Several inputs sit at a limit or end inside a character.
 */
#include "runtime/text_format.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

std::vector<std::string> wrapped(std::string_view text, int width) {
    std::vector<std::string> lines;
    for (const auto& line : wrapText(text, width)) lines.push_back(line.str());
    return lines;
}

TEST(TextFormat, NumbersGetAtMostTwoSeparators) {
    // The leading group takes whatever is left after two separators, hence 2000,000,001. A
    // negative number gets none.
    const std::pair<int, const char*> cases[] = {{999, "999"},         {1000, "1,000"},
                                                 {999'999, "999,999"}, {1'002'003, "1,002,003"},
                                                 {-5000, "-5000"},     {2'000'000'001, "2000,000,001"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(setCommaNum(value), text);
    EXPECT_EQ(getNumLen(0), 0);
    EXPECT_EQ(getNumLen(-7), 0);
    EXPECT_EQ(getNumLen(100), 3);
}

TEST(TextFormat, Durations) {
    // The exact form leaves out units that are zero. The rough form shows at least one minute,
    // drops the seconds once there are minutes, and turns 25 hours into one day, while the clock
    // keeps counting hours.
    const struct {
        int seconds;
        const char *clock, *exact, *rough;
    } cases[] = {
        {0, "00:00:00", "0초", "1분"},
        {30, "00:00:30", "30초", "1분"},
        {121, "00:02:01", "2분1초", "2분"},
        {3600, "01:00:00", "1시간", "1시간"},
        {3605, "01:00:05", "1시간5초", "1시간5초"},
        {3725, "01:02:05", "1시간2분5초", "1시간2분"},
        {90'000, "25:00:00", "25시간", "1일"},
    };
    for (const auto& time : cases) {
        EXPECT_EQ(setTimeNum(time.seconds), time.clock);
        EXPECT_EQ(setTimeNum2(time.seconds), time.exact);
        EXPECT_EQ(setTimeNumMin(time.seconds), time.rough);
    }
}

TEST(TextFormat, CountsKindsOfCharacters) {
    constexpr std::string_view kText = "ㄱ가ㅏㅣㄳa9 _";
    // Korean characters count as thousands and the others as ones: five and four make 5004.
    EXPECT_EQ(getStringByte(kText), 5004);
    EXPECT_EQ(getCharSpecialCnt(kText), 2);
    EXPECT_EQ(getCharChoSungCnt(kText), 1);
    EXPECT_EQ(getCharJungSungCnt(kText), 2);
}

TEST(TextFormat, StopsAtTheEndOfABrokenCharacter) {
    // The view ends after the first byte of ㄱ, but the other bytes still follow in memory. Reading
    // past the end would complete the character and make the count of initial consonants 1.
    const std::string_view broken = std::string_view("aㄱbcd").substr(0, 2);
    EXPECT_EQ(getStringByte(broken), 1001);
    EXPECT_EQ(getCharChoSungCnt(broken), 0);
    EXPECT_EQ(setStringCrop(broken), broken);
    EXPECT_THAT(wrapped(broken, 99), ElementsAre(broken));
    EXPECT_THAT(wrapped("a\\", 99), ElementsAre("a"));
}

TEST(TextFormat, CropsAfterTheCharacterThatOverflows) {
    EXPECT_EQ(setStringCrop(repeated("가", 14)), repeated("가", 14));
    // Fourteen syllables fit, so the fifteenth is the one that overflows, and it is kept before
    // the dots.
    EXPECT_EQ(setStringCrop(repeated("가", 20)), repeated("가", 15) + "...");
    EXPECT_EQ(setStringCrop(repeated("a", 20)), repeated("a", 18) + "...");
}

TEST(TextFormat, WrapsAtBreaksAndWidthWithinItsCapacity) {
    // The second break is spelled with literal backslashes, and the pair counts as a single break.
    EXPECT_THAT(wrapped("하나\n둘\\r\\n셋", 999), ElementsAre("하나", "둘", "셋"));
    EXPECT_THAT(wrapped("가나다라마abcdefg", 4), ElementsAre("가나다라마", "abcdef", "g"));
    EXPECT_EQ(wrapped(repeated("a\n", 30), 999).size(), 10U);
    // A line holds 42 syllables, which are 126 bytes in UTF-8; the rest is dropped instead of
    // starting another line.
    EXPECT_THAT(wrapped(repeated("가", 100), 999), ElementsAre(repeated("가", 42)));
}

}  // namespace
