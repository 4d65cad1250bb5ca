#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/core/database.h"

namespace Json {
class Value;
}

namespace backend {

// The request lacks a key, or has a value that no client sends.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON object to read. Every reader throws Malformed rather than guess.
class Request {
public:
    static constexpr std::size_t kLongestText = 511;  // bytes

    static Request parse(std::string_view body);

    int integer(std::string_view key, int lowest = INT_MIN, int highest = INT_MAX) const;
    int amount(std::string_view key) const { return integer(key, 0); }
    bool flag(std::string_view key) const { return integer(key) != 0; }
    std::string text(std::string_view key, std::size_t maxBytes = kLongestText) const;
    std::vector<Request> list(std::string_view key) const;

    // A value of an enum that counts from 0 to `last`.
    template <class Enum>
    Enum choice(std::string_view key, Enum last) const {
        return static_cast<Enum>(integer(key, 0, static_cast<int>(last)));
    }

    // The keys "Dance0", "Dance1" ... for the prefix "Dance".
    template <std::size_t Count>
    std::array<int, Count> numbered(const std::string& prefix, int lowest = INT_MIN, int highest = INT_MAX) const {
        std::array<int, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) values[i] = integer(prefix + std::to_string(i), lowest, highest);
        return values;
    }

private:
    explicit Request(std::shared_ptr<const Json::Value> object);
    const Json::Value& at(std::string_view key) const;

    std::shared_ptr<const Json::Value> object_;
};

// A JSON object to fill. Copies refer to the same object.
class Reply {
public:
    Reply();

    // Flags and enums go out as numbers.
    template <class T>
    Reply& set(std::string_view key, const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return setReal(key, value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return setInteger(key, static_cast<std::int64_t>(value));
        } else {
            return setText(key, value);
        }
    }

    // Every column goes out under its own name: a query's aliases are the protocol's keys.
    Reply& set(const Row& row);

    // Sets the array `key` to one object a row, or to none.
    Reply& setList(std::string_view key, const Rows& rows = {});

    // Adds an object to the array `key`, and returns it.
    Reply append(std::string_view key);

    std::string json() const;

private:
    explicit Reply(std::shared_ptr<Json::Value> object);
    Json::Value& at(std::string_view key);

    Reply& setInteger(std::string_view key, std::int64_t value);
    Reply& setReal(std::string_view key, double value);
    Reply& setText(std::string_view key, std::string_view value);

    std::shared_ptr<Json::Value> object_;
};

}  // namespace backend
