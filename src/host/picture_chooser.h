#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The side of a profile photo, which the screens draw at its own size.
constexpr int kPhotoSide = 128;

// Offers the pictures in `folders`, and takes any that is dropped on the window. `chosen` gets the middle square of the
// picture as a PNG of a photo's size; it is not called when the player gives up.
void showPictureChooser(const std::vector<std::string>& folders, std::function<void(std::string_view png)> chosen);

}  // namespace host
