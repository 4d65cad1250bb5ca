#pragma once

#include "kit/random.h"
#include "street/district.h"

// What stands about in the street. Each is drawn at the scene's origin; long ones lie along x.
namespace content {

struct Prop : Scene {
    Prop(Canvas& target, const District& place, int index) : Scene(target), district(place), variant(index) {}

    const District& district;
    int variant;  // picks colours and shapes
};

void tree(const Prop& prop);
void planter(const Prop& prop);
void streetLamp(const Prop& prop);
void bench(const Prop& prop);
void parkedCar(const Prop& prop);
void taxi(const Prop& prop);
void snackStall(const Prop& prop);
void fountain(const Prop& prop);
void snowman(const Prop& prop);
void parasol(const Prop& prop);
void boat(const Prop& prop);
void floatingLantern(const Prop& prop);

// A mass of leaves, lit from above.
void foliage(Canvas& canvas, Point center, double radius, Color color, Random& random);

}  // namespace content
