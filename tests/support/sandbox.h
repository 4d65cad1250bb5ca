#pragma once

#include <cstdint>
#include <string>

namespace support {

// Where every test's clock starts: noon UTC on Wednesday, 15 June 2016.
constexpr std::int64_t kStartMillis = 1'465'992'000'000;

// A frame of a test: just long enough always to hold a logic tick.
constexpr int kFrameMillis = 34;

constexpr int framesIn(double seconds) { return (static_cast<int>(seconds * 1000) + kFrameMillis - 1) / kFrameMillis; }

// How long, in real time, a frame waits for an HTTP transfer before it takes it for stalled.
constexpr int kPatienceMillis = 5000;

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
