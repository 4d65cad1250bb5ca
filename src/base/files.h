#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

enum class FileAccess { Everyone, OwnerOnly };

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Writes a temporary file and renames it, so that a crash leaves either the old bytes or the new ones.
bool replaceFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

// Whether a name from outside stays inside the folder that it is appended to.
bool isSafeRelativePath(std::string_view name);

// The built content, which lies next to the running program. Ends with a slash.
std::string contentFolder();

}  // namespace base
