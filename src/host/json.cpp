/*
 * Wraps the JSON library so that text from outside cannot raise an error in the callers: bad input
 * turns into an empty object, 0 or an empty string.
 */
#include "host/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace host {

Json::Value parseObject(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        // Valid JSON that is not an object, such as an array, falls through to the empty object as
        // well.
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return Json::objectValue;
}

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

// The object test comes first because looking up a key in, say, an array is an error in the
// library. A number that does not fit an int, such as 3000000000 or 5.5, gives 0.
int intAt(const Json::Value& object, const std::string& key) {
    return object.isObject() && object[key].isInt() ? object[key].asInt() : 0;
}

std::string textAt(const Json::Value& object, const std::string& key) {
    return object.isObject() && object[key].isString() ? object[key].asString() : std::string();
}

}  // namespace host
