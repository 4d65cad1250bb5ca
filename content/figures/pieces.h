#pragma once

// The pieces that a body is cut into, and where each lies on a character's two clothes sheets.

#include <array>
#include <vector>

#include "kit/geometry.h"

namespace content {

enum class View { Front, Back };

// The bones, in pixels.
constexpr double kUpperArmLength = 16;
constexpr double kForearmLength = 15;
constexpr double kThighLength = 17;
constexpr double kShinLength = 16;

// The game can turn a piece but not squash it, so each limb is drawn at several lengths for stretching and
// foreshortening.
inline constexpr std::array kLimbLengths = {1.28, 1.0, 0.8, 0.58, 0.3};

// Limbs hang down from their middle. The other pieces are drawn around the joint that carries them.
enum class PieceKind { Wings, Torso, UpperArm, Forearm, Hand, Hips, Thigh, Shin, Shoe, Shadow, Prop, Head };

struct Piece {
    PieceKind kind;
    int variant = 0;  // a limb length, a Grip, a Prop or kTurned

    bool operator==(const Piece&) const = default;
};

// A head, torso, hips or shoe as the other view has it, for a figure that spins round within one sprite.
constexpr int kTurned = 1;

constexpr View opposite(View view) { return view == View::Front ? View::Back : View::Front; }

enum class Sheet { Top = 0, Bottom = 1 };

struct Cell {
    Piece piece;
    Sheet sheet;
    Rect area;    // on the sheet
    Point joint;  // on the sheet
};

// Of every piece but the unturned head, which the game puts together from pictures of its own.
const std::vector<Cell>& cells();
const Cell& cellOf(Piece piece);
Rect sheetBounds(Sheet sheet);

// The game draws the head's pictures centred on one point, and the eyes at a fixed place on the blank face.
constexpr Rect kFaceCanvas{0, 0, 180, 200};
constexpr Point kHeadOnFaceCanvas{94, 112};

}  // namespace content
