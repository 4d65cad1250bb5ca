// Dancers stand on every tile of a stage and are drawn over it, so all that is tall keeps to the rear edge.
#include "interior/furniture/parts.h"

namespace content {
namespace {

constexpr double kDeck = 5;  // the thickness of the top
// Skirt and top add up to the stage height, so whatever is placed at that height stands on the
// deck.
constexpr double kSkirt = kStageHeight - kDeck;

Rect deckArea(const Fixture& f) { return Rect::around({}, f.depth - 4, f.width - 4); }
// A point near the rear edge: `across` runs from -1 at one side to 1 at the other, with 0 in the
// middle, and `height` counts from the deck, not from the floor.
Vec rear(const Fixture& f, double across, double height = 0) {
    return {7 - f.depth / 2, across * (f.width / 2 - 9), kStageHeight + height};
}

// A square platform; `drawSkirt` decorates each of its two visible sides.
void platform(const Fixture& f, Color skirt, Color deck, const std::function<void(Canvas&, Rect)>& drawSkirt) {
    // Inset by 2, so that the top overhangs the skirt on every side.
    const Rect area = deckArea(f).inset(2);
    f.shadow(rectangle(area));
    f.box({}, {area.w, area.h, kSkirt}, skirt);
    f.decal(Face::Front, {area.w / 2, 0, kSkirt / 2},
            [&](Canvas& face) { drawSkirt(face, Rect::around({}, area.h, kSkirt)); });
    f.decal(Face::Side, {0, area.h / 2, kSkirt / 2}, [&](Canvas& face) {
        drawSkirt(face, Rect::around({}, area.w, kSkirt));
        // Laid over the finished decoration, so the side looks shaded whatever the caller draws.
        face.fill(slab(area.w, kSkirt), kInk.alpha(0.22));
    });
    f.extrude(Face::Top, up(kSkirt), rounded(deckArea(f), 2), kDeck, deck);
}

void folds(Canvas& canvas, Rect area, Color cloth) {
    // The fraction is dropped and the cells stretch to fill the area: 100 wide gives 11 folds of
    // about 9.1. An area narrower than 9 gets none.
    const int count = area.w / 9;
    for (int i = 0; i < count; ++i) {
        // The negative inset widens each fold by 0.3 on both sides, so that neighbours overlap and
        // no seam shows through.
        canvas.fill(rectangle(area.cell(i, count).inset(-0.3, 0)),
                    across({{0, cloth.darker(0.3)}, {0.4, cloth.lighter(0.12)}, {1, cloth.darker(0.2)}}));
    }
}

void swags(Canvas& canvas, Rect area, Color cloth) {
    const int count = area.w / 22;
    for (int i = 0; i < count; ++i) {
        const Rect swag = area.cell(i, count);
        // The control points lie below the cell at 1.3 of its height, but the curve only reaches
        // three quarters of that, 0.975, so the hem just stays inside.
        const Path hem = Path().moveTo(swag.at(0, 0)).curveTo(swag.at(0.1, 1.3), swag.at(0.9, 1.3), swag.at(1, 0));
        canvas.outlined(hem, shaded(cloth), kGold, 1.3);
    }
}

void woodenStage(const Fixture& f) {
    platform(f, f.trim, f.main, [&](Canvas& face, Rect area) {
        folds(face, area, f.trim);
        swags(face, area.topPart(15), f.trim);
    });
    f.decal(Face::Top, up(kStageHeight), [&](Canvas& top) { planks(top, deckArea(f), f.depth / 12, f.main); });
}

void footlights(const Fixture& f, Color color) {
    const Rect area = deckArea(f);
    // The corner nearest to the viewer, where both rows end. At 2 below the deck the bulbs sit on
    // the edge of the top, which is 5 thick.
    const Vec corner{area.right(), area.bottom(), kStageHeight - 2};
    bulbRow(f, {area.right(), area.y, corner.z}, corner, f.width / 18, color);
    bulbRow(f, {area.x, area.bottom(), corner.z}, corner, f.depth / 18, color);
}

void spotlight(const Fixture& f, Vec at, Color color) {
    // The beam aims at 0.7 of the lamp's own distance from the middle, so the lights lean inwards:
    // a lamp at 50 aims at 35.
    const Vec spot{0, at.y * 0.7, kStageHeight};
    beam(f.canvas, f.project(at), f.project(spot + up(-24)), 64, color.alpha(f.lit ? 1.6 : 0.7));
    // Drawn after the beam to cover the place where it starts.
    f.ball(at, 6, kPlastic);
    f.bulb(at + Vec{3, 1, -1}, 3.6, color);
}

void plainStage(const Fixture& f) {
    constexpr double kHeight = 92;
    woodenStage(f);
    f.inlay(Face::Top, up(kStageHeight), star({}, 27, 12, 5, 2).rotated(-45), kGold);
    // Set back by its own thickness, so the front face falls on the plane where the decal and the
    // bulbs are placed.
    f.extrude(Face::Front, rear(f, 0) + Vec{-4, 0, 0}, arch(f.width - 16, kHeight), 4, f.trim);
    f.decal(Face::Front, rear(f, 0), [&](Canvas& face) {
        // The opening is 9 smaller at the sides and the top, which leaves an even band for the
        // bulbs.
        const Path opening = arch(f.width - 34, kHeight - 9);
        face.clip(opening);
        face.fill(opening, downward(kNight, kViolet));
        rays(face, {0, -46}, 60, kPink.alpha(f.lit ? 1 : 0.6));
        glyph(face, f.level > 1 ? microphoneGlyph : starGlyph, {0, -46}, 38);
    });
    // Halfway between the arch's edge, at half the width less 8, and the opening's, at half the
    // width less 17.
    const double radius = f.width / 2 - 12.5;
    for (int i = 0; i <= 6; ++i) {
        const Point at = polar(radius, 30 * i);
        // The added height is the centre of the arch's curve: the top, less the bulb radius, less
        // half the band of 9. Both ends, at 0 and 180 degrees, are included, and the rows below
        // carry on down the legs.
        f.bulb(rear(f, 0, kHeight - radius - 4.5) + Vec{0, at.x, at.y}, 2.6, kYellow);
    }
    for (const double side : {-radius, radius})
        bulbRow(f, rear(f, 0) + Vec{0, side, 0}, rear(f, 0) + Vec{0, side, 44}, 2, kYellow);
    footlights(f, kYellow);
}

void lightFloor(const Fixture& f, Color first, Color second) {
    const int columns = f.depth / 24;
    const int rows = f.width / 24;
    f.decal(Face::Top, up(kStageHeight), [&](Canvas& top) {
        for (int i = 0; i < columns * rows; ++i) {
            // Columns run along the depth and rows along the width; the remainder and quotient of
            // `i` pick the cell.
            const Rect cell = deckArea(f).inset(4).cell(i % columns, columns, i / columns, rows).inset(1);
            const bool even = (i % columns + i / columns) % 2 == 0;
            // Lit, the even cells are the bright ones; unlit, the odd ones are. Changing `f.lit`
            // therefore swaps the two halves of the chequerboard.
            const Color color = (even ? first : second).lighter(even == f.lit ? 0.3 : 0);
            top.fill(rounded(cell, 2), radial(cell.center(), 16, color.lighter(0.3), color));
        }
    });
}

void ledStage(const Fixture& f) {
    constexpr double kHeight = 128;
    // One value in the fixture's row switches the whole stage to gold: lights, deck, screen,
    // symbol and trusses.
    const bool golden = f.row.text("currency") == "pop";
    const Color light = golden ? kGold : f.trim;
    const Color second = golden ? kYellow : kCyan;
    f.pool(rectangle(deckArea(f)), light);
    platform(f, f.main, f.main,
             [&](Canvas& face, Rect area) { levelMeter(face, area.inset(6, 8), second, light, f.lit); });
    lightFloor(f, light, golden ? f.trim : kViolet);
    f.neon(Face::Top, up(kStageHeight), rounded(deckArea(f), 2), light);

    const Vec wall = rear(f, 0, 60);
    const Path display = slab(f.width - 34, 92, 3);
    f.extrude(Face::Front, wall + Vec{-4, 0, 0}, display, 4, kPlastic);
    f.decal(Face::Front, wall, [&](Canvas& face) {
        // The rays and the scan lines below run past the screen's edges and rely on this clip.
        face.clip(display);
        face.fill(display, radial({}, 80, golden ? kRed : kViolet, kNight));
        rays(face, {}, 110, second.alpha(f.lit ? 0.9 : 0.5), 12);
        for (int y = -46; y < 46; y += 4) face.stroke(line({-100, y}, {100, y}), kMidnight.alpha(0.3), 0.8);
        glyph(face, golden ? crownGlyph : dancerGlyph, {}, 60, golden ? kGold : kWhite);
    });
    f.neon(Face::Front, wall, display, second, 1.8);
    const Color metal = golden ? kGold : kSteel;
    // The trusses follow the screen so that they stand in front of it, and the lamps come after
    // the crossbar from which they hang.
    for (const double side : {-1, 1}) truss(f, rear(f, side), rear(f, side, kHeight), metal);
    truss(f, rear(f, -1, kHeight - 4), rear(f, 1, kHeight - 4), metal);
    for (int i = 0; i < 4; ++i)
        spotlight(f, rear(f, spread(i, 4, 1.8), kHeight - 12) + Vec{6, 0, 0}, i % 2 ? second : light);
}

void curtainStage(const Fixture& f) {
    constexpr double kHeight = 130;
    // In the coordinates of the front face, where up is negative: the wall rises from 0 to -130
    // and is centred on 0, which the mirrored drape needs.
    const Rect wall{6 - f.width / 2, -kHeight, f.width - 12, kHeight};
    woodenStage(f);
    f.extrude(Face::Front, rear(f, 0) + Vec{-5, 0, 0}, rectangle(wall), 5, f.main);
    f.decal(Face::Front, rear(f, 0), [&](Canvas& face) {
        face.fill(rectangle(wall.inset(3, 0)), downward(kNight, kBlue));
        // The remainder scatters the stars between -40 and 39 in the same way at each drawing,
        // while each is 10 higher than the last: star 3 lies at 111 % 80 - 40 = -9.
        for (int i = 0; i < 9; ++i) face.fill(star({i * 37 % 80 - 40, -18 - i * 10}, 4, 1.8), kYellow);
        glyph(face, moonGlyph, {0, -72}, 36);
        // Drawn in a unit square and then stretched, so one drape covers 0.42 of the wall and the
        // pair leaves a gap in the middle.
        const Path drape =
            svg("M0 0 H1 Q.9 .5 .3 .66 Q.5 .8 .5 1 H0 Z").scaled(wall.w * 0.42, kHeight).moved(wall.at(0, 0));
        for (const Path& side : {drape, drape.mirrored()}) {
            // Stroked before the clip, which would cut off the outer half of the line.
            face.stroke(side, outlineOf(f.trim), 2);
            // Holds the clip for one pass only; otherwise the second drape would be confined to
            // the first.
            const auto inside = face.scope();
            face.clip(side);
            folds(face, wall, f.trim);
            // The tie sits 0.34 up from the floor, where the drape is gathered at 0.66 of its
            // height from the top.
            face.fill(slab(wall.w, 4).moved({0, -kHeight * 0.34}), kGold);
        }
        swags(face, wall.topPart(20), f.trim);
    });
    f.box(rear(f, 0, kHeight), {12, wall.w + 6, 7}, kGold, 2);
    emblem(f, rear(f, 0, kHeight + 8) + Vec{6, 0, 0}, starGlyph, 30);
    footlights(f, kYellow);
}

void graveyardStage(const Fixture& f) {
    const Color stone = f.main.lighter(0.18);
    f.pool(rectangle(deckArea(f)), f.trim);
    platform(f, stone, f.trim, [&](Canvas& face, Rect area) {
        for (int i = 0; i < 18; ++i)
            patch(face, rounded(area.cell(i % 6, 6, i / 6, 3).inset(1), 3), stone.darker(i * 7 % 4 * 0.07));
        icing(face, area.topPart(11), kLime.darker(0.1));
    });
    // Turned by -45 degrees so that the bat faces the viewer, who looks from the corner at 45
    // degrees.
    f.neon(Face::Top, up(kStageHeight), disc(48) + batShape().scaled(1.9).rotated(-45), kLime, 1.4);
    // The glow goes first, then the moon, the fence, the graves and the pumpkins, each over the
    // last.
    f.shine(rear(f, 0.1, 96), 62, kYellow);
    f.decal(Face::Front, rear(f, 0.1, 96), [](Canvas& face) {
        cel(face, disc(36), kYellow.lighter(0.4), 5);
        face.fill(batShape().moved({-8, -8}) + batShape().scaled(0.55).moved({16, 12}), kInk);
    });
    for (int i = 0; i < 11; ++i)
        f.rod({rear(f, spread(i, 11, 2.1)), rear(f, spread(i, 11, 2.1), 58 + i % 2 * 8)}, kCharcoal, 2);
    f.rod({rear(f, -1, 48), rear(f, 1, 48)}, kCharcoal, 2);
    for (const double across : {-0.55, 0.0, 0.55}) {
        const double height = across == 0 ? 52 : 40;
        f.extrude(Face::Front, rear(f, across), arch(27, height), 7, kGrey);
        // Moved forward by 7, the thickness of the stone, to lie on its front.
        f.paint(Face::Front, rear(f, across, height - 20) + Vec{7, 0, 0}, slab(3.5, 20).moved({0, 3}) + slab(14, 3.5),
                kInk.alpha(0.6));
    }
    for (const double side : {-1, 1}) jackOLantern(f, rear(f, side) + Vec{4, 0, 0}, 14, kOrange);
}

// The outline of the rounded stages: it still holds the middles of the corner tiles.
Path roundDeck(const Fixture& f, double inset) { return rounded(deckArea(f).inset(inset), f.depth * 0.3 - inset); }

// Places on the half of that outline which faces the viewer.
std::vector<Vec> nearRim(const Fixture& f, double inset, double height, int count) {
    // Must match the factor in the outline above, or the places drift off its corners.
    const double corner = f.depth * 0.3;
    const double straight = deckArea(f).w / 2 - corner;
    std::vector<Vec> places;
    for (int i = 0; i < count; ++i) {
        // Rays fan out over the near half, half a step in from its ends: nine places run from -35
        // to 125 degrees in steps of 20.
        const Point ray = polar(1, 45 + spread(i, count, 180));
        // Starts outside the deck and moves inwards by 0.5 until the point is within the outline,
        // so a place is at most about half a unit short of it.
        double reach = f.depth;
        // How far a point lies past the straight part of an edge, or 0 beside it. With a depth of
        // 160 the corner is 48 and the straight part 30, so the ray at 0 degrees stops at 78, half
        // the deck. The inset must not exceed the corner radius: the distance cannot fall below 0,
        // and the loop would not end.
        const auto beyond = [&](double along) { return std::max(0.0, std::abs(along) * reach - straight); };
        while (std::hypot(beyond(ray.x), beyond(ray.y)) > corner - inset) reach -= 0.5;
        places.emplace_back(ray.x * reach, ray.y * reach, height);
    }
    return places;
}

void islandStage(const Fixture& f) {
    f.pool(roundDeck(f, 0), f.trim);
    f.extrude(Face::Top, {}, roundDeck(f, -2), 12, f.trim);
    f.neon(Face::Top, up(12), roundDeck(f, -1), kGlass, 1.6);
    // The layers meet at 12 and 38, so a change to one height has to be carried into the next.
    f.extrude(Face::Top, up(12), roundDeck(f, 5), 26, kTimber);
    for (const Vec post : nearRim(f, 6, 12, 20)) f.cylinder(post, 3.6, 26, kTimber.lighter(0.12));
    f.extrude(Face::Top, up(38), roundDeck(f, 2), kStageHeight - 38, f.main);
    f.inlay(Face::Top, {34, -30, kStageHeight}, star({}, 10, 4, 5, 1.5), kOrange);
    f.inlay(Face::Top, {10, 48, kStageHeight}, star({}, 7, 3, 5, 1), kPink);
    f.shine(rear(f, 0, 28), 60, kOrange);
    f.extrude(Face::Front, rear(f, 0), arch(72, 58), 4, kOrange);
    f.decal(Face::Front, rear(f, 0) + Vec{4, 0, 0}, [&](Canvas& face) {
        face.fill(arch(68, 56), downward(kYellow, kPink));
        // Up is negative, so the bars get thinner with height: 4.5, 3.5 and 2.5.
        for (const double y : {-4, -12, -20}) face.fill(slab(68, 5 + y / 8).moved({0, y}), f.trim);
    });
    palmTree(f, rear(f, -0.72) + Vec{10, 0, 0}, 108);
    palmTree(f, rear(f, 0.68) + Vec{10, 0, 0}, 120);
}

void cakeStage(const Fixture& f) {
    constexpr int kTiers = 3;
    // The factor 1.0 keeps the division from being done in whole numbers.
    constexpr double kTier = 1.0 * kStageHeight / kTiers;
    f.shadow(roundDeck(f, 0));
    for (int tier = 0; tier < kTiers; ++tier) {
        // Insets of -3, 1 and 5 make each tier 4 narrower per side than the one below, and drawing
        // upwards lets it cover that one's top.
        const double inset = tier * 4 - 3;
        f.extrude(Face::Top, up(tier * kTier), roundDeck(f, inset), kTier - 4, tier == 1 ? kCocoa : kSponge);
        f.extrude(Face::Top, up((tier + 1) * kTier - 4), roundDeck(f, inset), 4, tier == 1 ? f.trim : f.main);
        for (const Vec drop : nearRim(f, inset, (tier + 1) * kTier - 5, 22)) f.ball(drop, 3, kLinen);
    }
    f.inlay(Face::Top, up(kStageHeight), heart({}, 74).rotated(-45), f.trim);
    f.decal(Face::Top, up(kStageHeight), [&](Canvas& top) { sprinkles(top, roundDeck(f, 9), 90); });
    for (int i = 0; i < 5; ++i) {
        const int fromMiddle = std::abs(i - 2);
        // The outer candles stand further forward, by 13, 7, 5, 7 and 13, which bends the row
        // around the dancers.
        const Vec foot = rear(f, spread(i, 5, 1.7)) + Vec{5 + fromMiddle * fromMiddle * 2, 0, 0};
        const double height = 96 - 20 * fromMiddle;
        for (int band = 0; band < 6; ++band)
            f.cylinder(foot + up(height * band / 6), 4, height / 6, band % 2 ? kLinen : kNeon[i]);
        flame(f, foot + up(height + 2), 19);
        // Drawn last and slightly nearer to the viewer, so the cream hides the candle's foot.
        whippedCream(f, foot + Vec{4, 4, 2}, 9, kLinen);
    }
    for (const Vec berry : nearRim(f, 9, kStageHeight, 9)) strawberry(f, berry, 0.9);
}

void saucerStage(const Fixture& f) {
    f.pool(roundDeck(f, 8), f.trim);
    f.extrude(Face::Top, {}, roundDeck(f, 16), 18, kPlastic);
    f.extrude(Face::Top, up(18), roundDeck(f, -2), 20, f.main);
    int index = 0;
    // The height of 28 is the middle of the hull, which spans 18 to 38. An odd count of 15 gives
    // both ends of the row the same colour.
    for (const Vec port : nearRim(f, -2, 28, 15)) f.bulb(port, 4.6, index++ % 2 ? kMagenta : f.trim);
    f.extrude(Face::Top, up(38), roundDeck(f, 5), kStageHeight - 38, f.main.darker(0.2));
    f.decal(Face::Top, up(kStageHeight), [&](Canvas& top) {
        // The sparkles are spread over the square deck area, so the clip keeps them within the
        // rounded one.
        top.clip(roundDeck(f, 10));
        top.fill(roundDeck(f, 10), radial({}, 100, kViolet, kNight));
        sparkles(top, deckArea(f), 40, 4);
    });
    f.neon(Face::Top, up(kStageHeight), roundDeck(f, 10) + disc(28), f.trim, 2);
    f.neon(Face::Top, up(kStageHeight), disc(56), kMagenta, 2);
    const Vec hologram = rear(f, 0, 104) + Vec{8, 0, 0};
    const auto pylon = [&](double side) {
        const Vec foot = rear(f, 0.62 * side) + Vec{10, 0, 0};
        f.lathe(foot, {{10, 0}, {8, 8}, {4, 20}, {2, 92}}, f.main);
        // Rings at 44, 58 and 72 narrow from 11 to 7 as the pylon tapers.
        for (int i = 0; i < 3; ++i) f.neon(Face::Top, foot + up(44 + 14 * i), disc(11 - 2 * i), kMagenta, 1.8);
        f.bulb(foot + up(98), 8, f.trim);
    };
    // The far pylon, the projector with its beam and planet, and the near pylon are drawn in that
    // order, so the near ones overlap.
    pylon(-1);
    f.lathe(rear(f, 0) + Vec{8, 0, 0}, {{13, 0}, {10, 7}}, f.main);
    // Starts 6 above the deck, within the projector that is 7 high, and ends 30 above the planet's
    // centre.
    beam(f.canvas, f.project(hologram + up(-98)), f.project(hologram + up(30)), 150, f.trim.alpha(f.lit ? 2.2 : 1.4));
    f.upright(hologram, [&](Canvas& c) { glyph(c, planetGlyph, {}, 84, kMagenta); });
    pylon(1);
}

const Models kModels{{"stage-plain", plainStage},      {"stage-led", ledStage},       {"stage-curtain", curtainStage},
                     {"stage-graves", graveyardStage}, {"stage-island", islandStage}, {"stage-cake", cakeStage},
                     {"stage-saucer", saucerStage}};

}  // namespace
}  // namespace content
