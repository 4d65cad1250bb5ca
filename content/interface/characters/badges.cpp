// The badges on the card of a character that is at work.
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kSide = 60;

struct Post {
    Glyph icon;
    const char* name;
    Color color;
};

constexpr Post kMainCharacter{crownGlyph, "대표", kOrange};
// The order here is the order of the cells in frame 121, from 0 for the headphones to 3 for the
// ticket. Moving an entry moves its badge in the sheet.
constexpr std::array<Post, 4> kJobs{{
    {headphonesGlyph, "근무중", kViolet},
    {glassGlyph, "근무중", kBlue},
    {dancerGlyph, "공연중", kPink},
    {ticketGlyph, "근무중", kGreen},
}};

void drawBadge(Canvas& canvas, const Post& post) {
    burstBadge(canvas, canvas.center(), kSide / 2, post.color);
    // In a badge 60 pixels high the icon centres on y 23 and the caption on y 45.
    glyph(canvas, post.icon, canvas.center() - Point{0, 7}, 30);
    caption(canvas, post.name, canvas.center() + Point{0, 15}, 16, post.color.darker(0.7));
}

void makeBadges() {
    frame(120, kSide, kSide, [](Canvas& canvas) { drawBadge(canvas, kMainCharacter); });
    saveFrame(121, grid(1, kJobs.size(), kSide, kSide, [](Canvas& cell, int job) { drawBadge(cell, kJobs[job]); }));
}

const Job kJob(makeBadges);

}  // namespace
}  // namespace content
