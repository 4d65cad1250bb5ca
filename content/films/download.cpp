// Shown during the first download: five characters dance, and captions tell what the game is about.

#include "figures/figure.h"
#include "films/filming.h"
#include "kit/logo.h"

namespace content {
namespace {

// The first three scenes last 2 seconds each, so the last one runs from 6 to 9 and gets a second
// more than the others.
constexpr double kSeconds = 9;
constexpr double kSceneSeconds = 4 * kBeatSeconds;
// Faster than the 24 frames a second of saveFilm, so about one pose in seven is skipped.
constexpr double kPosesPerSecond = 28;

struct Scene {
    const char* words;
    Color color;
    const char* dance;
    const char* starDance;
};

// The last one shows the logo in place of words.
constexpr std::array<Scene, 4> kScenes{{
    {"나만의 클럽을 꾸미고", kPink, "side-step", "disco"},
    {"최고의 댄서를 모아", kCyan, "running-man", "windmill"},
    {"친구들과 파티 타임!", kGold, "hands-up", "backflip"},
    {nullptr, kMagenta, "idol", "finale"},
}};

struct Dancer {
    int character;
    Point feet;
    double scale;
};

// From the back to the front; the last is the star.
constexpr std::array<Dancer, 5> kDancers{{
    {20, {170, 600}, 1.7},
    {30, {1110, 600}, 1.7},
    {204, {390, 635}, 1.9},
    {150, {890, 635}, 1.9},
    {300, {640, 660}, 2.3},
}};

struct Set {
    Canvas club;
    Canvas title;
};

Set buildSet(int index) {
    const Scene& scene = kScenes[index];
    const auto drawClub = [&](Canvas& canvas) {
        clubScene(canvas, kScreen, scene.color, index + 1);
        podium(canvas, kDancers.back().feet, 150, scene.color);
    };
    const auto drawTitle = [&](Canvas& canvas) {
        // Null words choose the logo, which also needs the taller canvas of 320 below.
        scene.words ? headline(canvas, scene.words, canvas.center(), 84, scene.color)
                    : gameLogo(canvas, canvas.center(), 560);
    };
    return {still(kScreen.w, kScreen.h, drawClub), still(920, scene.words ? 160 : 320, drawTitle)};
}

void drawBeams(Canvas& canvas, double now) {
    const auto scope = canvas.scope();
    canvas.blend(Blend::Add);
    for (int i = 0; i < 2; ++i) {
        const Point lamp = kScreen.at(0.15 + 0.7 * i, -0.03);
        // Angles are in degrees: each beam swings 28 to either side of its own middle, 70 or 110,
        // and is back after about 2 seconds. The shift of 2 * i keeps the two out of step.
        beam(canvas, lamp, lamp + polar(760, 70 + 40 * i + 28 * std::sin(now * 3.14 + 2 * i)), 220, kNeon[i]);
    }
}

void drawDancers(Canvas& canvas, const Scene& scene, double now) {
    for (const Dancer& dancer : kDancers) {
        // The star is known by its address in kDancers, so the loop must take the dancers by
        // reference; a copy would never match.
        const std::vector<Pose>& poses = dance(&dancer == &kDancers.back() ? scene.starDance : scene.dance).frames;
        // The dance starts over when its poses run out: a second into a scene, a dance of 20 poses
        // shows pose 28 % 20 = 8. It needs at least one pose.
        const Pose& pose = poses[static_cast<std::size_t>(now * kPosesPerSecond) % poses.size()];
        drawFigure(canvas, lookOf(dancer.character), pose, dancer.feet,
                   {.scale = dancer.scale, .expression = Expression::Happy, .mirrored = dancer.feet.x < kScreen.w / 2});
    }
}

void drawFallingConfetti(Canvas& canvas, double seconds) {
    // Starts from the same seed in each frame, so a piece keeps its place, speed and colour, and
    // only the seconds move it. The draws must keep their order for that.
    Random random(3);
    for (int i = 0; i < 90; ++i) {
        const Point start{random.between(0, kScreen.w), random.between(-900, -10)};
        const Point at = start + Point{14 * std::sin(seconds * 4 + i), seconds * random.between(220, 380)};
        canvas.fill(rectangle(Rect::around(at, 16, 8)).rotated(i * 37 + seconds * 300, at), random.pick(kNeon));
    }
}

void makeDownloadFilm() {
    std::vector<Set> sets;
    for (int i = 0; i < std::ssize(kScenes); ++i) sets.push_back(buildSet(i));

    saveFilm("download_720.mp4", "download", kSeconds, [&](Canvas& canvas, double now) {
        // The minimum keeps the last scene on to the end: at 8.5 seconds the quotient is 4, but
        // the index stays 3.
        const int index = std::min<int>(now / kSceneSeconds, kScenes.size() - 1);
        const double since = now - index * kSceneSeconds;
        canvas.draw(sets[index].club, {});
        drawBeams(canvas, now);
        drawDancers(canvas, kScenes[index], since);
        // Negative during the first two scenes, which puts the pieces still higher above the
        // screen, so they begin to fall in with the third.
        drawFallingConfetti(canvas, now - 2 * kSceneSeconds);
        popUp(canvas, sets[index].title, {kScreen.w / 2, 140}, overshoot(progress(since, 0, 0.3)) + 0.03 * pulse(now));
        // Black fades out in the first quarter of a second and is full again at 8.95, just before
        // the end.
        const double dark = std::max(1 - progress(now, 0, 0.25), progress(now, kSeconds - 0.5, 0.45));
        if (dark > 0) canvas.fill(kBlack.alpha(dark));
    });
}

const Job kJob(makeDownloadFilm);

}  // namespace
}  // namespace content
