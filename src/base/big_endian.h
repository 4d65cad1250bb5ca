#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Reads signed big-endian numbers. Past the end of the data it reads zeros and is no longer ok().
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : rest_(bytes) {}

    int int8() { return static_cast<std::int8_t>(take(1)); }
    int int16() { return static_cast<std::int16_t>(take(2)); }
    int int32() { return static_cast<std::int32_t>(take(4)); }

    std::string_view bytes(std::size_t count) {
        if (rest_.size() < count) {
            ok_ = false;
            return rest_ = {};
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    bool ok() const { return ok_; }
    std::size_t remaining() const { return rest_.size(); }

private:
    std::uint32_t take(std::size_t count) {
        std::uint32_t value = 0;
        for (const char byte : bytes(count)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    std::string_view rest_;
    bool ok_ = true;
};

// Appends the low `count` bytes of `value`, the highest first.
inline void appendBigEndian(std::string& bytes, int value, int count = 4) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

}  // namespace base
