#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace host {

// The object in `text`; an empty one when it holds anything else.
Json::Value parseObject(std::string_view text);

// On one line, with Korean left readable.
std::string toText(const Json::Value& value);

// A member of an object from outside; 0 or empty when it is missing or of another type.
int intAt(const Json::Value& object, const std::string& key);
std::string textAt(const Json::Value& object, const std::string& key);

}  // namespace host
