// A character's look is drawn by lot from what suits its gender, job and grade; the lot depends only on its id.

#include "figures/look.h"

#include <vector>

#include "figures/ink.h"
#include "kit/random.h"
#include "tables/table.h"

namespace content {
namespace {

template <class T>
using Choices = std::vector<T>;

enum class Trade { Dj, Bartender, Dancer, Ticketer };

// Entries are picked by lot, so adding or removing one can change the colours of existing
// characters, not just of new ones.
constexpr std::array kSkins = {rgb(0xFFE6D4), rgb(0xFFE0C6), rgb(0xFFDABA), rgb(0xFFE3CE),
                               rgb(0xFBCFA6), rgb(0xF0BB8C), rgb(0xD99C6C), rgb(0xB2764F)};
constexpr std::array kNaturalHair = {rgb(0x3F3A52), rgb(0x54393A), rgb(0x7A4A34), rgb(0xA56A3E), rgb(0xC9853F),
                                     rgb(0xF2CB72), rgb(0xB4492F), rgb(0x8D7B78), rgb(0x37477A)};
constexpr std::array kDyedHair = {rgb(0xFF8FC0), rgb(0x7CC8FF), rgb(0xB592FF), rgb(0x6FE0C2), rgb(0xFF9548),
                                  rgb(0xE9EAF8), rgb(0xEE4B62), rgb(0xFFE27E), rgb(0x6C6CF0)};
constexpr std::array kIrises = {rgb(0x9A5A2E), rgb(0x7A4630), rgb(0x3E8FE0), rgb(0x3DAE72),
                                rgb(0x9A5FE0), rgb(0xE09A2A), rgb(0xE04F7E), rgb(0x27B5C4)};

// In the clothes `main` colours sleeves, `second` trousers and shorts, and `accent` shoes and
// small trimmings.
struct Scheme {
    Color main;
    Color second;
    Color accent;
};

constexpr Color kDenim = rgb(0x4A72BE);
constexpr Color kNavy = rgb(0x323F86);
constexpr Color kWine = rgb(0xA82850);
constexpr Color kKhaki = rgb(0xCDB083);

// For DJs and dancers below grade 2.
constexpr Scheme kCasualSchemes[] = {
    {kLinen, kDenim, kRed},        {rgb(0xFFD65A), kDenim, kRed},     {rgb(0x7FD0F5), kKhaki, kOrange},
    {rgb(0xFF9DBF), kNavy, kCyan}, {rgb(0x7ED9A4), kCharcoal, kGold}, {rgb(0xF4695F), kCharcoal, kYellow},
    {kLavender, kNavy, kPink},     {rgb(0xFFA552), kSlate, kMint},    {kBlue, kLinen, kGold},
    {kCream, kWine, kGreen}};
// For DJs and dancers from grade 2, and for about half of the bartenders and ticketers from grade
// 4.
constexpr Scheme kClubSchemes[] = {{kPink, kCharcoal, kCyan}, {kCyan, kLinen, kMagenta},   {kViolet, kCharcoal, kLime},
                                   {kCharcoal, kRed, kGold},  {kLinen, kViolet, kPink},    {kMint, kNavy, kYellow},
                                   {kRed, kLinen, kBlue},     {kGold, kDusk, kPink},       {kMagenta, kNavy, kMint},
                                   {kLinen, kLinen, kCyan},   {kBlue, kCharcoal, kOrange}, {kLime, kCharcoal, kViolet}};
constexpr Scheme kFormalSchemes[] = {
    {kCharcoal, kCharcoal, kRed}, {kWine, kCharcoal, kGold},         {kNavy, kNavy, kPink},
    {kDusk, kCharcoal, kMint},    {rgb(0x1F8A74), kCharcoal, kGold}, {kRed, kNavy, kGold},
    {kBlue, kLinen, kRed},        {rgb(0x8A5636), kKhaki, kGreen}};

// Needs gender and grade to be set already. Each draw moves the lot on, so a draw added or removed
// here also changes the clothes and accessories chosen later.
void chooseHead(Look& look, Random& lot) {
    using enum HairStyle;
    look.skin = lot.pick(kSkins);
    look.iris = lot.pick(kIrises);
    // The chance of dyed hair grows with the grade: 5 percent at grade 0, 39 at grade 2 and 90 at
    // grade 5.
    look.hair = lot.chance(0.05 + 0.17 * look.grade) ? lot.pick(kDyedHair) : lot.pick(kNaturalHair);
    look.hairTips = look.trimmed() ? look.hair.mixed(lot.pick(kDyedHair), 0.7) : look.hair.darker(0.08);
    if (look.female) {
        // An entry listed twice is twice as likely: among the trimmed looks Wavy has two places of
        // eight, a quarter.
        look.hairStyle = lot.pick(
            look.trimmed() ? Choices<HairStyle>{Long, Wavy, Wavy, Ponytail, TwinTails, Ringlets, Buns, Bob}
                           : Choices<HairStyle>{Bob, Bob, Long, Wavy, Ponytail, TwinTails, Buns, Braids, TopKnot});
        look.fringe = lot.pick(Choices<Fringe>{Fringe::Wispy, Fringe::Blunt, Fringe::Swept, Fringe::Parted});
        look.eyes = lot.pick(Choices<Eyes>{Eyes::Lashes, Eyes::Lashes, Eyes::Cat, Eyes::Gentle});
        look.mouth = lot.pick(Choices<Mouth>{Mouth::Smile, Mouth::Kitten, Mouth::Lips, Mouth::Smile, Mouth::Grin});
    } else {
        look.hairStyle = lot.pick(Choices<HairStyle>{Crop, Crop, Spiky, Spiky, Shaggy, Shaggy, Shaggy, Quiff, Quiff,
                                                     Crest, Afro, Locs, TopKnot});
        look.fringe =
            lot.pick(Choices<Fringe>{Fringe::Choppy, Fringe::Choppy, Fringe::Swept, Fringe::Parted, Fringe::Wispy});
        look.eyes = lot.pick(Choices<Eyes>{Eyes::Round, Eyes::Round, Eyes::Bold, Eyes::Bold, Eyes::Cool});
        look.mouth = lot.pick(Choices<Mouth>{Mouth::Smile, Mouth::Smirk, Mouth::Grin});
        // Relies on the order of the enum: from Quiff onwards a style dictates its fringe. The
        // fringe has been drawn by then all the same, so the lot moves on equally for all these
        // styles.
        if (look.hairStyle >= Quiff) look.fringe = look.hairStyle == Afro ? Fringe::Curly : Fringe::Back;
    }
    using enum FaceMark;
    if (lot.chance(0.25)) {
        look.mark = lot.pick(look.female ? Choices<FaceMark>{Freckles, Mole, Sticker}
                                         : Choices<FaceMark>{Freckles, Plaster, Goatee});
    }
}

// Lists what suits the trade, with repeated entries as weights. It reads gender and grade, not the
// colours.
Choices<Top> topsFor(Trade trade, const Look& look) {
    using enum Top;
    switch (trade) {
        case Trade::Dj:
            return look.trimmed() ? Choices<Top>{Jacket, Jacket, Track, Hoodie}
                                  : Choices<Top>{Hoodie, Hoodie, Tee, Stripes, Track, Jacket};
        case Trade::Bartender: return look.glitters() ? Choices<Top>{Vest, Tailcoat} : Choices<Top>{Vest};
        case Trade::Ticketer:
            return look.grade >= 2 ? Choices<Top>{Uniform, Uniform, Suit}
                                   : Choices<Top>{Shirt, Uniform, look.female ? Sailor : Suit};
        // Dancers are the one trade whose list depends on gender throughout, so they leave the
        // switch for the lines below.
        case Trade::Dancer: break;
    }
    if (look.female)
        return look.trimmed() ? Choices<Top>{Dress, Dress, Crop}
                              : Choices<Top>{Crop, Tank, Dress, Stripes, Overalls, Sailor};
    return look.trimmed() ? Choices<Top>{Tailcoat, Suit, Jacket} : Choices<Top>{Tank, Tee, Track, Stripes, Overalls};
}

void chooseClothes(Look& look, Trade trade, Random& lot) {
    using enum Bottom;
    const bool formal = trade == Trade::Bartender || trade == Trade::Ticketer;
    // The coin is tossed just for formal trades from grade 4, since the conditions before it
    // settle the other cases. Losing the toss leads to the club colours, as such a grade is above
    // 2.
    const Scheme scheme = formal && (look.grade < 4 || lot.chance(0.5)) ? lot.pick(kFormalSchemes)
                          : look.grade >= 2                             ? lot.pick(kClubSchemes)
                                                                        : lot.pick(kCasualSchemes);
    look.main = scheme.main;
    look.second = scheme.second;
    look.accent = scheme.accent;
    // Must come before the apron, the bottom and the shoes, which all depend on the top.
    look.top = lot.pick(topsFor(trade, look));
    look.apron = trade == Trade::Bartender && look.top == Top::Vest;

    // A dress, or a woman's grade of 5, calls for a skirt, so trousers and shorts are not in these
    // lists.
    if (look.top == Top::Dress || (look.female && look.grade == 5)) {
        look.bottom = lot.pick(look.grade >= 2 ? Choices<Bottom>{Tutu, Gown} : Choices<Bottom>{Skirt, Pleats});
    } else if (look.female) {
        // In a formal trade this gives skirt and pleats two places of five each and trousers one;
        // otherwise shorts and baggy trousers replace the second skirt and the trousers.
        look.bottom =
            lot.pick(Choices<Bottom>{Skirt, Pleats, Pleats, formal ? Skirt : Shorts, formal ? Trousers : Baggy});
    } else {
        // Relies on the order of the enum: Vest and the tops after it count as formal wear. The
        // shoes use the same test, so a new top must be placed on the right side of Vest.
        look.bottom =
            look.top >= Top::Vest || formal ? Trousers : lot.pick(Choices<Bottom>{Trousers, Baggy, Baggy, Shorts});
    }
    // The number drawn is the enum value itself, so the order of Legwear decides what men, who
    // have one choice fewer, can get.
    look.legwear = Legwear{lot.below(look.female ? 3 : 2)};
    look.shoes = look.top >= Top::Vest || formal ? Shoes::Smart : Shoes::Sneakers;
    // Replaces the shoes just chosen: never at grade 0, in 75 percent of cases at grade 5.
    if (look.female && lot.chance(0.15 * look.grade)) look.shoes = Shoes::Boots;
}

// DJs are known by their headphones and most ticketers by their caps, whatever their grade.
Choices<Headwear> headwearFor(Trade trade, const Look& look) {
    using enum Headwear;
    using Hats = Choices<Headwear>;
    // Two equal entries make plain headphones certain, while a woman from grade 2 has an even
    // chance of the ones with cat ears.
    if (trade == Trade::Dj) return {look.female && look.grade >= 2 ? CatHeadphones : Headphones, Headphones};
    // Tests the top, so the clothes must have been chosen. A ticketer in another top goes on to
    // the general lists.
    if (trade == Trade::Ticketer && look.top == Top::Uniform) return {PeakedCap};
    // The tests run from the highest grade down; the lists after the trimmed ones are thus for
    // plain looks.
    if (look.grade == 5) return look.female ? Hats{Tiara, Crown, Halo} : Hats{Crown, Crown, Halo, Horns};
    if (look.trimmed()) {
        return look.female ? Hats{BunnyEars, CatEars, Bow, Horns, look.glitters() ? Tiara : Flower}
                           : Hats{Fedora, TopHat, None, look.glitters() ? Horns : None};
    }
    if (trade != Trade::Dancer)
        return look.female ? Hats{None, Bow, StarClip, Flower, Beret} : Hats{None, None, None, Fedora};
    return look.female ? Hats{None, Cap, Headband, Bow, StarClip, CatEars} : Hats{None, Cap, Cap, Beanie, Headband};
}

void chooseAccessories(Look& look, Trade trade, Random& lot) {
    look.headwear = lot.pick(headwearFor(trade, look));
    const bool hairOnTop = look.hairStyle == HairStyle::TopKnot || look.hairStyle == HairStyle::Buns;
    // Hair piled on top, or an afro, has no room under a hat, so the style gives way to the
    // headwear. That is why the headwear is drawn first.
    if (look.hatted() && (hairOnTop || look.hairStyle == HairStyle::Afro)) {
        look.hairStyle = look.female ? HairStyle::Braids : HairStyle::Shaggy;
    }
    // Glasses are four in ten for male DJs and about one in eight for the others.
    if (lot.chance(trade == Trade::Dj && !look.female ? 0.4 : 0.13)) {
        using enum Eyewear;
        const bool showy = look.grade >= 2 && (trade == Trade::Dj || trade == Trade::Dancer);
        look.eyewear = lot.pick(showy ? Choices<Eyewear>{Shades, Stars, Visor} : Choices<Eyewear>{Round, Square});
    }

    // Later lines override earlier ones, so their order matters. A woman of grade 4 with cat ears
    // gets fairy wings or a cape instead of the tail, and glittering horns get bat wings whatever
    // was chosen before.
    if (look.headwear == Headwear::CatEars) look.wings = Wings::Tail;
    if (look.grade == 4) look.wings = look.female && lot.chance(0.6) ? Wings::Fairy : Wings::Cape;
    // A halo rules out bat wings; otherwise they come up one time in four.
    if (look.grade == 5) look.wings = lot.chance(0.75) || look.headwear == Headwear::Halo ? Wings::Angel : Wings::Bat;
    if (look.headwear == Headwear::Horns && look.glitters()) look.wings = Wings::Bat;
}

// A job that matches none of the three names, even an empty one, counts as a ticketer.
Trade tradeOf(std::string_view job) {
    return job == "dj"          ? Trade::Dj
           : job == "bartender" ? Trade::Bartender
           : job == "dancer"    ? Trade::Dancer
                                : Trade::Ticketer;
}

const std::vector<Look>& looks() {
    // Built on the first call and constant from then on. The language lets one thread build it
    // while others wait, so parallel callers share one list, and references into it stay valid.
    static const std::vector<Look> all = [] {
        std::vector<Look> made;
        for (const Row& row : readTable("characters")) {
            // The seed comes from the row's position: 1, 7920, 15839 and so on. A character keeps
            // its look when others are appended, but inserting or moving rows gives the shifted
            // ones new looks.
            Random lot(made.size() * 7919 + 1);
            Look look{.female = row.text("gender") == "female", .grade = row.number("grade")};
            // Head, clothes and accessories share one lot and read what the steps before them set,
            // so their order is fixed.
            chooseHead(look, lot);
            chooseClothes(look, tradeOf(row.text("job")), lot);
            chooseAccessories(look, tradeOf(row.text("job")), lot);
            made.push_back(look);
        }
        return made;
    }();
    return all;
}

}  // namespace

int characterCount() { return looks().size(); }

// `character` is the position of the row in the table, from 0. at() throws std::out_of_range
// beyond the end, and for a negative number too, which turns into a huge index.
const Look& lookOf(int character) { return looks().at(character); }

}  // namespace content
