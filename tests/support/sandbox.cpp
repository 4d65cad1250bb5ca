/*
 * Makes a uniquely named temporary folder and deletes it with its contents when its object goes.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "zolvary-XXXXXX") {
    // mkdtemp writes the unique letters over the X's in place, so the slash may follow only
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
