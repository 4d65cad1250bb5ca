#pragma once

#include <cstddef>
#include <string_view>

namespace base {

// Bytes of the character that starts with `lead`; 1 for a byte that starts none.
constexpr std::size_t utf8CharBytes(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF8) return 1;
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    return byte >= 0xC0 ? 2 : 1;
}

constexpr bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The longest start of `text` that has at most `maxBytes` bytes and splits no character.
constexpr std::string_view utf8Cut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && isUtf8Continuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

// Characters in `text`, whatever their script.
constexpr int utf8Length(std::string_view text) {
    int length = 0;
    for (const char byte : text) length += isUtf8Continuation(byte) ? 0 : 1;
    return length;
}

// Takes the first character off `text` and returns it; a damaged one gives U+FFFD.
constexpr char32_t utf8Next(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t bytes = utf8CharBytes(text.front());
    text.remove_prefix(1);
    if (bytes == 1) return lead < 0x80 ? lead : kReplacement;

    char32_t code = lead & (0x7F >> bytes);
    for (std::size_t i = 1; i < bytes; ++i) {
        if (text.empty() || !isUtf8Continuation(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace base
