#pragma once

#include <string>
#include <string_view>

#include "backend/core/call.h"

namespace backend {

constexpr int kPhotoSlots = 7;  // slot 0 is the main photo

struct PhotoId {
    int user;
    int slot;
};

// Both refuse with an HTTP status. Only the user's own token may store.
void storePhoto(World& world, PhotoId photo, std::string_view token, std::string_view png);
std::string loadPhoto(World& world, PhotoId photo, const std::string& stockFolder);

// Sets "photo0".."photo6": 0 where there is a picture, else -1.
void describePhotos(Call& call);

}  // namespace backend
