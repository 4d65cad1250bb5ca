#include "drive/downloads.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/resources.h"
#include "base/files.h"
#include "drive/playback.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// Keeps out the scripts that run side by side with this one.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : file_(open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
        flock(file_, LOCK_EX);
    }
    ~FileLock() { close(file_); }

private:
    int file_;
};

void download(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<Line> script{{"the shared download: launch", "launch"},
                                   {"the shared download: update", "update"}};
    if (!playScript(script, {.name = "download", .dataFolder = folder, .allowMissing = true})) {
        throw Failure("the resource update does not work");
    }
    fs::remove_all(folder / "backend");
}

}  // namespace

void shareDownloads(const std::string& dataFolder) {
    const fs::path folder = fs::path(base::contentFolder() + "../downloaded").lexically_normal();
    const std::string stampFile = folder.string() + ".stamp";
    const FileLock lock(folder.string() + ".lock");
    if (const std::string stamp = app::resourceStamp(); base::readFile(stampFile) != stamp || !fs::exists(folder)) {
        fs::remove(stampFile);
        download(folder);
        base::replaceFile(stampFile, stamp);
    }

    // The game replaces a file as a whole, which leaves what a link points to alone. Only logs are written in place.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".log") fs::create_symlink(entry, dataFolder / entry.path().filename());
    }
}

}  // namespace drive
