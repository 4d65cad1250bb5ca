#pragma once

// The text format of the data tables. A cell ends at '/' and a row at '*', which one line break follows. The first line
// holds the numbers of rows and columns, the second the columns' captions, and the data rows follow.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// One data row. A cell that it lacks is an empty text, and the number 0.
class TableRow {
public:
    using Cells = std::vector<std::string_view>;

    TableRow(const Cells& cells, const Cells& captions) : cells_(&cells), captions_(&captions) {}

    std::string_view text(int column) const;
    int number(int column) const;

    // By the column's caption. Throws std::out_of_range when the table has no such column.
    std::string_view text(std::string_view caption) const;
    int number(std::string_view caption) const;

private:
    const Cells* cells_;
    const Cells* captions_;
};

// A limit of the table that a byte of the file can break.
enum class TableLimit { CellBytes, Columns, Rows };

// Told once for each limit that a dropped byte breaks, in the order of the file and of the limits above. `place` is the
// byte's place in its cell. The byte just past a full cell is dropped without a word: it would be the terminator.
using TableDropped = void (*)(TableLimit limit, int place);

// A parsed table. It refers to the bytes that it was given, which must outlive it. Any bytes make a table: what lies
// beyond the limits is dropped, and rows that the first line promises and the file lacks are empty.
class TableText {
public:
    static constexpr int kMaxRows = 1499;
    static constexpr int kMaxColumns = 60;
    static constexpr std::size_t kMaxCellBytes = 511;

    explicit TableText(std::string_view bytes, TableDropped dropped = nullptr);
    explicit TableText(std::string&&) = delete;
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

    int size() const { return static_cast<int>(rows_.size()); }
    const TableRow& operator[](int index) const { return rows_[index]; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    // `row` counts the data rows from 1; the first two lines are both row 0.
    TableRow::Cells takeLine(std::string_view& bytes, int row, bool countsLine = false);

    TableRow::Cells captions_;
    std::vector<TableRow::Cells> cells_;
    std::vector<TableRow> rows_;
    TableDropped dropped_;
};

// Throws std::invalid_argument for what the format cannot hold: '/' or '*' in a cell, or more than the limits.
std::string writeTableText(const std::vector<std::string>& captions, const std::vector<std::vector<std::string>>& rows);

}  // namespace base
