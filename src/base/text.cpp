/*
 * Builds printf-style strings and reads decimal numbers.
 */
#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace base {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    char* bytes = nullptr;
    const int length = vasprintf(&bytes, pattern, arguments);
    va_end(arguments);
    if (length < 0) return {};

    std::string text(bytes, length);
    // vasprintf allocated the buffer, and the string holds a copy.
    std::free(bytes);
    return text;
}

int toInt(std::string_view text) {
    // The copy adds the terminator that a view may lack; "99999999999" ends as 2147483647.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace base
