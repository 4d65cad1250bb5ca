#pragma once

// The readable tables of this folder. Cells are separated by '|', the first line names the columns, and lines that
// start with '#' are comments. In a cell, "\n" is a line break; as a number, an empty cell is 0 and "-" is -1.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Asking for a column that the row lacks, or for a number that is none, fails the build with the row's file and line.
class Row {
public:
    explicit Row(std::string origin) : origin_(std::move(origin)) {}

    bool has(std::string_view column) const { return cells_.contains(column); }
    const std::string& text(std::string_view column) const;
    int number(std::string_view column) const { return toNumber(text(column)); }

    // For a cell of several values, separated by spaces.
    std::vector<std::string> words(std::string_view column) const;
    std::vector<int> numbers(std::string_view column) const;

    int toNumber(std::string_view word) const;

    void set(std::string_view column, std::string text) { cells_[std::string(column)] = std::move(text); }

    // Takes over the cells of `other` for the columns that this row lacks.
    void join(const Row& other) { cells_.insert(other.cells_.begin(), other.cells_.end()); }

    [[noreturn]] void fail(std::string_view problem) const;
    void require(bool condition, std::string_view problem) const;

private:
    std::string origin_;
    std::map<std::string, std::string, std::less<>> cells_;
};

using Table = std::vector<Row>;

// `name` is for error messages.
Table parseTable(std::string_view name, std::string_view text);

// "dances" reads tables/dances.txt.
Table readTable(std::string_view name);

// The first row with that number in the column, or null.
const Row* findRow(const Table& table, std::string_view column, int number);

}  // namespace content
