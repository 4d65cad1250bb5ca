/*
 * Checks the painting order of floor entries by building small scenes and comparing the result
 * with a string whose first letter is painted first and so lies furthest back. The order() helper
 * is the path from entries to string: it fills a bucket, sorts it, and lets the drawing walk
 * append each entry's letter. The fixture's builders turn a letter, a tile and a rotation or
 * offset into an entry, and its constructor sets the item sizes that the expected strings depend
 * on.
 */
#include "club/floor/depth_sort.h"
#include "unit/club/small_club.h"

namespace {

// In these tests an entry's stage number is its name: a capital letter for an object, a small one for a character.
std::string drawn;

class DepthOrder : public SmallClub {
protected:
    static constexpr int kChair = interiorCode(InteriorKind::Chair, 1);
    static constexpr int kSofa = interiorCode(InteriorKind::Chair, 2);
    static constexpr int kStage = interiorCode(InteriorKind::Stage, 1);

    DepthOrder() {
        define(kChair, {1, 1});
        define(kSofa, {1, 2});
        define(kStage, {3, 3});
    }

    static DepthEntry object(char name, int code, Tile tile, int rotation = 0) {
        // The rotation has no field of its own: it reaches the sort only inside the code.
        return {.kind = DepthEntry::Kind::Object, .tile = tile, .code = setInteriorPos(code, rotation), .stage = name};
    }

    static DepthEntry character(char name, Tile tile, Point offset = {}) {
        return {.tile = tile, .offset = offset, .stage = name};
    }

    static std::string order(std::initializer_list<DepthEntry> entries) {
        // The bucket and the string outlive the call, so both are emptied first; otherwise the
        // entries of the previous scene would be drawn again.
        static DepthBucket bucket;
        bucket.clear();
        drawn.clear();
        for (const DepthEntry& entry : entries) bucket.add(entry);
        sortByDepth(bucket);
        drawInDepthOrder(bucket, [](const DepthEntry& entry) { drawn += static_cast<char>(entry.stage); });
        return drawn;
    }
};

TEST_F(DepthOrder, AWalkerPassesBehindAndInFrontOfABar) {
    for (const int rotation : {0, 1}) {
        const Footprint size = interiorFootprint(setInteriorPos(kBar, rotation));
        const auto walkerAt = [&](int dx, int dy) {
            return order({character('w', {4 + dx, 4 + dy}), object('B', kBar, {4, 4}, rotation)});
        };
        // The sides at -1 lie behind the bar and those at its width and height in front. For a
        // width of 2, the walker stands at x 3 and then at x 6.
        for (int dy = 0; dy < size.h; ++dy) {
            EXPECT_EQ(walkerAt(-1, dy), "wB");
            EXPECT_EQ(walkerAt(size.w, dy), "Bw");
        }
        for (int dx = 0; dx < size.w; ++dx) {
            EXPECT_EQ(walkerAt(dx, -1), "wB");
            EXPECT_EQ(walkerAt(dx, size.h), "Bw");
        }
    }
}

TEST_F(DepthOrder, OnOneTileTheLowerWalkerIsInFront) {
    // Walkers a and b share the vertical offset 3, and the smaller x, -6, is expected first; c, at
    // 8, stands lowest and comes last.
    EXPECT_EQ(order({character('c', {2, 2}, {-9, 8}), character('b', {2, 2}, {6, 3}), character('a', {2, 2}, {-6, 3})}),
              "abc");
}

TEST_F(DepthOrder, ASeatCoversItsGuestOnlyWhenItIsTurnedAway) {
    for (int rotation = 0; rotation < kRotationCount; ++rotation) {
        EXPECT_EQ(order({character('g', {2, 2}), object('C', kChair, {2, 2}, rotation)}), rotation < 2 ? "Cg" : "gC");
    }
    EXPECT_EQ(order({character('b', {3, 2}), character('a', {2, 2}), object('S', kSofa, {2, 2}, 3)}), "abS");
    EXPECT_EQ(order({character('b', {3, 2}), character('a', {2, 2}), object('S', kSofa, {2, 2}, 1)}), "Sab");
}

TEST_F(DepthOrder, DancersAreOnTheirStageAndItHidesWhoIsBehind) {
    // The 3 by 3 stage covers tiles 2 to 4 both ways, so d and e are on its first and last tile,
    // while g at x 1 is just behind it.
    EXPECT_EQ(
        order({character('e', {4, 4}), character('d', {2, 2}), character('g', {1, 4}), object('S', kStage, {2, 2})}),
        "gSde");
}

TEST_F(DepthOrder, OverlappingItemsAreEachDrawnOnce) {
    // The longer sofa lasts for this test only, since the fixture's constructor defines the size
    // again for the next one.
    define(kSofa, {1, 3});
    EXPECT_EQ(order({object('S', kSofa, {2, 2}, 3), object('T', kTable, {3, 2}), character('g', {4, 2})}), "TgS");
}

}  // namespace
