/*
 * Turns drawings made of letters into lists of item placements. A plan gives the positions and a
 * decor gives the item codes; the legend joins them through pointers to Decor's members, so that
 * any plan can be combined with any decor. placementsOf reads the three grids, then the four
 * walls, and adds the ticket booth last. The fills of floor and walls have no letter and are left
 * to the caller.
 */
#include "backend/seed/floor_plans.h"

#include <sstream>

namespace backend {
namespace {

// In a grid x runs to the right and y down. On screen the grid's top left is the far corner.
enum Facing { kRight = 0, kDown = 1, kLeft = 2, kUp = 3 };

// Holds which member of a Decor to read instead of a code, so one legend serves all decors.
// Capitals and small letters often are one item in two rotations, as 'B' and 'b' are, but not by
// rule: 'X' is the showpiece and 'x' the trinket.
struct Symbol {
    char letter;
    int Decor::*item;
    // Counted in quarter turns, as the four values of Facing. Letters used on walls must keep the
    // default, because readWall adds a rotation of its own.
    int rotation = kRight;
};

// A letter marks an item's first tile. '+' is the rest of it and '.' is nothing.
// clang-format off
constexpr Symbol kLegend[] = {
    {'a', &Decor::danceTileA},   {'e', &Decor::danceTileB},       {'o', &Decor::danceTileC},    {'#', &Decor::carpet},
    {'D', &Decor::djBooth},      {'B', &Decor::bar},              {'b', &Decor::bar, kDown},
    {'S', &Decor::stage},        {'s', &Decor::stage, kDown},
    {'M', &Decor::musicBox},     {'m', &Decor::musicBox, kDown},  {'K', &Decor::speaker},       {'k', &Decor::speaker, kDown},
    {'T', &Decor::table},
    {'>', &Decor::chair},        {'v', &Decor::chair, kDown},     {'<', &Decor::chair, kLeft},  {'^', &Decor::chair, kUp},
    {']', &Decor::sofa},         {'u', &Decor::sofa, kDown},      {'[', &Decor::sofa, kLeft},
    {'I', &Decor::pillar},       {'Y', &Decor::plant},            {'X', &Decor::showpiece},     {'x', &Decor::trinket},
    {'R', &Decor::rug},          {'@', &Decor::centreLight},      {'*', &Decor::sideLight},
    {'W', &Decor::widePicture},  {'1', &Decor::pictureA},         {'2', &Decor::pictureB},
    {'G', &Decor::wideSign},     {'l', &Decor::outerLamp},        {'E', &Decor::door},
};
// clang-format on

constexpr int kGridsInARow = 3;

// The item code that a letter stands for.
std::optional<int> codeOf(char letter, const Decor& decor) {
    // '+' is there for whoever reads the drawing. It yields nothing, just like '.', and is not
    // compared with the item's real footprint, so the two have to be kept in step by hand.
    if (letter == '.' || letter == '+') return std::nullopt;
    // The first match wins, so a letter entered twice would never reach its second entry.
    for (const Symbol& symbol : kLegend) {
        // The decor's code must be that of the unrotated item, as the rotation is added to it. In
        // kSweet 'B' gives 20006, 'b' gives 20006 + kRotationStep, and '^' gives 50015 + 3 *
        // kRotationStep.
        if (symbol.letter == letter) return decor.*symbol.item + symbol.rotation * kRotationStep;
    }
    // A mistyped letter ends the reading of the plan with an exception, instead of quietly leaving
    // a gap in the club.
    throw std::logic_error(std::string("a floor plan has the unknown letter ") + letter);
}

// Splits the drawing at white space, so indentation and line breaks do not matter, but a row must
// have exactly three words without blanks inside. One word too few or too many would shift all
// that follows into wrong rows.
void readGrids(std::vector<Placement>& placements, std::string_view grids, const Decor& decor) {
    std::istringstream words{std::string(grids)};
    std::string row;
    // Counts words, not rows of the plan: words 0, 1 and 2 make up y = 0, and words 3, 4 and 5
    // make up y = 1.
    for (int rowsRead = 0; words >> row; ++rowsRead) {
        for (int x = 0; x < std::ssize(row); ++x) {
            // x starts at 0 again in each of the three grids, which therefore lie on top of each
            // other. In kCornerClub the word "K...+++..." is number 7, so its speaker lands on x =
            // 0, y = 7 / 3 = 2. Placements come out row by row, and within a row tiles first, then
            // furniture, then the third grid.
            if (const auto code = codeOf(row[x], decor)) placements.push_back({*code, x, rowsRead / kGridsInARow});
        }
    }
}

// Serves inner and outer walls alike. Their placements can have the same position, and then differ
// only in the item code.
void readWall(std::vector<Placement>& placements, std::string_view wall, bool alongX, const Decor& decor) {
    for (int position = 0; position < std::ssize(wall); ++position) {
        const auto code = codeOf(wall[position], decor);
        if (!code) continue;
        // An item on the wall along x is turned once and placed by its bare position. One on the
        // wall along y keeps its code, and its position is shifted by kWallAlongY to tell the two
        // walls apart. In kCornerClub the inner '1' at 1 along x becomes pictureA + kRotationStep
        // at 1, and the inner '2' at 1 along y becomes pictureB at kWallAlongY + 1.
        placements.push_back(alongX ? Placement{*code + kRotationStep, position}
                                    : Placement{*code, kWallAlongY + position});
    }
}

}  // namespace

// Every plan has its door, 'E', in the outer wall along x, below the grid's last row.

const FloorPlan kCornerClub = {
    .size = 10,
    .grids = R"(
        ..........   Y.m.s++I..   ..........
        ..........   I...+++..x   ..........
        ..........   K...+++...   ..........
        ...aeae...   .D......v.   ..........
        ...eooa...   .+......T.   ..........
        ...aooe...   .+......^.   .....@....
        ...eaea...   K........[   ..........
        ..........   .B.......+   ..........
        ......##..   .+..v.....   ..........
        ......##..   .+.>T<...X   ..........
    )",
    .innerWallAlongX = ".1..W+.2.1",
    .innerWallAlongY = ".2.1W+..2.",
    .outerWallAlongX = ".G+...E+l.",
    .outerWallAlongY = ".l..G+..l.",
};

// In reading order the first music box is 'm' at (2, 0) and the first bar is 'b' at (8, 1); these
// are the ones that ClubBuilder sets to work, not 'M' at (0, 2) and 'B' at (1, 9). The carpet in
// columns 7 and 8 leads to the door, whose 'E' is at 7, so moving one means moving the other.
const FloorPlan kNightClub = {
    .size = 12,
    .grids = R"(
        ............   Y.mIs++I...Y   ............
        ............   I...+++.b++.   ............
        ............   M...+++....X   ............
        ...oaaaao...   K..........[   ............
        ...aeeeea...   .D.........+   ............
        ...aeooea...   .+........v.   ............
        ...aeooea...   .+........T.   ......@..*..
        ...aeeeea...   K.........^.   ............
        ...oaaaao...   x...........   ............
        .......##...   .B........v.   ......*..R++
        .......##...   .+..v....>T<   .........+++
        .......##...   .+.>T<......   .........+++
    )",
    .innerWallAlongX = ".1..W+2..2.1",
    .innerWallAlongY = ".2.1.W+.1.2.",
    .outerWallAlongX = ".l.G+..E+.l.",
    .outerWallAlongY = ".l..G+.l..l.",
};

// The tutorial's couple stands on (3, 16) and (4, 16) of the operator's.
const FloorPlan kGrandHall = {
    .size = 18,
    .grids = R"(
        ..................   Y.m.mIs++ks++I...Y   ..................
        ..................   ......+++.+++.b++.   ..................
        ..................   M.....+++.+++.....   ..................
        ..................   ..................   ..................
        ....oaaaaaaao.....   M...............v.   ....*.......*.....
        ....aeeeeeeea.....   I..............>T<   ..................
        ....aeoaoaoea.....   .K..............^.   ..................
        ....aeaoeoaea.....   .D............x...   ..................
        ....aeoeoeoea.....   .+..............v.   ........@......R++
        ....aeaoeoaea.....   .+.............>T.   ...............+++
        ....aeoaoaoea.....   IK..............^.   ...............+++
        ....aeeeeeeea.....   .B............X...   ..................
        ....oaaaaaaao.....   .+..............v.   ....*.......*.....
        ...........##.....   .+..u+x.u+I..I.>T.   ..................
        ...........##.....   Y...............^.   ..................
        ...........##.....   .B.......v.......[   ..................
        ...........##.....   .+......>T<..X.v.+   ..................
        ...........##.....   .+.....x....YY>T<x   ..................
    )",
    .innerWallAlongX = ".1.2.1W+.2.W+1.2.1",
    .innerWallAlongY = ".2.1.2.1W+1.2.1.2.",
    .outerWallAlongX = ".l.G+.l....E+.l.l.",
    .outerWallAlongY = ".l..G+..l..G+..l..",
};

// clang-format off
const Decor kNeon = {
    .floor = 70007, .innerWall = 90002, .outerWall = 130002, .door = 60002, .ticketBooth = 140001,
    .danceTileA = 70005, .danceTileB = 70003, .danceTileC = 70004, .carpet = 70014, .rug = 110002,
    .djBooth = 10001, .bar = 20001, .stage = 30001, .musicBox = 18, .speaker = 80007,
    .table = 40004, .chair = 50007, .sofa = 50005,
    .pillar = 80006, .plant = 80008, .showpiece = 80026, .trinket = 80009,
    .centreLight = 120001, .sideLight = 120002,
    .widePicture = 100006, .pictureA = 100003, .pictureB = 100005, .wideSign = 150003, .outerLamp = 150002,
};

// The carpet has the code of danceTileA, so '#' and 'a' lay the same tile.
const Decor kHomeParty = {
    .floor = 70008, .innerWall = 90004, .outerWall = 130001, .door = 60001, .ticketBooth = 140002,
    .danceTileA = 70002, .danceTileB = 70006, .danceTileC = 70003, .carpet = 70002, .rug = 110003,
    .djBooth = 10002, .bar = 20002, .stage = 30002, .musicBox = 13, .speaker = 80001,
    .table = 40006, .chair = 50008, .sofa = 50009,
    .pillar = 80003, .plant = 80010, .showpiece = 80012, .trinket = 80011,
    .centreLight = 120001, .sideLight = 120003,
    .widePicture = 100007, .pictureA = 100001, .pictureB = 100002, .wideSign = 150004, .outerLamp = 150002,
};

// A code has no fixed role: 80010 is the pillar here, the plant in kHomeParty and the trinket in
// kBeach.
const Decor kSchool = {
    .floor = 70009, .innerWall = 90005, .outerWall = 130003, .door = 60003, .ticketBooth = 140003,
    .danceTileA = 70001, .danceTileB = 70004, .danceTileC = 70006, .carpet = 70001, .rug = 110004,
    .djBooth = 10003, .bar = 20003, .stage = 30003, .musicBox = 14, .speaker = 80001,
    .table = 40007, .chair = 50010, .sofa = 50009,
    .pillar = 80010, .plant = 80103, .showpiece = 80027, .trinket = 80015,
    .centreLight = 120001, .sideLight = 120003,
    .widePicture = 100009, .pictureA = 100001, .pictureB = 100010, .wideSign = 150005, .outerLamp = 150002,
};

// Pillar and trinket are one item, so 'I' and 'x' look alike in this decor.
const Decor kHalloween = {
    .floor = 70010, .innerWall = 90006, .outerWall = 130004, .door = 60004, .ticketBooth = 140004,
    .danceTileA = 70005, .danceTileB = 70002, .danceTileC = 70006, .carpet = 70014, .rug = 110005,
    .djBooth = 10004, .bar = 20004, .stage = 30004, .musicBox = 15, .speaker = 80001,
    .table = 40008, .chair = 50011, .sofa = 50006,
    .pillar = 80017, .plant = 80018, .showpiece = 80019, .trinket = 80017,
    .centreLight = 120001, .sideLight = 120004,
    .widePicture = 100008, .pictureA = 100011, .pictureB = 100002, .wideSign = 150003, .outerLamp = 150006,
};

// 'a' and 'e' lay the same tile, so of a plan's dance floor pattern only the 'o' tiles stand out.
const Decor kBeach = {
    .floor = 70011, .innerWall = 90007, .outerWall = 130005, .door = 60001, .ticketBooth = 140005,
    .danceTileA = 70012, .danceTileB = 70012, .danceTileC = 70004, .carpet = 70008, .rug = 110006,
    .djBooth = 10005, .bar = 20005, .stage = 30005, .musicBox = 16, .speaker = 80001,
    .table = 40009, .chair = 50013, .sofa = 50009,
    .pillar = 80021, .plant = 80020, .showpiece = 80022, .trinket = 80010,
    .centreLight = 120001, .sideLight = 120003,
    .widePicture = 100007, .pictureA = 100012, .pictureB = 100005, .wideSign = 150007, .outerLamp = 150002,
};

// ticketBooth, floor, innerWall and outerWall have no letter in the legend. placementsOf adds the
// booth itself, and ClubBuilder::furnish uses the other three as fills.
const Decor kSweet = {
    .floor = 70013, .innerWall = 90008, .outerWall = 130006, .door = 60005, .ticketBooth = 140006,
    .danceTileA = 70003, .danceTileB = 70006, .danceTileC = 70004, .carpet = 70002, .rug = 110007,
    .djBooth = 10006, .bar = 20006, .stage = 30006, .musicBox = 17, .speaker = 80007,
    .table = 40010, .chair = 50015, .sofa = 50005,
    .pillar = 80023, .plant = 80024, .showpiece = 80012, .trinket = 80011,
    .centreLight = 120001, .sideLight = 120005,
    .widePicture = 100007, .pictureA = 100013, .pictureB = 100003, .wideSign = 150007, .outerLamp = 150008,
};

// The seeded clubs combine this decor with all three plans, so a new code here has to fit the
// space that each of them leaves for it.
const Decor kGolden = {
    .floor = 70015, .innerWall = 90009, .outerWall = 130007, .door = 60006, .ticketBooth = 140007,
    .danceTileA = 70001, .danceTileB = 70006, .danceTileC = 70003, .carpet = 70014, .rug = 110008,
    .djBooth = 10007, .bar = 20007, .stage = 30003, .musicBox = 18, .speaker = 80007,
    .table = 40011, .chair = 50017, .sofa = 50016,
    .pillar = 80003, .plant = 80020, .showpiece = 80026, .trinket = 80027,
    .centreLight = 120006, .sideLight = 120002,
    .widePicture = 100008, .pictureA = 100014, .pictureB = 100002, .wideSign = 150009, .outerLamp = 150002,
};

// Stage and rug are those of kNeon; decors may share items freely.
const Decor kSpace = {
    .floor = 70016, .innerWall = 90010, .outerWall = 130008, .door = 60007, .ticketBooth = 140008,
    .danceTileA = 70004, .danceTileB = 70005, .danceTileC = 70003, .carpet = 70007, .rug = 110002,
    .djBooth = 10009, .bar = 20008, .stage = 30001, .musicBox = 19, .speaker = 80007,
    .table = 40012, .chair = 50018, .sofa = 50006,
    .pillar = 80005, .plant = 80008, .showpiece = 80029, .trinket = 80009,
    .centreLight = 120007, .sideLight = 120002,
    .widePicture = 100015, .pictureA = 100004, .pictureB = 100003, .wideSign = 150009, .outerLamp = 150001,
};
// clang-format on

std::vector<Placement> placementsOf(const FloorPlan& plan, const Decor& decor) {
    // The order is part of the result. ClubBuilder places and staffs the items as they come, and
    // each hiring draws from the random source, so another order would give the seeded clubs other
    // staff.
    std::vector<Placement> placements;
    readGrids(placements, plan.grids, decor);
    readWall(placements, plan.innerWallAlongX, true, decor);
    readWall(placements, plan.innerWallAlongY, false, decor);
    // Also places the door, as an ordinary wall item. Its 'E' is looked up again below for the
    // ticket booth, which comes to 6 in kCornerClub, 7 in kNightClub and 11 in kGrandHall. A plan
    // must have an 'E' here, since find has no position to give without one.
    readWall(placements, plan.outerWallAlongX, true, decor);
    readWall(placements, plan.outerWallAlongY, false, decor);
    // The ticket booth has no place of its own: it stands at the door.
    placements.push_back({decor.ticketBooth, static_cast<int>(plan.outerWallAlongX.find('E'))});
    return placements;
}

}  // namespace backend
