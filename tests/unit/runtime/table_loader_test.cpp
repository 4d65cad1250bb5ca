/*
 * Feeds tables, well formed and damaged, to the loaders and reads the result back from global
 * records and their accessors. Rows are mainly built as maps from column to number, which load()
 * writes out as table text; the byte-level cases assemble their own strings. Where counting()
 * fills a row, an expected value such as 14 also tells which column it was read from. The records
 * outlive a test, so a check for an empty list or blank row depends on what was loaded before it.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <map>
#include <random>

#include "base/table_text.h"
#include "runtime/tables.h"
#include "support/real_tables.h"

namespace {

using testing::ElementsAre;

// Numbers by column.
using Cells = std::map<int, int>;

// Lines are widened to kMaxColumns first because line[column] does not check its index, so a
// column must lie between 0 and kMaxColumns - 1. Cells the row leaves out stay empty strings.
void load(TableType type, const std::vector<Cells>& rows) {
    std::vector<std::vector<std::string>> lines;
    for (const Cells& row : rows) {
        std::vector<std::string>& line = lines.emplace_back(base::TableText::kMaxColumns);
        for (const auto& [column, number] : row) line[column] = std::to_string(number);
    }
    loadExcelParserByte(type, base::writeTableText({}, lines));
}

// A row in which every other cell holds its column's number.
Cells counting(Cells row) {
    // emplace leaves an existing key alone, so the cells given by the caller win over the column
    // numbers.
    for (int column = 0; column < base::TableText::kMaxColumns; ++column) row.emplace(column, column);
    return row;
}

template <class T, int Capacity>
std::vector<T> all(const List<T, Capacity>& list) {
    return {list.begin(), list.end()};
}

TEST(TableLoader, TuningKeysSkipTheGap) {
    std::vector<Cells> rows;
    // Keys from 37 up move down by seven to close the gap: 37 lands in slot 30 and 172 in slot
    // 165. The keys -1, 30, 36 and 173 are dropped, which the count of zeros confirms by allowing
    // just three filled slots.
    for (const int key : {-1, 29, 37, 172, 30, 36, 173}) rows.push_back({{1, key}, {2, key + 1000}});
    load(TableType::Tuning, rows);
    EXPECT_EQ(xChs[29], 1029);
    EXPECT_EQ(xChs[30], 1037);
    EXPECT_EQ(xChs[165], 1172);
    EXPECT_EQ(std::ranges::count(xChs, 0), countOf(xChs) - 3);
}

TEST(TableLoader, EveryDroppedByteIsLogged) {
    // The cell of 514 bytes loses the bytes at positions 512 and 513, one log line for each. The
    // last of the 61 cells has index 60 and gives the third line.
    const std::string bytes = "1/61/*\n*\n" + std::string(514, '1') + "/2/*\n";
    std::string row;
    for (int column = 0; column < 61; ++column) row += "3/";
    testing::internal::CaptureStdout();
    loadExcelParserByte(TableType::AiWeights, bytes + row);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "오버플러러러러럴러러러러러!!!(512)\n오버플러러러러럴러러러러러!!!(513)\n"
              "size2오버플러러러러럴러러러러러!!!(60)\n");
}

TEST(TableLoader, UnknownFilesFillNothing) {
    EXPECT_EQ(getExcelTypeNum(""), TableType::Unknown);
    loadTableFile("music_data.dat", "1/1/*\n*\n1/*\n");
    EXPECT_TRUE(xSoundData.empty());
}

TEST(TableLoader, SalesRowsGoByKindAndKeepWhatThePlatformSent) {
    // These values stand for what the platform delivered before the table. Loading may fill in the
    // price but must keep the count, product id and amount.
    xPopData.count = 12;
    xPopData.rows[1].productId = "tier";
    xPopData.rows[1].amount = 55;
    std::vector<Cells> rows = {counting({{0, 20'005}, {19, 0}}), counting({{0, 20'006}})};
    // An id holds a kind and an index, as 20'005 is drink 5. Ids such as -3 and 150'000 are mixed
    // in to show that they disturb none of the records checked below.
    for (const int id : {30'001, 150'000, -3, 20'128, 60'016, 70'001, 130'007, 50'001, 50'013, 50'016}) {
        rows.push_back(counting({{0, id}}));
    }
    load(TableType::Sales, rows);
    // The second load would double the common drinks and the packages if the lists were not
    // rebuilt or guarded against repeats.
    load(TableType::Sales, rows);

    const XBARDATA& drink = drinkData(5);
    EXPECT_THAT((std::array{drink.seconds, drink.servings, drink.price, drink.exp, drink.goldPerServing}),
                ElementsAre(11, 12, 14, 15, 16));
    // Drink 5 has 0 in column 19 and is listed as common; drink 6 keeps 19 there and is not.
    EXPECT_THAT(all(xCommonDrinks), ElementsAre(5));
    EXPECT_EQ(xGoldData.count, 0);
    EXPECT_EQ(xPopData.count, 12);
    EXPECT_EQ(popPackData(1).productId.view(), "tier");
    EXPECT_EQ(popPackData(1).amount, 55);
    EXPECT_EQ(popPackData(1).price, 8);
    EXPECT_EQ(xPackageData.size(), 1);
    EXPECT_EQ(packageData(0).eventNumber, 7);
    // The column that holds the size depends on the extension: index 1 reads column 9, index 13
    // column 15 and index 16 column 18.
    EXPECT_THAT((std::array{extensionData(1).size, extensionData(13).size, extensionData(16).size}),
                ElementsAre(9, 15, 18));
    EXPECT_EQ(extensionData(1).currency, Currency{7});  // as the table has it
}

TEST(TableLoader, CharactersAndDancesAreListedByKindAndGrade) {
    // Column 27 picks the list: 0 is common, 1 is special, and the row with 2 is left out even of
    // the full list. A special drink is given by its sales id, so 20'013 becomes drink 13 and -1
    // becomes kNone. The oversized grade 77 and slot count 99 are cut to their maximum.
    load(TableType::Characters, {{{27, 1}, {21, 20'013}, {22, -1}}, {{27, 2}}, {{27, 0}, {2, 77}, {13, 99}}});
    EXPECT_THAT(all(xStreetCharacters.all), ElementsAre(0, 2));
    EXPECT_THAT(all(xStreetCharacters.common), ElementsAre(2));
    EXPECT_THAT(all(xStreetCharacters.special), ElementsAre(0));
    EXPECT_THAT(characterData(0).specialDrinks, ElementsAre(13, kNone, 0));
    EXPECT_EQ(characterData(2).grade, kGradeCount - 1);
    EXPECT_EQ(characterData(2).danceSlots, kMaxDanceSlots);

    load(TableType::Dances, {{{4, 5}}, {{4, 6}}});
    EXPECT_THAT(all(xDance.all), ElementsAre(0, 1));
    EXPECT_THAT(all(xDance.byGrade[5]), ElementsAre(0));
}

TEST(TableLoader, AGiftCollectsItsRowsOnlyOnce) {
    // Rows with the same index add up to one gift, and the name of the later row wins. Without a
    // fresh start on the second load the gift would hold four contents instead of two.
    const std::vector<Cells> rows = {{{0, 3}, {3, 50}, {10, 1}}, {{0, 3}, {2, 1}, {3, 7}, {10, 2}}, {{0, 128}}};
    load(TableType::Gifts, rows);
    load(TableType::Gifts, rows);
    ASSERT_EQ(giftData(3).contents.size(), 2);
    EXPECT_EQ(giftData(3).contents[1].kind, RewardKind::Pop);
    EXPECT_EQ(giftData(3).name.view(), "2");
}

TEST(TableLoader, QuestStepsThatNoRowFillsStayClosed) {
    // Conditions take three columns each, so the second sits in 7 to 9. The -1 in column 10, where
    // a third would begin, ends the list at two.
    load(TableType::Quests, {counting({{1, 8}, {2, 151}, {10, -1}}), {{1, 9}}, {{1, 0}, {2, 152}}});
    const XQUESTSTEP& step = questStepData(xQuestData, 8, 151);
    ASSERT_EQ(step.conditions.size(), 2);
    const QuestCondition& second = step.conditions[1];
    EXPECT_THAT((std::array{step.unlock, toInt(second.code), second.parameter, second.target, second.finishPrice,
                            step.startDialog, step.rewardDialog, step.portrait, step.rewards[2].value}),
                ElementsAre(3, 7, 8, 9, 14, 16, 17, 18, 27));
    EXPECT_EQ(step.secondText.view(), "21");
    EXPECT_EQ(questStepData(xQuestData, 0, 0).unlock, kQuestNeverOpens);
    EXPECT_EQ(questStepData(xQuestData, 8, 152).unlock, kQuestNeverOpens);

    // Event quests have their own column layout: the third reward's value comes from column 20
    // here, but from column 27 in the quest table.
    load(TableType::EventQuests, {counting({{1, 4}, {2, 0}}), counting({{1, 4}, {2, 1}})});
    EXPECT_EQ(xEventQuestData[4].stepCount, 2);
    EXPECT_EQ(questStepData(xEventQuestData, 4, 1).rewards[2].value, 20);

    // Column 1 chooses between the daily and the weekly list. Three rows leave one entry in each,
    // so one of the three values belongs to neither.
    load(TableType::DateQuests, {counting({{1, 0}}), counting({{1, 2}}), counting({{1, 1}})});
    ASSERT_THAT((std::array{xDayQuestData.size(), xWeekQuestData.size()}), ElementsAre(1, 1));
    EXPECT_EQ(xDayQuestData[0].title.view(), "9");
    EXPECT_EQ(xWeekQuestData[0].secondText.view(), "9");
    EXPECT_EQ(xWeekQuestData[0].icon, 8);
    EXPECT_EQ(xWeekQuestData[0].rewards[1].kind, RewardKind::None);
}

TEST(TableLoader, ADialogReplacesTheOneBefore) {
    load(TableType::Dialog, {counting({{0, 0}}), counting({{0, 1}})});
    EXPECT_THAT(dialogPageData(1).portraits, ElementsAre(1, 2, 3));
    EXPECT_EQ(dialogPageData(1).text.view(), "5");
    // The shorter dialog must also blank page 1, or text of the previous dialog would remain
    // behind the new page count.
    load(TableType::Dialog, {counting({{0, 0}})});
    EXPECT_EQ(xDialogData.pageCount, 1);
    EXPECT_TRUE(dialogPageData(1).text.empty());
}

TEST(TableLoader, OpponentsDancesAreUnpacked) {
    // A cell packs three dances of three digits each, and 999 marks an unused place: 12'345'999
    // splits into 12, 345 and nothing, while 999'999'999 adds no dance.
    load(TableType::InfiniteStage, {{{25, 8}, {26, 12'345'999}, {27, 999'999'999}}});
    EXPECT_THAT(all(infiniteData(0).opponents[0].dances), ElementsAre(12, 345));
}

TEST(TableLoader, EventsAreSwitchedAndScheduled) {
    load(TableType::EventState,
         {{{0, 31}, {3, 1}}, {{0, 30}, {3, 2}}, {{0, 32}, {3, 1}}, {{0, 1000}, {3, 1}, {4, 2}}, {{0, 6001}}});
    EXPECT_EQ(xEventStateData.eventQuestLines[31], EventLineSwitch::On);
    EXPECT_EQ(xEventStateData.eventQuestLines[30], EventLineSwitch{2});  // kept as the table has it
    EXPECT_TRUE(xEventStateData.attendanceOn && xEventStateData.friendScreenLocked);
    EXPECT_FALSE(xEventStateData.infiniteStageLocked);

    // Days count from one in the table and from zero in the accessor, so day 1 is read back at 0.
    // The row for day 0 has no place and must not overwrite the 500 with its 9.
    load(TableType::EventAttendance, {{{1, 2}, {2, 1}, {4, 500}}, {{1, 2}, {2, 0}, {4, 9}}});
    EXPECT_EQ(eventAttendanceReward(xEventStateData.attendanceEvent, 0).value, 500);

    load(TableType::EventPopups, {counting({{2, 1}, {8, -1}}), counting({{2, 4}})});
    EXPECT_THAT(all(xPopupEventData[0].packages), ElementsAre(3, 4));
    // Four kinds are given, so the first four columns are walked, the gap among them too.
    EXPECT_THAT(all(xPopupEventData[0].triggers),
                ElementsAre(PopupTrigger{7}, PopupTrigger{-1}, PopupTrigger{9}, PopupTrigger{10}));
    EXPECT_TRUE(xPopupEventData[1].packages.empty());
}

TEST(TableLoader, PlacementsStopAtTheCapacityAndAtTheEndOfTheData) {
    std::string bytes;
    const auto appendKind = [&](int count, int records) {
        base::appendBigEndian(bytes, count);
        // Every record holds the numbers 1 to 16, so a value read back names its position within
        // the record.
        for (int i = 0; i < 16 * records; ++i) base::appendBigEndian(bytes, i % 16 + 1);
    };
    base::appendBigEndian(bytes, 0);
    appendKind(-5, 0);
    // The records beyond the capacity still have to be read past, or the next kind's count would
    // be taken from the middle of this one.
    appendKind(600, 600);
    appendKind(INT_MAX, 2);
    // Leaves the last record one byte short, so the huge count ends after one whole record and
    // code 20'001 stays blank.
    bytes.pop_back();
    loadInteriorData(bytes);

    EXPECT_EQ(interiorFootprint(1).w, 0);
    // Code 1'010'511 means kind 1, index 511, and 1'020'000 means kind 2, index 0.
    for (const int code : {1'010'511, 1'020'000}) {
        EXPECT_EQ(interiorDrawOffset(code), (Point{2, 6}));
        EXPECT_EQ(interiorFootprint(code).w, 10);
        EXPECT_EQ(interiorFootprint(code).h, 14);
    }
    EXPECT_EQ(interiorFootprint(20'001).w, 0);
}

TEST(TableLoader, BadIndexesGiveBlankRows) {
    // With the real tables in place, a blank answer shows that the index was refused, not that
    // nothing had been loaded.
    support::loadRealTables();
    for (const int code : {-1, 512, 160'001, 4'000'011, INT_MAX}) EXPECT_TRUE(interiorData(code).name.empty()) << code;
    EXPECT_FALSE(interiorData(3'000'011).name.empty());
    EXPECT_TRUE(characterData(kNone).name.empty());
    EXPECT_TRUE(songData(xSoundData.size()).name.empty());
    EXPECT_EQ(partyData(PartyConcept{6}, 0).targetScore, 0);
}

// Sends the standard output nowhere while it lives.
class SilentOutput {
public:
    SilentOutput() {
        // Text still in the buffer belongs to the real output and has to leave before the
        // descriptor is switched.
        std::fflush(stdout);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    ~SilentOutput() {
        // Flushing before the switch back sends the buffered remainder to /dev/null; afterwards it
        // would appear on the restored output.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    // A copy would restore the output and close saved_ a second time.
    SilentOutput(const SilentOutput&) = delete;
    SilentOutput& operator=(const SilentOutput&) = delete;

private:
    // Member initializers run before the constructor's body, so this keeps the original output
    // before dup2 replaces it.
    int saved_ = dup(STDOUT_FILENO);
};

// More rows and columns than any record holds, with keys on both sides of every capacity.
std::string oversizedTable(std::mt19937& random) {
    // Besides the limits of int there is a run of 600 digits, too large for a number and too long
    // for a cell.
    const std::string odd[] = {"-1", "0", "1", "2147483647", "-2147483648", std::string(600, '7')};
    std::string bytes = "1600/62/*\n*\n";
    for (int row = 0; row < 1600; ++row) {
        for (int column = 0; column < 62; ++column) {
            const unsigned ranges[] = {4, 160, 1100, 170'000};
            bytes += random() % 16 == 0 ? odd[random() % 6] : std::to_string(random() % ranges[random() % 4]);
            bytes += '/';
        }
        bytes += "*\n";
    }
    return bytes;
}

// An access out of bounds ends the test: arrays are checked, and so is the rest under the sanitizers.
TEST(TableLoader, DamagedTablesStayInsideTheirRecords) {
    const SilentOutput silent;  // a line for each of many thousand dropped bytes
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(1);
    for (const auto& [name, bytes] : support::realTableFiles()) {
        for (int round = 0; round < 5; ++round) {
            // The remainder is smaller than the size, so at least one byte is cut off. A file must
            // not be empty, since the size is the divisor.
            std::string damaged = bytes.substr(0, random() % bytes.size());
            loadTableFile(name, damaged);
            // About one byte in eight is replaced, separators and digits alike, so row and column
            // structure breaks as well as values.
            for (char& byte : damaged) byte = random() % 8 == 0 ? static_cast<char>(random()) : byte;
            loadTableFile(name, damaged);
        }
    }

    const std::string oversized = oversizedTable(random);
    loadInteriorData(oversized);
    for (int type = -1; type <= 31; ++type) loadExcelParserByte(TableType{type}, oversized);
    EXPECT_TRUE(xSoundData.full() && xDance.all.full() && xResourceData.full() && xInfiniteData.full());
    // Grade and job must stay in range whatever the table said, as the grade serves as an index
    // into xDance.byGrade.
    for (const XCHARACTERDATA& character : xCharacterData) {
        ASSERT_TRUE(inRange(character.grade, xDance.byGrade));
        ASSERT_LT(toInt(character.job), kJobCount);
    }
}

}  // namespace
