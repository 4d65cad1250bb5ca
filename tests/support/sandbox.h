#pragma once

#include <cstdint>
#include <string>

namespace support {

// Where every test's clock starts: noon UTC on Wednesday, 15 June 2016.
constexpr std::int64_t kStartMillis = 1'465'992'000'000;

// A new empty folder, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }  // ends with a slash

private:
    std::string path_;
};

}  // namespace support
