/*
 * Parses a table in one pass and writes the same format back. The constructor takes the counts,
 * the captions and then the data rows off the front of the bytes through takeLine, which applies
 * the limits. Cells are views into the caller's bytes, and each TableRow points to cells and
 * captions that the TableText owns.
 */
#include "base/table_text.h"

#include <algorithm>
#include <stdexcept>

#include "base/containers.h"
#include "base/text.h"

namespace base {
namespace {

// Takes the text before the next `end` off `bytes`, and that mark too.
std::string_view takeUntil(std::string_view& bytes, char end) {
    const std::string_view taken = bytes.substr(0, bytes.find(end));
    // Without the mark, the whole rest is taken, and one byte more would lie past the end.
    bytes.remove_prefix(std::min(taken.size() + 1, bytes.size()));
    return taken;
}

void appendLine(std::string& bytes, const std::vector<std::string>& cells) {
    if (countOf(cells) > TableText::kMaxColumns) throw std::invalid_argument("too many columns for a table");
    for (const std::string& cell : cells) {
        if (cell.size() > TableText::kMaxCellBytes || cell.find_first_of("/*") != std::string::npos) {
            throw std::invalid_argument("a table cannot hold \"" + cell + "\"");
        }
        bytes += cell + '/';
    }
    bytes += "*\n";
}

}  // namespace

std::string_view TableRow::text(int column) const { return inRange(column, *cells_) ? (*cells_)[column] : ""; }

int TableRow::number(int column) const { return toInt(text(column)); }

std::string_view TableRow::text(std::string_view caption) const {
    // The first of two equal captions wins. A known caption whose cell the row lacks still gives
    // an empty text.
    const int column = indexOf(*captions_, caption);
    if (column < 0) throw std::out_of_range("the table has no column \"" + std::string(caption) + "\"");
    return text(column);
}

int TableRow::number(std::string_view caption) const { return toInt(text(caption)); }

TableText::TableText(std::string_view bytes, TableDropped dropped) : dropped_(dropped) {
    const TableRow::Cells counts = takeLine(bytes, 0, true);
    captions_ = takeLine(bytes, 0);
    // Rows beyond the limit are still read, for every byte that is dropped is told.
    for (int row = 1; !bytes.empty(); ++row) {
        TableRow::Cells cells = takeLine(bytes, row);
        if (row <= kMaxRows) cells_.push_back(std::move(cells));
    }

    // The first line decides the number of rows: if it says 3 and the file has 2, the third is
    // empty; if it says 1, the second is cut off.
    cells_.resize(counts.empty() ? 0 : std::clamp(toInt(counts.front()), 0, kMaxRows));
    // The rows keep pointers into cells_, so this must come after its last change of size.
    for (const TableRow::Cells& cells : cells_) rows_.emplace_back(cells, captions_);
}

TableRow::Cells TableText::takeLine(std::string_view& bytes, int row, bool countsLine) {
    std::string_view line = takeUntil(bytes, '*');
    // The byte after '*' is taken for the line break without a look at it.
    if (!bytes.empty()) bytes.remove_prefix(1);

    // The two counts are read from the first cell in turn, so the first line's third cell is still its first.
    int column = countsLine ? -2 : 0;
    TableRow::Cells cells;
    for (; !line.empty(); ++column) {
        const std::string_view cell = takeUntil(line, '/');
        const bool columnFits = column < kMaxColumns;
        const bool rowFits = row <= kMaxRows;
        // A cell of 512 bytes loses its last one silently; one of 513 also has the byte at place
        // 512 told. An empty cell beyond a limit tells nothing.
        if (dropped_ && (cell.size() > kMaxCellBytes + 1 || !columnFits || !rowFits)) {
            for (int place = 0; place < countOf(cell); ++place) {
                if (place > static_cast<int>(kMaxCellBytes)) dropped_(TableLimit::CellBytes, place);
                if (!columnFits) dropped_(TableLimit::Columns, place);
                if (!rowFits) dropped_(TableLimit::Rows, place);
            }
        }
        if (columnFits && rowFits) cells.push_back(utf8Cut(cell, kMaxCellBytes));
    }
    return cells;
}

std::string writeTableText(const std::vector<std::string>& captions,
                           const std::vector<std::vector<std::string>>& rows) {
    if (countOf(rows) > TableText::kMaxRows) throw std::invalid_argument("too many rows for a table");
    std::string bytes;
    appendLine(bytes, {std::to_string(rows.size()), std::to_string(captions.size())});
    appendLine(bytes, captions);
    for (const auto& row : rows) appendLine(bytes, row);
    return bytes;
}

}  // namespace base
