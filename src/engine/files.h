#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The application package, the writable data folder, and a record of the content that was looked for in vain.
class Files {
public:
    Files(const std::string& packageFolder, const std::string& dataFolder);  // makes the data folder

    // Both are absolute and end with a slash.
    const std::string& packageFolder() const { return packageFolder_; }
    const std::string& dataFolder() const { return dataFolder_; }

    // An absolute path stays as it is; any other name is a file of the package.
    std::string fullPath(std::string_view name) const;

    // These two note a file that is not there as missing.
    std::optional<std::string> read(std::string_view name);
    bool require(std::string_view name);

    // For content that should exist: a downloaded picture, an atlas frame, a sprite file. Logged once for each name.
    void noteMissing(std::string_view what);
    const std::set<std::string>& missing() const { return missing_; }

private:
    std::string packageFolder_;
    std::string dataFolder_;
    std::set<std::string> missing_;
};

}  // namespace engine
