/*
 * Changes global records of three lifetimes, resets some lifetimes and checks that only the
 * records of those return to their starting values. The records are shared by both tests, so each
 * sets what it needs first.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/containers.h"
#include "base/records.h"

namespace base {
namespace {

struct Club {
    int gold = 100;
    const char* name = "";
    std::array<int, 3> tiles{};
};

enum class Mode { Off, On };

Record<Club> club{250, "home"};
Record<List<int, 4>> queue;
Record<int> frames = 7;
Record<Mode> mode;
Loaded<std::array<int, 2>> table{};
Kept<bool> fullScreen;

TEST(Records, AnAccountResetPutsBackWhatTheyWereDefinedWithAndKeepsTheRest) {
    club.gold = 3;
    club.tiles[1] = 9;
    queue.add(5);
    frames += 4;
    ++frames;
    mode = Mode::On;
    table[0] = 11;
    fullScreen = true;

    resetRecords({Lifetime::Account});

    EXPECT_EQ(club.gold, 250);
    EXPECT_STREQ(club.name, "home");
    // Members left out of the definition go back to their defaults.
    EXPECT_EQ(club.tiles[1], 0);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(mode, Mode::Off);
    EXPECT_EQ(table[0], 11);
    EXPECT_TRUE(fullScreen);

    resetRecords({Lifetime::Content, Lifetime::Device});
    EXPECT_EQ(table[0], 0);
    EXPECT_FALSE(fullScreen);
}

TEST(Records, AResetRecordStaysWhereItWas) {
    const int* gold = &club.gold;
    club.gold = 1;
    resetRecords({Lifetime::Account});
    // The reset writes into the existing object, so pointers to it stay valid.
    EXPECT_EQ(gold, &club.gold);
    EXPECT_EQ(*gold, 250);
    // The four are club, queue, frames and mode.
    EXPECT_GE(recordCount(Lifetime::Account), 4);
}

}  // namespace
}  // namespace base
