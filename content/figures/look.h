#pragma once

// What one character looks like.

#include "kit/color.h"

namespace content {

enum class HairStyle {
    Crop,
    Spiky,
    Shaggy,
    Quiff,
    Crest,
    Afro,
    Locs,
    TopKnot,
    Bob,
    Long,
    Wavy,
    Ponytail,
    TwinTails,
    Buns,
    Braids,
    Ringlets,
};
enum class Fringe { Wispy, Blunt, Swept, Parted, Choppy, Back, Curly };
enum class Eyes { Round, Lashes, Cat, Gentle, Bold, Cool };
enum class Mouth { Smile, Kitten, Smirk, Grin, Lips };
enum class FaceMark { None, Freckles, Mole, Sticker, Plaster, Goatee };
enum class Eyewear { None, Round, Square, Shades, Stars, Visor };

// Those before Headphones cover the top of the hair.
enum class Headwear {
    Cap,
    Beanie,
    Fedora,
    TopHat,
    Beret,
    PeakedCap,
    Headphones,
    CatHeadphones,
    Headband,
    Bow,
    Flower,
    StarClip,
    CatEars,
    BunnyEars,
    Horns,
    Tiara,
    Crown,
    Halo,
    None,
};

enum class Top {
    Tee,
    Stripes,
    Hoodie,
    Tank,
    Crop,
    Shirt,
    Sailor,
    Overalls,
    Track,
    Jacket,
    Vest,
    Suit,
    Uniform,
    Dress,
    Tailcoat
};
enum class Bottom { Trousers, Baggy, Shorts, Skirt, Pleats, Tutu, Gown };
enum class Legwear { None, Socks, Stockings };
enum class Shoes { Sneakers, Smart, Boots };
enum class Wings { None, Tail, Cape, Fairy, Bat, Angel };

struct Look {
    bool female = false;
    int grade = 0;  // 0 to 5: the higher, the more trim and glitter

    Color skin;
    Color hair;
    Color hairTips;
    Color iris;
    HairStyle hairStyle = HairStyle::Crop;
    Fringe fringe = Fringe::Wispy;
    Eyes eyes = Eyes::Round;
    Mouth mouth = Mouth::Smile;
    FaceMark mark = FaceMark::None;
    Eyewear eyewear = Eyewear::None;
    Headwear headwear = Headwear::None;

    Color main;    // of the top
    Color second;  // of the bottom
    Color accent;  // of ties, prints, shoes and hair ornaments
    Top top = Top::Tee;
    Bottom bottom = Bottom::Trousers;
    Legwear legwear = Legwear::None;
    Shoes shoes = Shoes::Sneakers;
    Wings wings = Wings::None;
    bool apron = false;

    bool hatted() const { return headwear < Headwear::Headphones; }
    bool trimmed() const { return grade >= 3; }
    bool glitters() const { return grade >= 4; }
};

int characterCount();

// By row of the character table.
const Look& lookOf(int character);

}  // namespace content
