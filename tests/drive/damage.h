#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drive {

// A damaged form of a JSON text, the same for the same seed: keys taken out, values of the wrong type, numbers that
// are huge or negative, overlong texts (some cut inside a character) and overlong arrays. What is no JSON is cut short.
std::string damageJson(std::string_view json, std::uint32_t seed);

}  // namespace drive
