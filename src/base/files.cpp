/*
 * Reads and replaces whole files through POSIX calls, and checks names that come from outside.
 * readFile and replaceFile own the descriptor and close it on every path after opening; readAll
 * and writeAll only borrow it. Both report failure through their return value, while contentFolder
 * lets the exception of read_symlink through.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace base {
namespace {

constexpr std::size_t kLongestName = 255;

bool writeAll(int file, std::string_view bytes) {
    // write may take fewer bytes than it was given: of 10 bytes with 4 written, the next round
    // offers the other 6. An interrupted call is tried again.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::optional<std::string> readAll(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        // An end before the size that fstat told means that the file shrank; it fails rather than
        // return a tail of zero bytes. An empty file skips the loop and gives an empty string.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += count;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    auto bytes = readAll(file);
    close(file);
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());  // one left by a crash would keep its old permissions
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;

    const bool written = writeAll(file, bytes);
    // close stands first so that it runs after a failed write too, and because it can itself
    // report a write error. Only when both succeed does the new file take the old one's place.
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool isSafeRelativePath(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name.front() == '/') return false;
    if (name.find('\0') != name.npos || name.find('\\') != name.npos) return false;
    // The added slashes let one search find ".." as a whole part at the start, middle or end,
    // while "a..b" passes.
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

std::string contentFolder() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("content/"); }

}  // namespace base
