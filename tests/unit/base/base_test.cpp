/*
 * Pins down the edge cases of the small building blocks that other code relies on: cutting and
 * decoding text, bounded lists, sorting, binary reading, path checks and random numbers. Each test
 * feeds one helper input at or beyond its limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "base/big_endian.h"
#include "base/containers.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace base {
namespace {

TEST(Text, IsCutOnACharacterBoundary) {
    // One byte is kept for the terminator and each of these letters takes three. Seven bytes hold
    // two letters, and nine hold all three.
    EXPECT_EQ(Text<8>("가나다").view(), "가나");
    EXPECT_EQ(Text<10>("가나다").view(), "가나다");
    EXPECT_EQ(Text<4>("abcdef").view(), "abc");
}

TEST(Text, NumbersReadLikeAtoiWithoutOverflowing) {
    EXPECT_EQ(toInt(" -12x"), -12);
    EXPECT_EQ(toInt(""), 0);
    EXPECT_EQ(toInt("99999999999999999999999"), INT_MAX);
}

TEST(Utf8, ADamagedCharacterDoesNotSwallowTheNext) {
    std::string_view text = "\xEA\xB0z가";
    // The two damaged bytes yield one replacement character, and the z after them survives.
    EXPECT_EQ(utf8Next(text), U'\uFFFD');
    EXPECT_EQ(utf8Next(text), U'z');
    EXPECT_EQ(utf8Next(text), U'가');
    EXPECT_TRUE(text.empty());
}

TEST(List, KeepsItsOrderAndRefusesWhatDoesNotFit) {
    List<int, 3> list;
    list.add(1);
    list.add(3);
    list.insert(1, 2);
    EXPECT_EQ(list.add(4), nullptr);
    list.remove(0);
    EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector{2, 3}));
}

TEST(ExchangeSort, LeavesEqualElementsInTheOrderOfItsSwaps) {
    std::array<std::pair<int, char>, 3> rows{{{1, 'a'}, {1, 'b'}, {2, 'c'}}};
    exchangeSort(rows, [](const auto& a, const auto& b) { return a.first > b.first; });
    // Swapping 'c' with 'a' carries 'a' behind 'b'; a stable sort would give "cab".
    EXPECT_EQ((std::string{rows[0].second, rows[1].second, rows[2].second}), "cba");
}

TEST(BigEndianReader, ReadsSignedNumbersAndStopsAtTheEnd) {
    std::string bytes;
    appendBigEndian(bytes, -70000);
    appendBigEndian(bytes, -2, 2);
    bytes += 'x';

    BigEndianReader reader(bytes);
    EXPECT_EQ(reader.int32(), -70000);
    EXPECT_EQ(reader.int16(), -2);
    EXPECT_TRUE(reader.ok());
    // Only one byte is left where four are needed, so the reader returns 0 and reports the failure
    // through ok().
    EXPECT_EQ(reader.int32(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(Files, NamesThatLeaveTheirFolderAreUnsafe) {
    for (const char* name : {"a.chs", "sub/a..b.chs"}) EXPECT_TRUE(isSafeRelativePath(name)) << name;
    for (const char* name : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\b"}) {
        EXPECT_FALSE(isSafeRelativePath(name)) << name;
    }
    EXPECT_FALSE(isSafeRelativePath(std::string(256, 'a')));
}

// Seeded worlds and drawn content must come out the same on every machine.
TEST(SplitMix64, GivesTheReferenceSequence) {
    SplitMix64 bits(0);
    EXPECT_EQ(bits.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(bits.next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(bits.next(), 0x06C45D188009454Fu);
}

}  // namespace
}  // namespace base
