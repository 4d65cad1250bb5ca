#pragma once

// The size of a character, for art that has to fit around one. In pixels at 100 %.

namespace content {

constexpr int kFeetBelowTilePoint = 22;  // a character drawn at (x, y) stands on the ground at (x, y + 22)
constexpr int kFigureHeight = 146;       // from the ground to the top of ordinary hair
constexpr int kSeatHeight = 22;          // from the ground to the top of a seat, in the middle of its tile
constexpr int kCounterHeight = 42;       // a bar or DJ desk that the hands of the staff work on
constexpr int kStageHeight = 50;         // dancers are drawn this much higher
constexpr int kPodiumHeight = 18;        // under the two show dancers

}  // namespace content
