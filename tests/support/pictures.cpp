/*
 * Makes unusual PNG files for tests by patching the bytes of a properly encoded one and computing
 * new checksums for what was changed.
 */
#include "support/pictures.h"

#include <zlib.h>

#include "base/big_endian.h"
#include "engine/image.h"

namespace support {
namespace {

// The closing chunk has no data: 4 bytes of length, 4 of type and 4 of checksum.
constexpr std::size_t kEndChunk = 12;

void appendChecksum(std::string& bytes, std::string_view covered) {
    const auto* start = reinterpret_cast<const Bytef*>(covered.data());
    const auto checksum = static_cast<int>(crc32(0, start, static_cast<uInt>(covered.size())));
    base::appendBigEndian(bytes, checksum);
}

}  // namespace

std::string pngClaiming(int width, int height, bool whole) {
    // The signature and the header's length, then its type and data, which its checksum covers.
    constexpr std::size_t kHeaderStart = 8 + 4;
    constexpr std::size_t kHeaderBytes = 4 + 13;
    const std::string real = engine::Image::filled(1, 1).encodePng();

    std::string header = real.substr(kHeaderStart, kHeaderBytes);
    std::string size;
    base::appendBigEndian(size, width);
    base::appendBigEndian(size, height);
    // Width and height are the 8 bytes right after the 4 of the chunk type.
    header.replace(4, size.size(), size);
    // The header can be both source and target because the checksum is computed before the string
    // grows.
    appendChecksum(header, header);

    std::string claim = real.substr(0, kHeaderStart) + header + real.substr(kHeaderStart + kHeaderBytes + 4);
    if (!whole) claim.resize(claim.size() - kEndChunk);
    return claim;
}

std::string withChunk(const std::string& png, std::string_view type, std::string_view data) {
    std::string chunk;
    // The length counts the data alone, while the checksum covers the type too: 5 bytes of data
    // make a chunk of 17.
    base::appendBigEndian(chunk, static_cast<int>(data.size()));
    const std::string covered = std::string(type) + std::string(data);
    chunk += covered;
    appendChecksum(chunk, covered);
    // The picture must end with its closing chunk, since the new one goes right before those last
    // 12 bytes.
    return png.substr(0, png.size() - kEndChunk) + chunk + png.substr(png.size() - kEndChunk);
}

}  // namespace support
