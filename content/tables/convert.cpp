/*
 * Turns parsed table rows into the text and binary files that the game parses. A Converter loads
 * the column layout and the word sets once; convert() then takes the layout rows of one file, has
 * cellsOf() translate each source row, and puts the cells where the layout says.
 * readCompleteTable() adds joined and computed columns beforehand, so that convert() sees them as
 * ordinary cells. placementFile() and listFile() need no Converter and write big-endian numbers
 * with a count before each list. Bad rows are reported through Row::require(), which throws.
 */
#include "tables/convert.h"

#include <algorithm>
#include <array>

#include "base/big_endian.h"
#include "base/containers.h"
#include "base/table_text.h"

namespace content {
namespace {

using base::countOf;

constexpr int kInteriorKinds = 16;
constexpr int kCodesPerKind = 10'000;
constexpr int kRotations = 4;

// Of several names for one place, the first stays.
std::vector<std::string> captionsOf(const Table& layout) {
    std::vector<std::string> captions;
    for (const Row& column : layout) {
        const std::vector<std::string> parts = column.words("parts");
        const int at = column.number("at");
        const int width = std::max(1, countOf(parts));
        // Layout rows may overlap and come in any order, so the list grows and does not shrink:
        // `at` 5 with three parts needs at least 8 captions. Positions that no layout row covers
        // keep an empty caption.
        captions.resize(std::max(countOf(captions), at + width));
        for (int i = 0; i < width; ++i) {
            if (captions[at + i].empty())
                captions[at + i] = column.text("column") + (parts.empty() ? "" : "_" + parts[i]);
        }
    }
    return captions;
}

// The character's own cells win where both tables have a column, because join() adds just the
// missing ones. require() throws when no grade is found, so the pointer is not null when it is
// dereferenced.
void addGradeColumns(Table& characters) {
    const Table grades = readTable("character_grades");
    for (Row& character : characters) {
        const Row* grade = findRow(grades, "grade", character.number("grade"));
        character.require(grade, "there is no such grade");
        character.join(*grade);
    }
}

// Three dances of three digits each go into one number, with 999 for none.
std::string packDances(const std::vector<int>& dances, int first) {
    // Dances 1 2 3 4 give 1002003 from `first` 0 and 4999999 from 3. Each number must stay below
    // 1000 to keep to its three digits; the largest result, 999999999, still fits an int.
    int packed = 0;
    for (int i = first; i < first + 3; ++i) packed = packed * 1000 + (base::inRange(i, dances) ? dances[i] : 999);
    return std::to_string(packed);
}

void addOpponentColumns(Table& floors) {
    for (Row& floor : floors) {
        // A copy, which is rotated by one for each opponent so that each starts with another
        // dance: with 1 2 3 the first gets 1 2 3 and the second 2 3 1. The rotation needs at least
        // one element, hence the check. The floor's own `dances` cell stays as it was.
        std::vector<int> dances = floor.numbers("dances");
        floor.require(!dances.empty(), "the opponents need a dance");
        int place = 0;
        for (const std::string& character : floor.words("opponents")) {
            floor.set("opponent" + std::to_string(++place),
                      character + " " + packDances(dances, 0) + " " + packDances(dances, 3));
            std::ranges::rotate(dances, dances.begin() + 1);
        }
    }
}

// Odd rotations show the picture mirrored, and lie across.
std::string placementRecord(const Row* item) {
    // A null item stands for a code that no row uses. It still gets a record, with no offset and a
    // footprint of one by one, so that the records after it keep their places.
    const std::vector<int> offset = item ? item->numbers("offset") : std::vector{0, 0};
    const std::vector<int> size = item ? item->numbers("size") : std::vector{1, 1};
    if (item) item->require(offset.size() == 2 && size.size() == 2, "offset and size are two numbers each");

    // Each pair holds the value for even and for odd rotations: x offset, y offset, then the two
    // sides of the footprint. Offset 3 -7 with size 2 1 is written as 3 -3 3 -3, -7 four times, 2
    // 1 2 1 and 1 2 1 2, which makes 64 bytes for an item.
    const std::array<std::array<int, 2>, 4> evenAndOdd{
        {{offset[0], -offset[0]}, {offset[1], offset[1]}, {size[0], size[1]}, {size[1], size[0]}}};
    std::string bytes;
    for (const auto& value : evenAndOdd) {
        for (int rotation = 0; rotation < kRotations; ++rotation) base::appendBigEndian(bytes, value[rotation % 2]);
    }
    return bytes;
}

}  // namespace

Converter::Converter() : columns_(readTable("columns")) {
    for (const Row& row : readTable("words")) {
        // Words are numbered upwards from `first`: 3 with "a b c" gives 3, 4 and 5. Several rows
        // can add to one set, and a word that comes twice in a set keeps its last number.
        int number = row.number("first");
        for (const std::string& word : row.words("words")) words_[row.text("set")][word] = number++;
    }
    for (const Row& row : readTable("motions")) words_["motion"][row.text("word")] = row.number("motion");
    // Has to follow both loops above, since a column may hold words of any set they fill, "motion"
    // included.
    for (const Row& column : columns_) {
        const std::string& holds = column.text("holds");
        column.require(holds.empty() || holds == "text" || words_.contains(holds), "there is no such set of words");
    }
}

// When the row lacks the column, the result is one "-1" for each part, or no cell at all for a
// column without parts. convert() then leaves that position empty and can tell that the column was
// absent.
std::vector<std::string> Converter::cellsOf(const Row& row, const Row& column) const {
    const std::string& name = column.text("column");
    const std::size_t parts = column.words("parts").size();
    if (!row.has(name)) return std::vector<std::string>(parts, "-1");
    if (column.text("holds") == "text") {
        row.require(row.text(name).find_first_of("/*") == std::string::npos, "a text cannot hold '/' or '*'");
        return {row.text(name)};
    }

    const auto set = words_.find(column.text("holds"));
    std::vector<std::string> cells;
    for (const std::string& word : row.words(name)) {
        // Words of the set go before plain numbers, so a cell may mix both. A column whose `holds`
        // is empty has no set, and each of its words must be a number.
        const bool known = set != words_.end() && set->second.contains(word);
        cells.push_back(std::to_string(known ? set->second.at(word) : row.toNumber(word)));
    }
    const std::size_t width = std::max<std::size_t>(parts, 1);
    row.require(cells.size() <= width, "too many values for " + name);
    // Missing values are filled up: "7 8" in a column of three parts becomes 7, 8, -1, while an
    // empty cell of a column without parts becomes 0.
    cells.resize(width, parts == 0 ? "0" : "-1");
    return cells;
}

std::string Converter::convert(std::string_view file, const Table& rows) const {
    Table layout = columns_;
    std::erase_if(layout, [&](const Row& column) { return column.text("file") != file; });
    const std::vector<std::string> captions = captionsOf(layout);

    std::vector lines(rows.size(), std::vector<std::string>(captions.size()));
    for (const Row& column : layout) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The copy stays inside the line because captionsOf() reserves the same width from
            // `at` on that cellsOf() keeps to.
            std::ranges::copy(cellsOf(rows[i], column), lines[i].begin() + column.number("at"));
        }
    }
    for (const Row& column : layout) {
        // One row with the column is enough, since a file can be made from several tables of which
        // some lack it. Without any rows there is nothing to judge by.
        const auto filled = [&](const auto& line) { return !line[column.number("at")].empty(); };
        column.require(lines.empty() || std::ranges::any_of(lines, filled), "no source has this column");
    }
    return base::writeTableText(captions, lines);
}

std::vector<std::string> Converter::columnsHolding(std::string_view file, std::string_view set) const {
    std::vector<std::string> names;
    for (const Row& column : columns_) {
        if (column.text("file") == file && column.text("holds") == set) names.push_back(column.text("column"));
    }
    return names;
}

Table readCompleteTable(std::string_view name) {
    Table table = readTable(name);
    if (name == "characters") addGradeColumns(table);
    if (name == "floors") addOpponentColumns(table);
    return table;
}

std::string placementFile(const Table& interior) {
    // The pointers lead into `interior`, which must not change while they are in use.
    std::array<std::vector<const Row*>, kInteriorKinds> kinds;
    for (const Row& item : interior) {
        const int code = item.number("code");
        // Code 30012 is item 12 of kind 3, so that kind's list grows to at least 13 entries. Codes
        // that are skipped leave null pointers, and at() throws for a kind of 16 or more.
        std::vector<const Row*>& items = kinds.at(code / kCodesPerKind);
        items.resize(std::max(countOf(items), code % kCodesPerKind + 1));
        items[code % kCodesPerKind] = &item;
    }

    std::string bytes;
    base::appendBigEndian(bytes, kInteriorKinds);
    for (const auto& items : kinds) {
        base::appendBigEndian(bytes, countOf(items));
        for (const Row* item : items) bytes += placementRecord(item);
    }
    return bytes;
}

// Lengths stand before the names, which have no terminator: the single name "w.obd" becomes the
// numbers 1 and 5 in four bytes each, then its five letters.
std::string listFile(const std::vector<std::string>& names) {
    std::string bytes;
    base::appendBigEndian(bytes, countOf(names));
    for (const std::string& name : names) {
        base::appendBigEndian(bytes, countOf(name));
        bytes += name;
    }
    return bytes;
}

}  // namespace content
