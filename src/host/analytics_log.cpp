/*
 * Appends each event to a text file as one line that starts with the time, and sets a large file
 * aside at construction.
 */
#include "host/analytics_log.h"

#include <filesystem>
#include <fstream>

namespace host {
namespace {

constexpr std::uintmax_t kMaxBytes = 4 << 20;

}  // namespace

AnalyticsLog::AnalyticsLog(const std::string& folder, const base::Clock& clock)
    : path_(folder + "/analytics.log"), clock_(clock) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path_, error);
    // Checked only here, so a run may write past the limit. A missing file sets error and is left
    // alone; an earlier ".old" is replaced.
    if (!error && bytes > kMaxBytes) std::filesystem::rename(path_, path_ + ".old", error);
}

void AnalyticsLog::write(std::initializer_list<std::string_view> fields) const {
    std::string line = std::to_string(clock_.epochSeconds());
    for (const std::string_view field : fields) {
        line += '\t';
        // A tab or line break inside a field would split it, so it becomes a space.
        for (const char byte : field) line += byte == '\t' || byte == '\n' ? ' ' : byte;
    }
    std::ofstream(path_, std::ios::app) << line << '\n';
}

}  // namespace host
