#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/common.h"

namespace Json {
class Value;
}

// A JSON object from outside. Nothing here throws: a key that is missing or of the wrong type reads as 0 or empty.
class Reply {
public:
    // Nothing unless the text is one JSON object.
    static std::optional<Reply> parse(std::string_view text);

    int result() const { return (*this)["RESULT"]; }
    bool ok() const { return result() == 0; }
    bool has(std::string_view key) const;

    int operator[](std::string_view key) const;
    int within(std::string_view key, int least, int most) const { return std::clamp((*this)[key], least, most); }
    int count(std::string_view key) const { return std::max((*this)[key], 0); }
    bool flag(std::string_view key) const { return (*this)[key] != 0; }
    float real(std::string_view key) const;

    // The nearest of the enumerators from `first` to `last`.
    template <class Enum>
    Enum oneOf(std::string_view key, Enum first, Enum last) const {
        return static_cast<Enum>(within(key, toInt(first), toInt(last)));
    }

    // Valid as long as the reply. A Text field cuts it to size.
    std::string_view text(std::string_view key) const;

    // The values of prefix + "0", prefix + "1", ...
    template <std::size_t Count>
    std::array<int, Count> numbered(std::string_view prefix, int first = 0) const {
        std::array<int, Count> values{};
        for (int& value : values) value = (*this)[std::string(prefix) + std::to_string(first++)];
        return values;
    }

    // The element of `container` whose index the key holds, or null when there is no such element.
    template <class Container>
    auto* pick(std::string_view key, Container& container) const {
        return elementAt(container, (*this)[key]);
    }

    Reply object(std::string_view key) const;

    // The objects of an array, up to `limit` of them.
    std::vector<Reply> list(std::string_view key, std::size_t limit = std::string_view::npos) const;

private:
    explicit Reply(std::shared_ptr<const Json::Value> value) : value_(std::move(value)) {}

    const Json::Value& member(std::string_view key) const;

    std::shared_ptr<const Json::Value> value_;  // keeps the whole document alive
};
