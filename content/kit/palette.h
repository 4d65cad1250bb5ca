#pragma once

#include <array>

#include "kit/color.h"

namespace content {

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kWhite = rgb(0xFFFFFF);

// The night: backdrops, frames and outlines, darkest first.
inline constexpr Color kMidnight = rgb(0x0F0826);
inline constexpr Color kInk = rgb(0x26113F);
inline constexpr Color kNight = rgb(0x2B1A5E);
inline constexpr Color kDusk = rgb(0x47299A);
inline constexpr Color kLavender = rgb(0xC9B6FF);

// The lights.
inline constexpr Color kPink = rgb(0xFF4FA7);
inline constexpr Color kRed = rgb(0xF5405A);
inline constexpr Color kOrange = rgb(0xFF8C2B);
inline constexpr Color kGold = rgb(0xFFC22E);
inline constexpr Color kYellow = rgb(0xFFE866);
inline constexpr Color kLime = rgb(0x9BE33C);
inline constexpr Color kGreen = rgb(0x35C759);
inline constexpr Color kMint = rgb(0x2FE3B8);
inline constexpr Color kCyan = rgb(0x35D6FF);
inline constexpr Color kBlue = rgb(0x3D8BFF);
inline constexpr Color kViolet = rgb(0x9354FF);
inline constexpr Color kMagenta = rgb(0xDD48F5);
inline constexpr std::array kNeon = {kPink, kCyan, kGold, kViolet, kMint, kOrange};

// Paper: the faces on which the game prints its brown texts, and those browns.
inline constexpr Color kPaper = rgb(0xFFFDF8);
inline constexpr Color kCream = rgb(0xFFF4E2);
inline constexpr Color kSand = rgb(0xF1DCC0);
inline constexpr Color kTan = rgb(193, 153, 119);
inline constexpr Color kBrown = rgb(132, 83, 42);

// Materials.
inline constexpr Color kSilver = rgb(0xD5DAEA);
inline constexpr Color kGrey = rgb(0x9793AB);
inline constexpr Color kSlate = rgb(0x4B4668);
inline constexpr Color kBronze = rgb(0xD98A4E);
inline constexpr Color kWood = rgb(0xB0703C);
inline constexpr Color kSkin = rgb(0xFFD9B8);

// One colour for each star grade, from one star to six.
inline constexpr std::array kGradeColors = {kGrey, kGreen, kBlue, kViolet, kPink, kGold};

}  // namespace content
