// zolvary-pack: lays the bundles of all steps out as the package and the content server's folders.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "base/containers.h"
#include "pack/archives.h"
#include "pack/atlas.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// By Place. "unpacked" is what the archives hold, for tests and for looking; the game never reads it.
constexpr std::array kFolders = {"package", "unpacked", "server/DATA/114", "server/pages", "server/photos"};
constexpr const char* kResourceFolder = "server/RESOURCE/114";

// Deletes every other regular file below `root`, so the output folder must hold nothing else worth
// keeping. Folders stay, even empty ones.
void removeAllBut(const fs::path& root, const std::set<fs::path>& wanted) {
    // Collected first, as deleting during the walk could disturb the iterator.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path);
}

void pack(const fs::path& root, const std::string& font, const std::vector<std::string>& bundles) {
    std::vector<Item> items = {{Place::Package, "a.ttf", "the packer", readWholeFile(font)}};
    for (const std::string& bundle : bundles) std::ranges::move(readBundle(bundle), std::back_inserter(items));
    sortItems(items);
    packAtlases(items);
    // packAtlases appends its files at the end, and packArchives deals items out by their order.
    sortItems(items);

    std::set<fs::path> written;
    const auto write = [&](const fs::path& path, std::string_view bytes) {
        writeIfChanged(path, bytes);
        // Recorded even if the file was already up to date, or removeAllBut would delete it.
        written.insert(path);
    };
    for (Item& item : items) {
        // Comes before the archives and the stamp, so that all of them see the same bytes.
        avoidRejectedSizes(item);
        // kFolders is indexed by the value of Place, so both must keep the same order.
        write(root / kFolders[base::toInt(item.place)] / item.name, item.bytes);
    }
    for (const ServedFile& file : packArchives(items)) write(root / kResourceFolder / file.name, file.bytes);
    write(root / "resources.stamp", stampOfDownloads(items));
    // Last, so that an error before this leaves the old files in place.
    removeAllBut(root, written);
}

}  // namespace
}  // namespace content

int main(int count, char** arguments) {
    if (count < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FONT [BUNDLE...]\n", arguments[0]);
        return 2;
    }
    try {
        // Without bundles both pointers are equal and the list is empty.
        content::pack(arguments[1], arguments[2], {arguments + 3, arguments + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
