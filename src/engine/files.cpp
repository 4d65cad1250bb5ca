/*
 * Resolves content names to paths and keeps a set of the names that could not be found, each
 * reported once.
 */
#include "engine/files.h"

#include <cstdio>
#include <filesystem>

#include "base/files.h"

namespace engine {
namespace {

// Appending an empty part gives the trailing slash that fullPath relies on when it joins by plain
// concatenation.
std::string asFolder(const std::string& path) { return (std::filesystem::absolute(path) / "").lexically_normal(); }

}  // namespace

Files::Files(const std::string& packageFolder, const std::string& dataFolder)
    : packageFolder_(asFolder(packageFolder)), dataFolder_(asFolder(dataFolder)) {
    std::filesystem::create_directories(dataFolder_);
}

std::string Files::fullPath(std::string_view name) const {
    return name.starts_with('/') ? std::string(name) : packageFolder_ + std::string(name);
}

std::optional<std::string> Files::read(std::string_view name) {
    auto bytes = base::readFile(fullPath(name));
    if (!bytes) noteMissing(name);
    return bytes;
}

bool Files::require(std::string_view name) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(fullPath(name), error);
    if (!exists) noteMissing(name);
    return exists;
}

void Files::noteMissing(std::string_view what) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // Folders are dropped: ui/a.png and old/a.png both count as a.png.
    const auto [entry, isNew] = missing_.emplace(what.substr(what.rfind('/') + 1));
    if (isNew) std::printf("missing content: %s\n", entry->c_str());
}

}  // namespace engine
