#pragma once

// One filler for each type of text table. The column numbers in them are those of content/tables/columns.txt.

#include "base/table_text.h"
#include "runtime/tables/kinds.h"

using base::TableRow;
using base::TableText;

// A kind and, in the next column, a value.
inline Reward rewardAt(const TableRow& row, int column) {
    return {RewardKind{row.number(column)}, row.number(column + 1)};
}

// Successive columns.
template <std::size_t Count>
std::array<int, Count> numbersAt(const TableRow& row, int column) {
    std::array<int, Count> numbers{};
    for (int& number : numbers) number = row.number(column++);
    return numbers;
}

// For a number that will index something: held within 0..count - 1.
template <class Index = int>
Index indexAt(const TableRow& row, int column, int count) {
    return Index{std::clamp(row.number(column), 0, count - 1)};
}

// As the table has it; what a price in a currency other than gold or pop costs is for the buyer to say.
inline Currency currencyAt(const TableRow& row, int column) { return Currency{row.number(column)}; }

// fill_catalogue.cpp
void fillInterior(const TableText& table);
void fillSales(const TableText& table);
void fillSongs(const TableText& table);

// fill_characters.cpp
void fillCharacters(const TableText& table);
void fillDances(const TableText& table);
void fillExpressions(const TableText& table);
void fillAiWeights(const TableText& table);
void fillAiActions(const TableText& table);
void fillAiResponses(const TableText& table);

// fill_quests.cpp
void fillQuests(const TableText& table);
void fillEventQuests(const TableText& table);
void fillMissions(const TableText& table);
void fillDateQuests(const TableText& table);
void fillDialog(const TableText& table);

// fill_rewards.cpp
void fillGifts(const TableText& table);
void fillGacha(const TableText& table);
void fillPackages(const TableText& table);
void fillAttendance(const TableText& table);
void fillEventState(const TableText& table);
void fillEventAttendance(const TableText& table);
void fillEventLevelRewards(const TableText& table);
void fillHotDeals(const TableText& table);
void fillEventPopups(const TableText& table);

// fill_rules.cpp
void fillTuning(const TableText& table);
void fillResources(const TableText& table);
void fillLevels(const TableText& table);
void fillRelationships(const TableText& table);
void fillParties(const TableText& table);
void fillPartyRanks(const TableText& table);
void fillInfiniteStage(const TableText& table);
