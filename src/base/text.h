#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "base/utf8.h"

namespace base {

// A text in a field of `Bytes` bytes, terminator included. What does not fit is cut on a character boundary.
template <std::size_t Bytes>
class Text {
public:
    constexpr Text() = default;
    Text(const char* text) { assign(text); }
    Text(std::string_view text) { assign(text); }
    Text(const std::string& text) { assign(text); }
    template <std::size_t Other>
    Text(const Text<Other>& text) {
        assign(text.view());
    }

    // Bounded, because a field read from a file may lack its terminator.
    std::string_view view() const { return {bytes_, strnlen(bytes_, Bytes - 1)}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return bytes_; }

    bool empty() const { return bytes_[0] == '\0'; }
    void clear() { *this = Text(); }

    bool operator==(std::string_view other) const { return view() == other; }

private:
    void assign(std::string_view text) {
        text = utf8Cut(text, Bytes - 1);
        text.copy(bytes_, text.size());
    }

    char bytes_[Bytes] = {};
};

// printf into a string. The pattern is always one of our own literals, never a text from outside.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The leading decimal number of `text` as atoi reads it, held within the range of int; 0 when there is none.
int toInt(std::string_view text);

}  // namespace base
