#pragma once

// Motions and dances, read from motions.txt and dances.txt as key poses and filled in to one pose a tick.

#include <string_view>
#include <vector>

#include "figures/pose.h"

namespace content {

struct Animation {
    std::vector<Pose> frames;
    Pose poster;  // the moment that stands for the whole in a still picture
};

// By the names in those files: "wave", "spin-records"; "disco", "windmill". An unknown one is an error.
const Animation& motion(std::string_view name);
const Animation& dance(std::string_view name);

}  // namespace content
