#pragma once

// The skeleton: turns a pose into pieces on the screen.

#include <vector>

#include "figures/pieces.h"
#include "figures/pose.h"

namespace content {

struct Placement {
    Piece piece;
    Point at;  // of the piece's joint, from the ground between the feet
    double angle = 0;

    // Where a point of the piece ends up.
    Point place(Point fromJoint) const;
};

// Back to front. The figure looks down to the left in the front view, up to the right in the back view.
std::vector<Placement> arrange(const Pose& pose, View view);

const Placement& headAmong(const std::vector<Placement>& placements);

}  // namespace content
