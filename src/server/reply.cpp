/*
 * Reads JSON without throwing. Every reader looks its key up through member(), which yields a null
 * value for a missing one, and then falls back by type. Nested replies share ownership of the
 * whole document.
 */
#include "server/reply.h"

#include <json/json.h>

#include <limits>

std::optional<Reply> Reply::parse(std::string_view text) {
    const auto document = std::make_shared<Json::Value>();
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), document.get(), nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
    if (!document->isObject()) return std::nullopt;
    return Reply(document);
}

const Json::Value& Reply::member(std::string_view key) const {
    // A Reply may itself hold null, as object() gives for a missing key, so chained reads end in 0
    // or empty too.
    const Json::Value* found = value_->isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

bool Reply::has(std::string_view key) const { return !member(key).isNull(); }

int Reply::operator[](std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    const Json::Value& value = member(key);
    if (!value.isNumeric() && !value.isBool()) return 0;
    // Clamped as a double, since asInt() throws when out of range: 3000000000 becomes 2147483647,
    // and 2.9 becomes 2.
    return static_cast<int>(std::clamp<double>(value.asDouble(), Limits::min(), Limits::max()));
}

float Reply::real(std::string_view key) const {
    const Json::Value& value = member(key);
    return value.isNumeric() ? value.asFloat() : 0.0f;
}

std::string_view Reply::text(std::string_view key) const {
    const Json::Value& value = member(key);
    return value.isString() ? value.asCString() : "";
}

// The pointer aims at the member but shares ownership of the document.
Reply Reply::object(std::string_view key) const { return Reply({value_, &member(key)}); }

std::vector<Reply> Reply::list(std::string_view key, std::size_t limit) const {
    std::vector<Reply> elements;
    const Json::Value& array = member(key);
    if (!array.isArray()) return elements;
    for (const Json::Value& element : array) {
        // Elements that are not objects are skipped and don't count towards the limit.
        if (element.isObject() && elements.size() < limit) elements.push_back(Reply({value_, &element}));
    }
    return elements;
}
