#pragma once

// Whole files of the package and of the data folder. A name that would lead out of its folder is refused.

#include <cstddef>
#include <string>
#include <string_view>

// Larger files are not read.
constexpr std::size_t kMaxFileBytes = 15'240'000;

// Of the package, and of the data folder; empty when the file is missing or too large.
std::string loadFileData(std::string_view name);
std::string loadNativeFileData(std::string_view name);

bool writeNativeFileData(std::string_view name, std::string_view bytes);

// The full path of a file in the data folder.
std::string nativePath(std::string_view name);

// Unpacks an archive of the data folder into it. False when any entry could not be read or written, or was refused.
bool unZip(std::string_view name);

// Tells the engine that the content lacks something that the game needs.
void reportMissing(std::string_view what);
