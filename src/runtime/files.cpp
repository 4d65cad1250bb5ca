/*
 * Reads and writes whole files and unpacks archives, and checks each name before using it as a
 * path. Reading yields an empty string on failure, so an empty file looks the same as a missing
 * one. unZip goes entry by entry and stops at the first failure; what was written until then stays
 * in the data folder.
 */
#include "runtime/files.h"

#include <minizip/unzip.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/files.h"
#include "engine/director.h"
#include "engine/files.h"

namespace {

constexpr std::size_t kLongestEntryName = 63;
constexpr std::size_t kChunkBytes = 64 * 1024;

std::string readBounded(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kMaxFileBytes || error) return {};
    return base::readFile(path).value_or("");
}

// Empty for a name that cannot be read or must not be used.
std::string entryName(unzFile archive) {
    unz_file_info info{};
    std::array<char, kLongestEntryName + 1> buffer{};
    if (unzGetCurrentFileInfo(archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    // size_filename is the true length, so a name that was cut to fit the buffer is refused: 63
    // bytes pass, 64 do not.
    if (info.size_filename > kLongestEntryName) return {};
    std::string name(buffer.data(), info.size_filename);
    return base::isSafeRelativePath(name) ? name : "";
}

bool copyEntry(unzFile archive, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    std::array<char, kChunkBytes> chunk;
    int bytes = 0;
    while (file && (bytes = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0)
        file.write(chunk.data(), bytes);
    file.close();
    // A count of 0 means the end of the entry, a negative one an error. A file that did not open
    // leaves bytes at 0, so the stream is checked as well.
    return bytes == 0 && file;
}

bool unpackEntry(unzFile archive) {
    const std::string name = entryName(archive);
    if (name.empty()) return false;
    const std::filesystem::path path = nativePath(name);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A name such as "maps/" has no file part: it is a folder, created above as the parent path.
    if (!path.has_filename()) return !error;

    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    const bool copied = copyEntry(archive, path);
    // Closing comes first in the condition, so that a failed copy closes the entry too.
    return unzCloseCurrentFile(archive) == UNZ_OK && copied;  // closing compares the checksum
}

}  // namespace

std::string loadFileData(std::string_view name) {
    engine::Files& files = engine::director().files();
    return base::isSafeRelativePath(name) && files.require(name) ? readBounded(files.fullPath(name)) : "";
}

std::string loadNativeFileData(std::string_view name) {
    return base::isSafeRelativePath(name) ? readBounded(nativePath(name)) : "";
}

bool writeNativeFileData(std::string_view name, std::string_view bytes) {
    return base::isSafeRelativePath(name) && base::replaceFile(nativePath(name), bytes);
}

// Only joins the two and checks nothing: a name from outside must pass isSafeRelativePath first.
std::string nativePath(std::string_view name) { return engine::director().files().dataFolder() + std::string(name); }

bool unZip(std::string_view name) {
    if (!base::isSafeRelativePath(name)) return false;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(nativePath(name).c_str()), unzClose);
    unz_global_info info{};
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) return false;
    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        // An opened archive already stands at its first entry.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!unpackEntry(archive.get())) return false;
    }
    return true;
}

void reportMissing(std::string_view what) { engine::director().files().noteMissing(what); }
