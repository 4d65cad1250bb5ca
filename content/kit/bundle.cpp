/*
 * Writes and reads bundles as a plain run of records: the place as a number, then name, origin and
 * bytes, each behind its length. There is no header or count, so reading goes on until nothing is
 * left, and writer and reader must keep the same field order. Files are left untouched when their
 * content would not change.
 */
#include "kit/bundle.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "base/big_endian.h"
#include "base/containers.h"
#include "base/files.h"

namespace content {
namespace {

// Takes four bytes off the front of rest, so successive calls walk through the bundle.
int takeNumber(std::string_view& rest) {
    base::BigEndianReader reader(rest);
    const int number = reader.int32();
    if (!reader.ok()) throw std::runtime_error("a bundle is cut short");
    rest.remove_prefix(sizeof(std::int32_t));
    return number;
}

std::string takeField(std::string_view& rest) {
    // A negative length turns into a huge unsigned value and so fails the check below like any
    // other length past the end.
    const std::size_t size = takeNumber(rest);
    if (size > rest.size()) throw std::runtime_error("a bundle is cut short");
    std::string field(rest.substr(0, size));
    rest.remove_prefix(size);
    return field;
}

}  // namespace

void writeBundle(const std::string& path, const std::vector<Item>& items) {
    std::string bytes;
    for (const Item& item : items) {
        base::appendBigEndian(bytes, base::toInt(item.place));
        for (const std::string* field : {&item.name, &item.origin, &item.bytes}) {
            base::appendBigEndian(bytes, field->size());
            bytes += *field;
        }
    }
    writeIfChanged(path, bytes);
}

std::vector<Item> readBundle(const std::string& path) {
    const std::string bytes = readWholeFile(path);
    std::vector<Item> items;
    for (std::string_view rest = bytes; !rest.empty();) {
        // Braces guarantee evaluation from left to right, which the reads rely on; as ordinary
        // function arguments they could run in any order.
        items.push_back({static_cast<Place>(takeNumber(rest)), takeField(rest), takeField(rest), takeField(rest)});
    }
    return items;
}

void sortItems(std::vector<Item>& items) {
    const auto key = [](const Item& item) { return std::tie(item.place, item.name); };
    std::ranges::sort(items, {}, key);
    std::string faults;
    // After sorting, equal keys are neighbours. All clashes are gathered before throwing, so one
    // run reports every one; three equal items give two lines.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (key(items[i - 1]) != key(items[i])) continue;
        faults += "\n  " + items[i].name + " by " + items[i - 1].origin + " and by " + items[i].origin;
    }
    if (!faults.empty()) throw std::runtime_error("made twice:" + faults);
}

std::string readWholeFile(const std::string& path) {
    std::optional<std::string> bytes = base::readFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

void writeIfChanged(const std::string& path, std::string_view bytes) {
    // A missing file compares unequal even to empty bytes, so an empty file still gets created.
    if (base::readFile(path) == bytes) return;
    // A bare file name has no parent path; making it absolute first yields the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!base::replaceFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace content
