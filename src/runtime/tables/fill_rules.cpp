/*
 * Fills the records that hold the game's rules: tuning values, resource names, levels,
 * relationships, parties and the infinite stage. Some rows carry a key that is turned into an
 * index, while levels, relationships and floors are numbered by the position of their row, so the
 * order of those tables matters. Helpers build a party or a floor from one row, and the fillers
 * store the result.
 */
#include "runtime/tables/fillers.h"
#include "runtime/tables/infinite.h"
#include "runtime/tables/levels.h"
#include "runtime/tables/loader.h"
#include "runtime/tables/party.h"
#include "runtime/tables/tuning.h"

namespace {

// The keys 30 to 36 have no slots, and the later ones move up.
int tuningSlot(int key) {
    // Key 29 stays 29, 37 becomes 30 and 40 becomes 33. A key in the gap gives kNone, for which
    // fillTuning finds no slot.
    constexpr int kGapStart = 30;
    constexpr int kGapSize = 7;
    if (key < kGapStart) return key;
    return key < kGapStart + kGapSize ? kNone : key - kGapSize;
}

// The columns do not follow the order of the fields: the hearts for a pang are in column 16, and
// the host's points (19) come before the base points (20).
XPARTYDATA partyOf(const TableRow& row) {
    return {.targetScore = row.number(1),
            .seconds = row.number(2),
            .requiredConceptScore = row.number(3),
            .openHearts = row.number(4),
            .joinHearts = row.number(5),
            .pangHearts = row.number(16),
            .clearReward = rewardAt(row, 17),
            .successBox = row.number(6),
            .failureBox = row.number(7),
            .hostBox = row.number(8),
            .scorePlaceBoxes = numbersAt<3>(row, 9),
            .popularityPlaceBoxes = numbersAt<3>(row, 12),
            .luckyBox = row.number(15),
            .basePoints = row.number(20),
            .hostPoints = row.number(19),
            .scorePlacePoints = numbersAt<3>(row, 21),
            .pointsPerPang = row.number(24)};
}

// A character, then two cells that pack three dances each, in three digits apiece.
InfiniteOpponent opponentAt(const TableRow& row, int column) {
    constexpr int kNoDance = 999;
    InfiniteOpponent opponent{.character = row.number(column)};
    // 12999045 splits into 12, 999 and 45, which adds the dances 12 and 45. Two cells of three
    // fill at most the six slots.
    for (const int packed : numbersAt<2>(row, column + 1)) {
        for (const int dance : {packed / 1'000'000, packed / 1000 % 1000, packed % 1000}) {
            if (dance != kNoDance && dance != kNone) opponent.dances.add(dance);
        }
    }
    return opponent;
}

// The row is laid out in fixed blocks: six buffs of three columns in 4 to 21, the percentage in
// 22, the reward in 23 and 24, then nine opponents of three columns in 25 to 51. Changing a list's
// capacity therefore changes which columns are read.
XINFINITEDATA floorOf(const TableRow& row) {
    XINFINITEDATA floor{.hearts = row.number(1),
                        .mark = FloorMark{row.number(2)},
                        .deckSize = std::clamp(row.number(3), 0, kMaxDeckSize),
                        .opponentPercent = row.number(22),
                        .reward = rewardAt(row, 23)};
    for (int i = 0; i < floor.buffs.capacity(); ++i) {
        const auto [kind, parameter, percent] = numbersAt<3>(row, 4 + 3 * i);
        // Unused blocks are left out and later buffs move up, so a buff's place in the list need
        // not match its block.
        if (kind != kNone) floor.buffs.add({kind, parameter, percent});
    }
    for (int i = 0; i < floor.opponents.capacity(); ++i) {
        const InfiniteOpponent opponent = opponentAt(row, 25 + 3 * i);
        if (opponent.character != kNone) floor.opponents.add(opponent);
    }
    return floor;
}

}  // namespace

void fillTuning(const TableText& table) {
    for (const TableRow& row : table) {
        // A key without a row keeps its present value, and of two rows with one key the later
        // wins.
        if (int* value = elementAt(xChs, tuningSlot(row.number(1)))) *value = row.number(2);
    }
}

void fillResources(const TableText& table) {
    // The number of names is taken as the newest resource version, so leftovers from an earlier
    // load would raise it.
    xResourceData.clear();
    for (const TableRow& row : table) xResourceData.add(row.text(1));
}

void fillLevels(const TableText& table) {
    // The first row is level 1, whatever its cells say, and index 0 is left alone. Rows beyond the
    // array are ignored.
    for (int level = 1; level <= table.size() && inRange(level, xLvData); ++level) {
        const TableRow& row = table[level - 1];
        xLvData[level] = {.expThreshold = row.number(2),
                          .rewards = {rewardAt(row, 3), rewardAt(row, 5), rewardAt(row, 7)},
                          .musicBoxLimit = row.number(9),
                          .barLimit = row.number(10),
                          .stageLimit = row.number(11)};
    }
}

void fillRelationships(const TableText& table) {
    xRelationShipData.clear();
    for (const TableRow& row : table) xRelationShipData.add({row.text(1), row.number(2)});
}

void fillParties(const TableText& table) {
    for (const TableRow& row : table) {
        // The id is concept x 100 + level: 305 is level 5 of concept 3.
        auto* levels = elementAt(xPartyData, row.number(0) / 100);
        XPARTYDATA* party = levels ? elementAt(*levels, row.number(0) % 100) : nullptr;
        if (party) *party = partyOf(row);
    }
}

void fillPartyRanks(const TableText& table) {
    for (const TableRow& row : table) {
        XPARTYRANKGRADE* grade = elementAt(xPartyRankGrade, row.number(0));
        if (!grade) continue;
        *grade = {.name = row.text(1), .byPercentile = row.number(2) != 0, .limit = row.number(3)};
        // The assignment above has emptied the rewards, so a repeated load cannot pile them up.
        // Kinds of None are left out, and the list may end up with fewer than two.
        for (const Reward& reward : {rewardAt(row, 4), rewardAt(row, 6)}) {
            if (reward.kind != RewardKind::None) grade->rewards.add(reward);
        }
    }
}

void fillInfiniteStage(const TableText& table) {
    xInfiniteData.clear();
    for (const TableRow& row : table) xInfiniteData.add(floorOf(row));
}
