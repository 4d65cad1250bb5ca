/*
 * Parses a request body into one JSON tree with checked reads, and builds the reply's tree and
 * text. The readers go through Request::at, and a missing key or unfit value ends in reject, which
 * throws Malformed. Elements of a list and objects appended to a reply point into their parent's
 * tree and share its ownership, so they stay valid after the parent handle is gone.
 */
#include "backend/core/message.h"

#include <json/json.h>

#include <algorithm>

#include "base/utf8.h"

namespace backend {
namespace {

constexpr int kDeepestNesting = 8;

[[noreturn]] void reject(std::string_view key) { throw Malformed("bad or missing \"" + std::string(key) + '"'); }

bool isSoundText(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = base::utf8Next(text);
        if (character == 0 || character == U'\uFFFD') return false;
    }
    return true;
}

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after strictMode, which writes its own, far higher stackLimit.
    builder["stackLimit"] = kDeepestNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

Request::Request(std::shared_ptr<const Json::Value> object) : object_(std::move(object)) {
    // Strict mode also lets an array be the root, and list() wraps elements of any type, so the
    // type is checked here for both.
    if (!object_->isObject()) throw Malformed("not a JSON object");
}

Request Request::parse(std::string_view body) {
    auto root = std::make_shared<Json::Value>();
    try {
        if (!makeReader()->parse(body.begin(), body.end(), root.get(), nullptr)) throw Malformed("not JSON");
    } catch (const Json::Exception&) {
        // Past the stack limit the reader throws instead of returning false.
        throw Malformed("JSON nested too deeply");
    }
    return Request(root);
}

const Json::Value& Request::at(std::string_view key) const {
    const Json::Value* value = object_->find(key.begin(), key.end());
    if (!value) reject(key);
    return *value;
}

int Request::integer(std::string_view key, int lowest, int highest) const {
    const Json::Value& value = at(key);
    // isInt comes first because asInt throws Json's own exception for other types; 3000000000
    // fails isInt rather than wrapping.
    if (!value.isInt() || value.asInt() < lowest || value.asInt() > highest) reject(key);
    return value.asInt();
}

std::string Request::text(std::string_view key, std::size_t maxBytes) const {
    const Json::Value& value = at(key);
    if (!value.isString()) reject(key);
    std::string text = value.asString();
    // Bytes, not characters: the default 511 holds 170 Hangul syllables of three bytes.
    if (text.size() > maxBytes || !isSoundText(text)) reject(key);
    return text;
}

std::vector<Request> Request::list(std::string_view key) const {
    const Json::Value& array = at(key);
    if (!array.isArray()) reject(key);
    std::vector<Request> elements;
    for (const Json::Value& element : array) elements.push_back(Request({object_, &element}));
    return elements;
}

Reply::Reply() : object_(std::make_shared<Json::Value>(Json::objectValue)) {}

Reply::Reply(std::shared_ptr<Json::Value> object) : object_(std::move(object)) {}

Json::Value& Reply::at(std::string_view key) { return (*object_)[std::string(key)]; }

Reply& Reply::setInteger(std::string_view key, std::int64_t value) {
    // The protocol's numbers have 32 bits.
    at(key) = static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
    return *this;
}

Reply& Reply::setReal(std::string_view key, double value) {
    at(key) = value;
    return *this;
}

Reply& Reply::setText(std::string_view key, std::string_view value) {
    at(key) = std::string(value);
    return *this;
}

Reply& Reply::set(const Row& row) {
    for (const Row::Column& column : row.columns()) {
        std::visit([&](const auto& value) { set(column.name, value); }, column.value);
    }
    return *this;
}

Reply& Reply::setList(std::string_view key, const Rows& rows) {
    // Assigned before the loop, so no rows still give an empty array, and a second call replaces
    // the objects of the first.
    at(key) = Json::arrayValue;
    for (const Row& row : rows) append(key).set(row);
    return *this;
}

Reply Reply::append(std::string_view key) { return Reply({object_, &at(key).append(Json::objectValue)}); }

std::string Reply::json() const {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, *object_);
}

}  // namespace backend
