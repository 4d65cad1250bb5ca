#pragma once

#include <string>
#include <string_view>

namespace support {

// A PNG of a few dozen bytes that claims to be `width` x `height` pixels, though its data holds a single one. Each
// chunk has its right checksum. `whole` ends it as a PNG ends; else it stops after its data.
std::string pngClaiming(int width, int height, bool whole = true);

// The PNG with one more chunk before its end, with its right checksum.
std::string withChunk(const std::string& png, std::string_view type, std::string_view data);

}  // namespace support
