#pragma once

// From the readable tables to the files that the game parses.

#include <map>
#include <string>
#include <string_view>

#include "tables/table.h"

namespace content {

// Lays rows out as columns.txt says, with the words of words.txt and motions.txt turned into numbers.
class Converter {
public:
    Converter();

    std::string convert(std::string_view file, const Table& rows) const;

    // The columns of that file which hold words of that set.
    std::vector<std::string> columnsHolding(std::string_view file, std::string_view set) const;

private:
    std::vector<std::string> cellsOf(const Row& row, const Row& column) const;

    Table columns_;
    std::map<std::string, std::map<std::string, int>> words_;  // by set
};

// A readable table, with the columns that follow from its others or from another table.
Table readCompleteTable(std::string_view name);

// "w.obd": each item's draw offsets and footprints in its four rotations. The rows need an `offset` column.
std::string placementFile(const Table& interior);

// "initfile.dat": the names of the files that the game fetches.
std::string listFile(const std::vector<std::string>& names);

}  // namespace content
