/*
 * Reads the '|' separated tables into rows that know where they came from. parseTable() cuts the
 * text into lines and cleaned cells, takes the first line that counts as the column names, and
 * stores each later line as a map from column to text. Numbers are not parsed until they are asked
 * for, so a wrong one shows up at its first use. Failures end in Row::fail(), which throws with
 * the origin in front.
 */
#include "tables/table.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "kit/job.h"

namespace content {
namespace {

std::string cleanCell(std::string cell) {
    // In a blank cell nothing is found, and npos + 1 wraps to 0, so the whole cell is erased.
    cell.erase(cell.find_last_not_of(" \r") + 1);
    cell.erase(0, cell.find_first_not_of(' '));
    for (auto at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at)) cell.replace(at, 2, "\n");
    return cell;
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    // getline() gives no empty piece after a final separator. The added '|' saves a blank last
    // cell: "a|" is read as "a||" and yields two cells.
    std::istringstream stream(line + '|');
    for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(cleanCell(cell));
    return cells;
}

}  // namespace

// The reference leads into the row, so it must not outlive the row, and it changes when the column
// is set again.
const std::string& Row::text(std::string_view column) const {
    const auto cell = cells_.find(column);
    if (cell == cells_.end()) fail("there is no column \"" + std::string(column) + "\"");
    return cell->second;
}

std::vector<std::string> Row::words(std::string_view column) const {
    std::vector<std::string> words;
    std::istringstream stream(text(column));
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::vector<int> Row::numbers(std::string_view column) const {
    std::vector<int> numbers;
    for (const std::string& word : words(column)) numbers.push_back(toNumber(word));
    return numbers;
}

int Row::toNumber(std::string_view word) const {
    if (word.empty()) return 0;
    if (word == "-") return -1;
    int number = 0;
    const char* end = word.data() + word.size();
    // The number must fill the whole word and fit an int: "-5" is read, while "12a", "+5" and
    // 99999999999 fail.
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc() || stop != end) fail("\"" + std::string(word) + "\" is no number and no known word");
    return number;
}

void Row::fail(std::string_view problem) const { throw std::runtime_error(origin_ + ": " + std::string(problem)); }

void Row::require(bool condition, std::string_view problem) const {
    if (!condition) fail(problem);
}

Table parseTable(std::string_view name, std::string_view text) {
    Table table;
    std::vector<std::string> columns;
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Skipped lines are counted too, so the origin gives the true line in the file. A '#'
        // counts as a comment only in the very first position. The blank test goes first because
        // front() needs a character.
        if (cleanCell(line).empty() || line.front() == '#') continue;
        const std::vector<std::string> cells = splitCells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        Row& row = table.emplace_back(std::string(name) + ":" + std::to_string(lineNumber));
        row.require(cells.size() == columns.size(), "the row has another number of cells than the first line");
        for (std::size_t i = 0; i < cells.size(); ++i) row.set(columns[i], cells[i]);
    }
    return table;
}

Table readTable(std::string_view name) {
    const std::string path = "tables/" + std::string(name) + ".txt";
    return parseTable(path, readSource(path));
}

const Row* findRow(const Table& table, std::string_view column, int number) {
    // Rows up to the match must hold a number in this column, or number() throws. The result
    // points into `table`, so the table has to outlive it.
    const auto row = std::ranges::find(table, number, [&](const Row& each) { return each.number(column); });
    return row == table.end() ? nullptr : &*row;
}

}  // namespace content
