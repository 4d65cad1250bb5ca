#pragma once

#include <string>
#include <vector>

#include "kit/bundle.h"

namespace content {

struct ServedFile {
    std::string name;
    std::string bytes;
};

// The game takes a downloaded picture of either of two sizes for an error page. This lengthens such a picture.
void avoidRejectedSizes(Item& item);

// The downloads among `items` as one zip archive for each version step, followed by the index of those.
std::vector<ServedFile> packArchives(const std::vector<Item>& items);

// A line that changes whenever the name or the bytes of a download do.
std::string stampOfDownloads(const std::vector<Item>& items);

}  // namespace content
