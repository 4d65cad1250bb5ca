// The icons of characters and dances, framed in the colour of their grade.

#include "base/text.h"
#include "figures/figure.h"
#include "figures/ink.h"
#include "kit/output.h"
#include "tables/table.h"

namespace content {
namespace {

constexpr int kIconSize = 88;
constexpr double kCorner = 16;

void drawBackdrop(Canvas& canvas, Color inner, Color outer, int grade) {
    canvas.fill(radial(canvas.center(), 0.7 * kIconSize, inner, outer));
    for (int angle = 0; grade >= 3 && angle < 360; angle += 30) {
        const Point center = canvas.center();
        canvas.fill(polygon({center, center + polar(kIconSize, angle), center + polar(kIconSize, angle + 14)}),
                    kWhite.alpha(0.16));
    }
}

enum class StarRow { Bottom, Left };

constexpr double kStarPitch = 11.5;

// Grade + 1 stars along the lower edge, or up the left one from the lower corner. The screens put a dance's count
// badge on its icon's lower right, so the stars of a dance stay clear of it.
void drawStars(Canvas& canvas, int grade, StarRow row) {
    for (int i = 0; i <= grade; ++i) {
        const Point at = row == StarRow::Bottom ? Point{kIconSize / 2.0 + kStarPitch * (i - grade / 2.0), kIconSize - 9}
                                                : Point{11, kIconSize - 12 - kStarPitch * i};
        canvas.outlined(star(at, 6.2, 3.1, 5, 0.6), downward(kYellow, kGold), kInk, 1.2);
    }
}

void makeIcon(const std::string& name, int grade, StarRow stars, const Drawing& drawInside) {
    picture(name, kIconSize, kIconSize, [&](Canvas& canvas) {
        const Color color = kGradeColors[grade];
        const Path window = rounded(canvas.bounds().inset(5), kCorner - 4);
        canvas.outlined(rounded(canvas.bounds().inset(1.5), kCorner), downward(color.lighter(0.5), color), kInk, 1.5);
        {
            const auto scope = canvas.scope();
            canvas.clip(window);
            drawInside(canvas);
        }
        canvas.stroke(window, color.darker(0.5), 1);
        drawStars(canvas, grade, stars);
    });
}

void makeCharacterIcon(int id) {
    const Look& look = lookOf(id);
    makeIcon(base::format("charactericon%d.chs", id), look.grade, StarRow::Bottom, [&](Canvas& canvas) {
        drawBackdrop(canvas, kWhite, kGradeColors[look.grade].lighter(0.35), look.grade);
        drawPortrait(canvas, look, canvas.bounds().inset(4));
    });
}

// Each icon has a dancer of its own, without the long hair, hats and wings that would hide the pose.
Look danceModel(int id) {
    using enum HairStyle;
    constexpr std::array kStyles = {Shaggy, Bob, Spiky, Buns, Crop, Ponytail};
    constexpr std::array kHair = {kGold, kPink, kCyan, kOrange, kLavender, kMint, kWood};
    const Color hair = kHair[id % kHair.size()].lighter(0.15);
    return {.female = id % 2 == 1,
            .skin = kSkin,
            .hair = hair,
            .hairTips = hair,
            .hairStyle = kStyles[id % kStyles.size()],
            .main = kNeon[(id + 2) % kNeon.size()],
            .second = kCharcoal,
            .accent = kLinen,
            .top = Top::Track};
}

void makeDanceIcon(int id, const Row& row) {
    const int grade = row.number("grade");
    Pose pose = dance(row.text("style")).poster;
    pose.lift = std::min(pose.lift, 4.0) - std::min(pose.body.up, 0.0) / 2;
    makeIcon(base::format("danceicon%d.chs", id), grade, StarRow::Left, [&](Canvas& canvas) {
        drawBackdrop(canvas, kGradeColors[grade].darker(0.1), kGradeColors[grade].darker(0.7), grade);
        Canvas dancer(kIconSize, kIconSize);
        drawFigure(dancer, danceModel(id), pose, {kIconSize / 2, kIconSize - 12},
                   {.scale = 0.48, .expression = Expression::Happy, .shadow = false});
        canvas.draw(dancer.silhouette(kWhite, 1.5), {});
        canvas.draw(dancer, {});
    });
}

void makeIcons() {
    parallelFor(characterCount(), makeCharacterIcon);
    for (const Row& row : readTable("dances")) makeDanceIcon(row.number("id"), row);
}

const Job kJob(makeIcons);

}  // namespace
}  // namespace content
