#pragma once

// What many pieces of furniture are made of, and what stands on them.

#include "figures/ink.h"
#include "figures/metrics.h"
#include "interior/model.h"
#include "kit/kit.h"

namespace content {

inline constexpr Color kSteel = rgb(0xB4BAD6);
inline constexpr Color kPlastic = rgb(0x2C2744);
inline constexpr Color kGlass = rgb(0xDDF3FF);
inline constexpr Color kTimber = rgb(0xB87840);
inline constexpr Color kSponge = rgb(0xF2C27E);
inline constexpr Color kCocoa = rgb(0x7A4330);
inline constexpr Color kLeaf = rgb(0x3DB56A);
inline constexpr Color kBone = rgb(0xF3EBDA);

// The middle of place `index` of `count` equal ones along a line of `length` that is centred on 0.
constexpr double spread(int index, int count, double length) { return length * ((index + 0.5) / count - 0.5); }

// On a level circle; 45 degrees is nearest to the viewer, and the half from -45 to 135 faces them.
Vec around(double radius, double degrees, double height = 0);

// Flat, on any face.
void stripes(Canvas& canvas, const Path& shape, int count, Color first, Color second);  // side by side
void planks(Canvas& canvas, Rect area, int count, Color wood);                          // seams across x
void loudspeaker(Canvas& canvas, Point center, double radius, Color rim);
void levelMeter(Canvas& canvas, Rect area, Color low, Color high, bool loud);
void icing(Canvas& canvas, Rect area, Color color);  // runs down from the top of `area`
void sprinkles(Canvas& canvas, const Path& shape, int count);
void swirl(Canvas& canvas, double radius, Color first, Color second);

// Structure.
void fourLegs(const Scene& s, Vec size, Color color, double thickness = 4);
void pedestal(const Scene& s, double radius, double height, Color color);
void truss(const Scene& s, Vec from, Vec to, Color color);
void bulbRow(const Scene& s, Vec from, Vec to, int count, Color color);
void bunting(const Scene& s, Vec topMiddle, double width);  // on a front face
void speakerBox(const Scene& s, Vec foot, Vec size, Color color, Color rim);

// Small things, placed by their foot.
void bottle(const Scene& s, Vec foot, Color color);
void cocktail(const Scene& s, Vec foot, Color drink);
void tumbler(const Scene& s, Vec foot, Color drink);
void flask(const Scene& s, Vec foot, Color potion);
void iceBucket(const Scene& s, Vec foot);
void flame(const Scene& s, Vec foot, double height);
void candle(const Scene& s, Vec foot, double height);
void skull(const Scene& s, Vec foot);
void strawberry(const Scene& s, Vec foot, double size = 1);
void whippedCream(const Scene& s, Vec foot, double radius, Color color);
void pumpkin(const Scene& s, Vec foot, double radius, Color color);
void jackOLantern(const Scene& s, Vec foot, double radius, Color color);
void lollipop(const Scene& s, Vec foot, double height, double radius, Color first, Color second);
void balloon(const Scene& s, Vec knot, Vec center, Color color);
void palmTree(const Scene& s, Vec foot, double height, Color leaves = kLeaf);
void parasol(const Scene& s, Vec center, double radius, Color first, Color second);
void emblem(const Scene& s, Vec center, Glyph shape, double size, std::optional<Color> tint = {});  // on a front face

Path batShape();                               // 40 wide
Path frondShape();                             // 50 long, from the origin to the right
Path boardShape(double length, double width);  // a surfboard along x

}  // namespace content
