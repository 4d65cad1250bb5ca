// The icons of currencies, values and jobs, and what stands in for a missing photo.
#include "kit/kit.h"

namespace content {
namespace {

// Produces the glyph frames, the signs of four jobs in two sizes, and two portraits that differ in
// colour and hair. The tables carry the data, and an entry's position is its meaning: it becomes a
// frame number or the cell for which grid calls the drawing function. makeSmallIcons walks through
// them all, and kJob hands that function to the kit. An entry inserted in the middle of a table
// therefore shifts all the pictures after it.
constexpr int kIconSide = 56;
constexpr int kPhotoSide = 128;

void intimacyGlyph(Pen& pen) {
    pen.part(heartGlyph, {17, -14}, 66, kOrange);
    pen.part(heartGlyph, {-11, 11}, 78, kPink);
}

void noteStorageGlyph(Pen& pen) {
    pen.part(crateGlyph, {-6, 4}, 92);
    pen.part(noteGlyph, {20, -18}, 60);
}

void timeBonusGlyph(Pen& pen) {
    pen.part(stopwatchGlyph, {-6, 0}, 96);
    pen.part(plusGlyph, {27, 26}, 44);
}

// From frame 1000 on, in the order of the game's `Icon`.
constexpr std::array<Glyph, 20> kIcons = {goldGlyph,   popGlyph,       noteGlyph,        heartGlyph,  expGlyph,
                                          fameGlyph,   popperGlyph,    intimacyGlyph,    clockGlyph,  flameGlyph,
                                          boltGlyph,   addFriendGlyph, noteStorageGlyph, dancerGlyph, pouchGlyph,
                                          ticketGlyph, starGlyph,      femaleGlyph,      maleGlyph,   timeBonusGlyph};

struct JobSign {
    Glyph icon;
    Color color;
    const char* name;
};

constexpr std::array<JobSign, 4> kJobs{{{headphonesGlyph, kBlue, "DJ"},
                                        {glassGlyph, kMint, "바텐더"},
                                        {shoeGlyph, kViolet, "댄서"},
                                        {ticketGlyph, kRed, "티케터"}}};

void drawJob(Canvas& canvas, Point center, double radius, const JobSign& job) {
    badge(canvas, center, radius, job.color.darker(0.15));
    glyph(canvas, job.icon, center, radius * 1.42);
}

// The badge is raised by 5 to make room for the name. In the 84-pixel cell it spans y 2 to 72, and
// the caption at 0.83 of the height, about y 70, lies across its lower rim, so the badge has to be
// drawn first.
void drawNamedJob(Canvas& cell, int job) {
    drawJob(cell, cell.center() - Point{0, 5}, 35, kJobs[job]);
    caption(cell, kJobs[job].name, cell.bounds().at(0.5, 0.83), 20);
}

// The hair is given relative to the picture's middle and is painted before the shoulders and the
// face, so it shows just where it sticks out behind them. The fringe and the eyes come after the
// face for the opposite reason.
void drawPhotoPlaceholder(Canvas& canvas, Color color, const Path& hair) {
    canvas.fill(downward(color.lighter(0.55), color));
    rays(canvas, canvas.center(), 110, kWhite.alpha(0.3), 10);
    canvas.translate(canvas.center());
    canvas.fill(hair, color.darker(0.35));
    // The shoulders end at y 66, while the picture ends at 64, so their lower outline falls
    // outside.
    canvas.outlined(svg("M-44 66 C-44 16 44 16 44 66 Z"), kWhite, color.darker(0.35), 2);
    canvas.outlined(circle({0, -4}, 31), kWhite, color.darker(0.35), 2);
    canvas.fill(svg("M-34 -2 C-40 -54 40 -54 34 -2 Q16 -8 8 -22 Q-8 -6 -34 -2 Z") + ellipse({-12, 5}, 3.5, 5) +
                    ellipse({12, 5}, 3.5, 5),
                color.darker(0.35));
    canvas.stroke(svg("M-6 15 Q0 20 6 15"), color.darker(0.35), 2.5);
}

void makeSmallIcons() {
    for (int i = 0; i < base::countOf(kIcons); ++i) saveFrame(1000 + i, glyphPicture(kIcons[i], kIconSide));
    saveFrame(33, grid(1, 4, 52, 52, [](Canvas& cell, int job) { drawJob(cell, cell.center(), 25, kJobs[job]); }));
    saveFrame(35, grid(1, 4, 84, 84, drawNamedJob));

    frame(4014, kPhotoSide, kPhotoSide, [](Canvas& canvas) {
        drawPhotoPlaceholder(canvas, kPink, rounded({-42, -44, 84, 84}, 36));
    });
    frame(4015, kPhotoSide, kPhotoSide, [](Canvas& canvas) {
        drawPhotoPlaceholder(canvas, kBlue, star({0, -18}, 38, 27, 9, 3));
    });
}

const Job kJob(makeSmallIcons);

}  // namespace
}  // namespace content
