#pragma once

#include <functional>
#include <string_view>

#include "kit/canvas.h"
#include "kit/job.h"

namespace content {

using Drawing = std::function<void(Canvas&)>;

// A name that ends in ".png" goes into the package, one that ends in ".chs" into the resource archives.
void savePicture(std::string_view name, const Canvas& canvas);

// `id` is atlas x 1000 + frame. The packer finds it a place.
void saveFrame(int id, const Canvas& canvas);

// The same in one go: a fresh canvas is drawn on and saved.
void picture(std::string_view name, int width, int height, const Drawing& draw);
void frame(int id, int width, int height, const Drawing& draw);

}  // namespace content
