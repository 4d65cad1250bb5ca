#include "base/table_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using base::TableText;

TEST(TableText, ReadsThePromisedRowsWhateverTheLineEnds) {
    for (const std::string_view bytes : {"3/5/x/*\nid/name/*\n1/가/*\n -2/b\nc/*\n3x//*\n4/surplus/*\n",
                                         "3/5/x/*\r\nid/name/*\r\n1/가/*\r\n -2/b\nc/*\r\n3x//*"}) {
        const TableText table(bytes);
        ASSERT_EQ(table.size(), 3);
        EXPECT_EQ(table[0].number(0), 1);
        EXPECT_EQ(table[0].text("name"), "가");
        EXPECT_EQ(table[1].number(0), -2);
        EXPECT_EQ(table[1].text(1), "b\nc");
        EXPECT_EQ(table[2].number(0), 3);
        EXPECT_EQ(table[2].number(1), 0);
        EXPECT_EQ(table[2].text(40), "");
        EXPECT_THROW(table[0].text("price"), std::out_of_range);
    }
}

TEST(TableText, TheRowCountIsBoundedAndMissingRowsAreEmpty) {
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"0/7/*\n*\n1/*\n", 0}, {"-4/1/*\n", 0}, {"2/1/*\n*\n1/*\n", 2}, {"99999999999/1/*\n", 1499}};
    for (const auto& [bytes, rows] : cases) {
        const TableText table(bytes);
        ASSERT_EQ(table.size(), rows) << bytes;
        if (rows > 0) {
            EXPECT_EQ(table[rows - 1].text(0), "");
        }
    }
}

// What the table was told of, one entry for each limit that each dropped byte broke.
std::vector<std::pair<base::TableLimit, int>> told;

void tell(base::TableLimit limit, int place) { told.emplace_back(limit, place); }

TEST(TableText, DropsWhatExceedsItsLimitsAndReadsOn) {
    using enum base::TableLimit;
    std::string bytes = "2000/1/*\n*\n" + std::string(511, 'a') + "/" + std::string(600, 'b') + "/7/*\n";
    for (int column = 0; column < 70; ++column) bytes += std::to_string(column) + "/";
    for (int row = 0; row < 1600; ++row) bytes += "*\n5/";

    told.clear();
    const TableText table(bytes, tell);
    EXPECT_EQ(table[0].text(0).size(), 511u);
    EXPECT_EQ(table[0].text(1), std::string(511, 'b'));
    EXPECT_EQ(table[0].number(2), 7);
    EXPECT_EQ(table[1].number(59), 59);
    EXPECT_EQ(table[1].number(60), 0);
    EXPECT_EQ(table[1498].number(0), 5);

    // Bytes 512 to 599 of the long cell (the 511th goes unsaid), both bytes of each of columns 60 to 69, and the one
    // byte of each of data rows 1,500 to 1,602, in that order.
    std::vector<std::pair<base::TableLimit, int>> expected;
    for (int place = 512; place < 600; ++place) expected.emplace_back(CellBytes, place);
    for (int column = 60; column < 70; ++column) expected.insert(expected.end(), 2, {Columns, 0});
    for (int column = 60; column < 70; ++column) expected[88 + 2 * (column - 60) + 1].second = 1;
    expected.insert(expected.end(), 1602 - 1499, {Rows, 0});
    EXPECT_EQ(told, expected);
}

TEST(TableText, ALongTextIsCutBetweenCharacters) {
    std::string text;
    for (int letter = 0; letter < 171; ++letter) text += "가";  // 513 bytes: the last letter does not fit whole
    const std::string bytes = "1/1/*\n*\n" + text + "/*\n";
    const TableText table(bytes);
    EXPECT_EQ(table[0].text(0), text.substr(0, 510));
}

TEST(TableText, TheFirstLinesCountsShareItsFirstCell) {
    // The third cell of the first line is its first, so only its 63rd cell is beyond the 60 columns.
    std::string bytes;
    for (int cell = 0; cell < 63; ++cell) bytes += "1/";
    bytes += "*\n*\n";
    told.clear();
    const TableText table(bytes, tell);
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(told, (std::vector<std::pair<base::TableLimit, int>>{{base::TableLimit::Columns, 0}}));
}

TEST(TableText, WritesTheFormatAndRefusesItsSeparators) {
    EXPECT_EQ(base::writeTableText({"id", "name"}, {{"1", "가"}, {"2", ""}}), "2/2/*\nid/name/*\n1/가/*\n2//*\n");
    for (const std::string& cell : {std::string("a/b"), std::string("a*b"), std::string(512, 'a')}) {
        EXPECT_THROW(base::writeTableText({"name"}, {{cell}}), std::invalid_argument);
    }
}

}  // namespace
