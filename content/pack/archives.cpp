/*
 * Packs the downloads into zip archives, writes the index that lists them and computes a stamp
 * over their names and bytes. The order of the items decides which archive each one goes to and
 * also enters the stamp, so callers need to pass them in a stable order. avoidRejectedSizes has to
 * run on the items before either, since it changes their bytes.
 */
#include "pack/archives.h"

#include <zlib.h>

#include <stdexcept>

#include "base/containers.h"
#include "base/text.h"

namespace content {
namespace {

constexpr int kVersionSteps = 4;
// No two of these are neighbours, so one added byte is enough to leave the list: 1238 becomes
// 1239.
constexpr std::array<std::size_t, 2> kRejectedSizes = {1238, 1245};
constexpr std::size_t kLongestEntryName = 63;

struct Field {
    std::size_t value;
    int bytes;
};

std::string littleEndian(std::initializer_list<Field> fields) {
    std::string bytes;
    for (const Field& field : fields) {
        // Lowest byte first: 1000 in two bytes is E8 03. Bits beyond the field's width are
        // dropped.
        for (int i = 0; i < field.bytes; ++i) bytes += static_cast<char>(field.value >> 8 * i);
    }
    return bytes;
}

// Passing an earlier result as `soFar` continues that checksum, as if the bytes had been joined.
std::size_t checksumOf(const std::string& bytes, std::size_t soFar = 0) {
    return crc32(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// A zip archive in memory. Entries are stored as they are, since pictures and songs are compressed already.
class Zip {
public:
    void add(const std::string& name, const std::string& bytes) {
        constexpr std::size_t kVersion = 10;
        // One fixed date for all entries, so that equal items give equal archives.
        constexpr std::size_t kFirstOfJanuary1980 = 0x21;
        const std::size_t checksum = checksumOf(bytes);
        // Version, flags, method, time, date, checksum, both sizes, name length, extra length.
        const std::string header =
            littleEndian({{kVersion, 2}, {0, 2}, {0, 2}, {0, 2}, {kFirstOfJanuary1980, 2}, {checksum, 4}}) +
            littleEndian({{bytes.size(), 4}, {bytes.size(), 4}, {name.size(), 2}, {0, 2}});
        // Comment length, disk, two sets of attributes, where the entry starts.
        const std::string position = littleEndian({{0, 2}, {0, 2}, {0, 2}, {0, 4}, {entries_.size(), 4}});
        // Has to come before entries_ grows, because `position` holds the offset at which this
        // entry is about to start.
        directory_ += "PK\1\2" + littleEndian({{kVersion, 2}}) + header + position + name;
        entries_ += "PK\3\4" + header + name + bytes;
        ++count_;
    }

    std::string finish() const {
        return entries_ + directory_ + "PK\5\6" +
               littleEndian({{0, 4}, {count_, 2}, {count_, 2}, {directory_.size(), 4}, {entries_.size(), 4}, {0, 2}});
    }

private:
    std::string entries_;
    std::string directory_;
    std::size_t count_ = 0;
};

}  // namespace

void avoidRejectedSizes(Item& item) {
    // Decoders stop at a picture's end chunk.
    if (item.name.ends_with(".chs") && base::contains(kRejectedSizes, item.bytes.size())) item.bytes += '\0';
}

std::vector<ServedFile> packArchives(const std::vector<Item>& items) {
    // Dealt out in turn, which makes the steps about equally long.
    std::array<Zip, kVersionSteps> zips;
    int dealt = 0;
    for (const Item& item : items) {
        if (item.place != Place::Download) continue;
        if (item.name.size() > kLongestEntryName) throw std::runtime_error(item.name + ": the name is too long");
        // Only downloads advance the counter: ten of them give archives of 3, 3, 2 and 2. With
        // fewer than four, the remaining archives are still written, without entries.
        zips[dealt++ % kVersionSteps].add(item.name, item.bytes);
    }

    std::vector<ServedFile> files;
    std::string index = base::format("%d/2/*\nversion/archive/*\n", kVersionSteps);
    for (int step = 0; step < kVersionSteps; ++step) {
        files.push_back({base::format("resource%d.zip", step + 1), zips[step].finish()});
        index += base::format("%d/%s/*\n", step + 1, files.back().name.c_str());
    }
    files.push_back({"Resource_Data.dat", index});
    return files;
}

std::string stampOfDownloads(const std::vector<Item>& items) {
    std::size_t checksum = 0;
    for (const Item& item : items) {
        if (item.place == Place::Download) checksum = checksumOf(item.bytes, checksumOf(item.name, checksum));
    }
    return base::format("%08zx\n", checksum);
}

}  // namespace content
