#pragma once

// The game's own tables, straight from the build's content and without a server.

#include <string>
#include <vector>

#include "base/big_endian.h"
#include "base/files.h"
#include "runtime/tables/loader.h"

namespace support {

struct TableFile {
    std::string name;
    std::string bytes;
};

// The files that the list file names.
inline std::vector<TableFile> realTableFiles() {
    const std::string folder = base::contentFolder() + "server/DATA/114/";
    const std::string listBytes = base::readFile(folder + "initfile.dat").value();
    base::BigEndianReader list(listBytes);

    std::vector<TableFile> files(list.int32());
    for (TableFile& file : files) {
        for (int length = list.int32(); length > 0; --length) file.name += static_cast<char>(list.int8());
        file.bytes = base::readFile(folder + file.name).value();
    }
    return files;
}

inline void loadRealTables() {
    for (const TableFile& file : realTableFiles()) loadTableFile(file.name, file.bytes);
}

}  // namespace support
