#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drive {

// A damaged form of a JSON text, the same for the same seed and variant: keys taken out, values of the wrong type,
// numbers that are huge or negative, overlong texts (some cut inside a character) and overlong arrays. The variants of
// one seed damage each value in turn, then each again by another rule, and sometimes one more elsewhere. What is no
// JSON is cut short.
std::string damageJson(std::string_view json, std::uint32_t seed, int variant);

}  // namespace drive
