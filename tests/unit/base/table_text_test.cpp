#include "base/table_text.h"

#include <gtest/gtest.h>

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

TEST(TableText, DropsWhatExceedsItsLimitsAndReadsOn) {
    std::string bytes = "2000/1/*\n*\n" + std::string(511, 'a') + "/" + std::string(600, 'b') + "/7/*\n";
    for (int column = 0; column < 70; ++column) bytes += std::to_string(column) + "/";
    for (int row = 0; row < 1600; ++row) bytes += "*\n5/";

    const TableText table(bytes);
    EXPECT_EQ(table[0].text(0).size(), 511u);
    EXPECT_EQ(table[0].text(1), std::string(511, 'b'));
    EXPECT_EQ(table[0].number(2), 7);
    EXPECT_EQ(table[1].number(59), 59);
    EXPECT_EQ(table[1].number(60), 0);
    EXPECT_EQ(table[1498].number(0), 5);
    EXPECT_EQ(table.dropped().longestCell, 600u);
    EXPECT_TRUE(table.dropped().columns && table.dropped().rows);
}

TEST(TableText, WritesTheFormatAndRefusesItsSeparators) {
    EXPECT_EQ(base::writeTableText({"id", "name"}, {{"1", "가"}, {"2", ""}}), "2/2/*\nid/name/*\n1/가/*\n2//*\n");
    for (const std::string& cell : {std::string("a/b"), std::string("a*b"), std::string(512, 'a')}) {
        EXPECT_THROW(base::writeTableText({"name"}, {{cell}}), std::invalid_argument);
    }
}

}  // namespace
