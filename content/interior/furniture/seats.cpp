// Seen from behind, a seat is drawn over whoever sits on it, so backs stay below the sitter's head.
#include "interior/furniture/parts.h"

namespace content {
namespace {

constexpr Vec kSeatTop = up(kSeatHeight);

void chair(const Fixture& f) {
    const auto backrest = [&] {
        // The posts start inside the seat frame and end at 50, within the rail that spans 44 to
        // 54, so neither end shows.
        for (const double y : {-12, 12}) f.rod({{-13, y, kSeatHeight - 4}, {-14, y, 50}}, f.main, 3.4);
        for (const double y : {-4, 4}) f.rod({{-13, y, kSeatHeight - 2}, {-14, y, 46}}, f.main, 2);
        f.extrude(Face::Front, {-16, 0, 49}, slab(30, 10, 4), 3, f.main);
    };
    const auto seat = [&] {
        f.box(up(kSeatHeight - 7), {29, 29, 4}, f.main, 3);
        // The frame ends 3 below the seat height and the cushion starts 4 below it, so it sinks in
        // by 1 and its top lands exactly on the seat height.
        f.cushion({1, 0, kSeatHeight - 4}, {25, 26, 4}, f.trim);
    };
    f.shadow(slab(26, 26));
    fourLegs(f, {24, 24, kSeatHeight - 6}, f.main.darker(0.1), 3.4);
    // The parts are passed as functions, not drawn here, because their order depends on the side
    // from which the chair is seen. The legs come first since both parts rest over them.
    f.inDepth({backrest, seat});
}

void stool(const Fixture& f) {
    const auto backrest = [&] {
        for (const double y : {-6, 6}) f.rod({{-11, y, kSeatHeight - 3}, {-14, y, 33}}, f.trim, 1.6);
        f.cushion({-14, 0, 30}, {5, 22, 10}, f.main);
    };
    f.shadow(disc(11));
    fourLegs(f, {19, 19, kSeatHeight - 7}, f.trim, 2.2);
    f.cylinder(up(kSeatHeight - 8), 13, 2, f.trim);
    // The layers stack up to the seat height: the disc spans 8 to 6 below it, and the profile of
    // radius and height pairs climbs the last 6.
    f.inDepth({backrest, [&] { f.lathe(up(kSeatHeight - 6), {{13, 0}, {14, 3}, {12, 6}}, f.main); }});
}

void sofa(const Fixture& f) {
    // Counts whole tiles only. The divisions by this count stand inside loops over it, so a count
    // of zero draws no cushions and divides nothing.
    const int places = f.width / kTile;
    // Leaves 10 at each end for an arm. An arm is centred 4 beyond this span and is 10 wide, so it
    // overlaps the outer cushion by 1 and no gap opens.
    const double inner = f.width - 20;
    // Across the sofa, the far end changes with the side from which it is seen.
    const double near = f.back ? -1 : 1;
    // Index 0 is the far end from either side, so the loops below paint from far to near. With two
    // places and an inner width of 60, it lies at -15 from the front and at 15 from behind.
    const auto place = [&](int index) { return near * spread(index, places, inner); };
    const auto arm = [&](double side) {
        f.cushion({1, side * (inner / 2 + 4), 8}, {38, 10, 26}, f.main);
        f.inlay(Face::Top, {2, side * (inner / 2 + 4), 34}, slab(26, 3, 1.5), f.trim);
    };
    const auto seats = [&] {
        for (int i = 0; i < places; ++i) f.cushion({4, place(i), 9}, {32, inner / places, kSeatHeight - 9}, f.main);
    };
    const auto backrest = [&] {
        for (int i = 0; i < places; ++i) {
            // One unit wider than its share, so that neighbouring back cushions overlap.
            f.cushion({-14, place(i), 8}, {11, inner / places + 1, 40}, f.main);
            // The buttons sit on the cushion's front face, at -14 + 5.5 = -8.5, which is turned
            // away when the sofa is seen from behind.
            for (int button = 0; button < 3 && !f.back; ++button)
                f.inlay(Face::Front, {-8.5, place(i) + spread(button, 3, 30), 37}, disc(1.2),
                        f.trim.mixed(f.main, 0.3));
        }
    };
    f.shadow(slab(38, f.width - 6));
    f.box({}, {38, f.width - 6, 9}, f.trim, 3);
    // The far arm goes before the cushions and the near arm after them, so each overlaps the right
    // way from both sides.
    arm(-near);
    f.inDepth({backrest, seats});
    arm(near);
}

void cubeSeat(const Fixture& f) {
    const auto backrest = [&] {
        f.box({-14, 0, 0}, {6, 31, 40}, f.main.darker(0.45), 2);
        // The panel spans -17 to -11 in depth, and the outline goes on the face in view. From the
        // front it is short and high, from 23.5 to 36.5, to stay clear of the seat; from behind it
        // fills most of the panel.
        f.neon(Face::Front, {f.back ? -17 : -11, 0, f.back ? 21 : 30}, slab(23, f.back ? 30 : 13, 3), f.main, 1.6);
    };
    const auto seat = [&] {
        f.box({2, 0, 0}, {27, 31, kSeatHeight - 5}, f.main.darker(0.45), 2);
        if (!f.back) f.screen(Face::Front, {15.5, 0, 8}, slab(24, 10, 2), f.main);
        // The visible side changes with the view, so the screen moves to the opposite face at
        // 15.5, half the box's width of 31.
        f.screen(Face::Side, {2, f.back ? -15.5 : 15.5, 8}, slab(20, 10, 2), f.main);
        f.cushion({2, 0, kSeatHeight - 5}, {28, 32, 5}, f.trim);
    };
    f.pool(slab(30, 30), f.main);
    f.inDepth({backrest, seat});
}

void beanbag(const Fixture& f) {
    f.shadow(disc(19));
    // This is a flat drawing, not a solid, so each view needs an outline of its own.
    f.upright({}, [&](Canvas& c) {
        // Its high end is at the rear: far and right from the front, near and left from behind.
        const Path front =
            svg("M-29 -4 C-32 -20 -16 -27 -6 -30 C2 -50 26 -52 29 -28 C35 2 22 14 0 14 C-16 14 -27 8 -29 -4 Z");
        const Path behind =
            svg("M-29 -4 C-33 -30 -18 -44 -4 -33 C4 -27 30 -30 30 -6 C29 8 18 14 0 14 C-16 14 -27 8 -29 -4 Z");
        cel(c, f.back ? behind : front, f.main, 6);
        // Leaves the drawing function early: from behind there are two seams, and the dent and
        // front seam below are skipped.
        if (f.back) return c.stroke(svg("M-12 -35 Q-18 -10 -8 12 M-4 -32 Q12 -16 12 11"), f.trim, 1.4);
        c.fill(ellipse({-3, -17}, 18, 9).rotated(-14, {-3, -17}), downward(f.main.darker(0.25), f.main.lighter(0.2)));
        c.stroke(svg("M-27 -12 Q-6 6 20 -14 Q26 -24 21 -40"), f.trim, 1.4);
    });
}

void schoolChair(const Fixture& f) {
    const Color plywood = f.main.lighter(0.2);
    const auto backrest = [&] {
        // A nested ordering: the bent rod and the board must be sorted between themselves before
        // the backrest as a whole is sorted against the seat.
        f.inDepth({[&] {
                       f.rod({{-12, -10, 18}, {-15, -10, 46}, {-15, 10, 46}, {-12, 10, 18}}, f.trim, 2.2);
                   },
                   [&] {
                       f.extrude(Face::Front, {-14, 0, 42}, slab(28, 14, 4), 2, plywood);
                   }});
    };
    f.shadow(slab(25, 25));
    fourLegs(f, {24, 23, kSeatHeight - 3}, f.trim, 2.2);
    f.inDepth({backrest, [&] { f.box(up(kSeatHeight - 2.5), {27, 28, 2.5}, plywood, 5); }});
}

void pumpkinSeat(const Fixture& f) {
    const auto leaf = [&] {
        f.rod({{-12, 0, 20}, {-15, 0, 32}}, f.trim, 3);
        // Upside down, the heart has its point at the top and reads as a leaf; the stem ends
        // behind its lower part.
        f.extrude(Face::Front, {-16, 0, 37}, heart({}, 26).rotated(180), 2, f.trim);
    };
    const auto seat = [&] {
        pumpkin(f, up(-2), 23, f.main);
        f.lathe(kSeatTop + up(-3), {{10, 0}, {11, 2}, {9, 4}}, kViolet);
    };
    f.shadow(disc(15));
    f.inDepth({leaf, seat});
}

void throne(const Fixture& f) {
    // Drawn upwards from the origin at the bottom middle, so the scaled copy used for the panel
    // keeps the same foot and needs raising by 6 to show a border below.
    const Path outline = svg("M-17 0 V-42 Q-9 -44 0 -55 Q9 -44 17 -42 V0 Z");
    const double near = f.back ? -1 : 1;
    const auto arm = [&](double side) {
        f.box({1, side * 16, 12}, {28, 4, 19}, f.trim, 1.5);
        f.ball({14, side * 16, 33}, 3.6, f.trim);
    };
    const auto backrest = [&] {
        // The frame is 5 thick from -18, so its faces are at -18 and -13; the panel and emblem go
        // on the one in view.
        const Vec face{f.back ? -18 : -13, 0, 10};
        f.extrude(Face::Front, {-18, 0, 10}, outline, 5, f.trim);
        f.inlay(Face::Front, face + up(6), outline.scaled(0.74, 0.78), f.main);
        f.paint(Face::Front, face + up(32), twinkle({}, 7), kGold);
        for (const double y : {-17, 17}) f.ball({-15.5, y, 55}, 3.6, f.trim);
        f.ball({-15.5, 0, 66}, 4, kRed);
    };
    const auto seat = [&] {
        // Unlike the sofa's, these arms belong to the seat step, so the backrest is ordered
        // against both arms and the cushion together.
        arm(-near);
        f.cushion({1, 0, 14}, {29, 29, kSeatHeight - 14}, f.main);
        arm(near);
    };
    f.shadow(slab(32, 34));
    fourLegs(f, {28, 30, 10}, f.trim, 5);
    f.box(up(8), {33, 36, 6}, f.trim, 2);
    f.inDepth({backrest, seat});
    f.glint({-15, 0, 66}, 10);
}

void deckChair(const Fixture& f) {
    constexpr int kStripes = 5;
    const double near = f.back ? -1 : 1;
    const auto frame = [&](double y) {
        // The two rods of a side cross: one climbs from the rear foot to the front edge, the other
        // from the front foot to the top of the back.
        f.rod({{-16, y, 0}, {16, y, kSeatHeight}}, kTimber, 2.6);
        f.rod({{14, y, 0}, {-8, y, kSeatHeight}, {-20, y, 52}}, kTimber, 2.6);
    };
    const auto cloth = [&](Vec from, Vec to, double shade) {
        for (int i = 0; i < kStripes; ++i) {
            // Five strips over 28 are 5.6 wide each, so half of that is taken from the middle. The
            // first runs from -14 to -8.4, where the second starts.
            const Vec left{0, spread(i, kStripes, 28) - 2.8, 0};
            const Vec right = left + Vec{0, 5.6, 0};
            const Path strip =
                polygon({f.project(from + left), f.project(from + right), f.project(to + right), f.project(to + left)});
            f.canvas.outlined(strip, (i % 2 ? f.trim : f.main).darker(shade), f.main.darker(0.4), 0.4);
        }
    };
    // Both pieces of cloth end at this point, which keeps the sagging seat and the back joined
    // without a gap.
    const Vec hollow{-7, 0, kSeatHeight - 3};
    f.shadow(slab(30, 28));
    frame(-15 * near);
    f.inDepth({[&] { cloth({-20, 0, 52}, hollow, 0.1); }, [&] { cloth(hollow, {16, 0, kSeatHeight}, 0); }});
    f.rod({{-20, -15, 52}, {-20, 15, 52}}, kTimber, 2.6);
    frame(15 * near);
}

void macaronSeat(const Fixture& f) {
    const auto biscuit = [&] {
        f.extrude(Face::Front, {-18, 0, 32}, heart({}, 30), 4, kSponge);
        f.inlay(Face::Front, {f.back ? -18 : -14, 0, 32}, heart({}, 20), f.main);
    };
    const auto macaron = [&] {
        f.lathe({}, {{13, 0}, {16, 3}, {16.5, 7}}, f.main);
        f.cylinder(up(8), 15, 4, f.trim);
        // The last height counts from 13, so the shell ends exactly at the seat height.
        f.lathe(up(13), {{16.5, 0}, {16, 4}, {14, 7}, {10, kSeatHeight - 13}}, f.main);
    };
    f.shadow(disc(15));
    f.inDepth({biscuit, macaron});
}

void eggChair(const Fixture& f) {
    f.pool(disc(13), f.trim);
    pedestal(f, 13, 14, kSteel);
    f.upright({}, [&](Canvas& c) {
        if (f.back)
            return cel(c, svg("M-27 -26 C-30 -54 -4 -58 6 -40 Q14 -32 25 -31 C28 0 -24 6 -27 -26 Z"), f.main, 5);
        cel(c, svg("M-25 -22 C-26 -48 -10 -74 8 -72 C36 -68 38 -2 0 -4 Q-22 -4 -25 -22 Z"), f.main, 5);
        c.fill(svg("M-22 -22 C-22 -46 -8 -68 5 -66 C24 -62 22 -12 -4 -10 Q-20 -10 -22 -22 Z"),
               downward(kNight, f.trim.darker(0.3)));
        cel(c, ellipse({-3, -20}, 17, 8), f.trim, 2);
    });
    // The front path repeats the hollow filled above, so the two must change together or the glow
    // leaves its edge. It is drawn last to lie over the cushion.
    f.neon(svg(f.back ? "M-25 -24 Q0 -8 23 -25"
                      : "M-22 -22 C-22 -46 -8 -68 5 -66 C24 -62 22 -12 -4 -10 Q-20 -10 -22 -22 Z"),
           f.trim, 1.6);
}

const Models kModels{{"chair", chair},
                     {"stool", stool},
                     {"sofa", sofa},
                     {"seat-cube", cubeSeat},
                     {"beanbag", beanbag},
                     {"school-chair", schoolChair},
                     {"seat-pumpkin", pumpkinSeat},
                     {"throne", throne},
                     {"deck-chair", deckChair},
                     {"seat-macaron", macaronSeat},
                     {"egg-chair", eggChair}};

}  // namespace
}  // namespace content
