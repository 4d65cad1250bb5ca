// The publisher's neon sign lights up letter by letter, and bursts into the game's logo.

#include "films/filming.h"
#include "kit/logo.h"

namespace content {
namespace {

// The sign has the first 2 seconds, the burst the 1.5 that remain.
constexpr double kSeconds = 3.5;
constexpr double kBurst = 2;  // seconds in
constexpr std::string_view kPublisher = "VANTO";
constexpr Point kMiddle = kScreen.center() - Point{0, 10};

// Drawn once before the film starts, because glows and blurred lights need not be painted anew for
// each frame.
struct Stills {
    Canvas backdrop = still(kScreen.w, kScreen.h, [](Canvas& canvas) {
        canvas.fill(radial(canvas.center(), 760, kNight, kMidnight));
        bokeh(canvas, canvas.bounds(), 24, 4);
    });
    Canvas logo = still(960, 480, [](Canvas& canvas) { gameLogo(canvas, canvas.center(), 760); });
    std::vector<Canvas> letters;

    Stills() {
        for (std::size_t i = 0; i < kPublisher.size(); ++i) {
            letters.push_back(still(260, 280, [&](Canvas& canvas) {
                // One canvas for each letter lets drawSign light them separately. kNeon must have
                // a colour for every letter of the name.
                neonText(canvas, kPublisher.substr(i, 1), canvas.center(), 150, kNeon[i]);
            }));
        }
    }
};

// Two tubes that start at the sign's ends and run around it.
void drawSignFrame(Canvas& canvas, double along) {
    constexpr int kCorners = 60;
    for (const auto& [from, color] : {std::pair{0, kCyan}, std::pair{180, kPink}}) {
        Path tube;
        for (int i = 0; i <= kCorners; ++i) {
            // Each tube grows to 174 degrees of its half, which leaves a gap of 6 before the other
            // one starts.
            const Point round = polar(1, from + 174 * along * i / kCorners);
            // The power of 0.4 pushes values towards 1 and so bends the circle into a rounded
            // rectangle: at 45 degrees 0.71 becomes 0.87. The sign is put back afterwards, as a
            // negative number has no such power.
            const auto squared = [](double x) { return std::copysign(std::pow(std::abs(x), 0.4), x); };
            tube.lineTo(kMiddle + Point{430 * squared(round.x), 150 * squared(round.y)});
        }
        neonTube(canvas, tube, color, 7);
    }
}

void drawSign(Canvas& canvas, const Stills& stills, double now) {
    drawSignFrame(canvas, progress(now, 0, 1.4));
    for (int i = 0; i < std::ssize(stills.letters); ++i) {
        // Letters come on a quarter of a second apart, the first at 0.25 and the fifth at 1.25.
        // Below 0 the letter is still unlit and shows at a tenth of its strength.
        const double lit = now - (i + 1) * kBeatSeconds / 2;
        // The gap of 0.05 seconds is a little longer than one frame at 24 a second, so the flicker
        // cannot fall between two frames.
        const bool flickersOff = lit > 0.06 && lit < 0.11;
        canvas.drawCentered(stills.letters[i], kMiddle + Point{(i - 2) * 136, 0}, 1, lit < 0 || flickersOff ? 0.1 : 1);
    }
    text(canvas, "P R E S E N T S", kMiddle + Point{0, 215},
         {.size = 30, .paint = kLavender.alpha(progress(now, 1.2, 0.3))});
}

void drawBurst(Canvas& canvas, const Stills& stills, double since) {
    // Fast at first, then slow: halfway through its 1.4 seconds it has already reached 0.875.
    const double spread = 1 - std::pow(1 - progress(since, 0, 1.4), 3);
    const double glow = 1 - progress(since, 0.5, 0.9);
    for (int i = 0; i < 3; ++i) {
        neonTube(canvas, circle(kMiddle, 120 + (760 - 170 * i) * spread), kNeon[i].alpha(glow * glow), 6);
    }
    // The same seed each time keeps every spark on its own course from frame to frame.
    Random random(7);
    for (int i = 0; i < 48; ++i) {
        // 48 sparks at steps of 7.5 degrees make the full circle.
        const Point at = kMiddle + polar(random.between(260, 720) * spread, i * 7.5);
        sparkle(canvas, at, 1 + random.between(10, 26) * glow, random.pick(kNeon).lighter(0.4).alpha(glow));
    }
    popUp(canvas, stills.logo, kMiddle, 0.4 + 0.6 * overshoot(progress(since, 0, 0.45)));
}

void makeIntro() {
    const Stills stills;
    saveFilm("vanto_720.mp4", "intro", kSeconds, [&](Canvas& canvas, double now) {
        canvas.draw(stills.backdrop, {});
        now < kBurst ? drawSign(canvas, stills, now) : drawBurst(canvas, stills, now - kBurst);
        // Brightest at the burst itself and gone 0.16 seconds to either side, so it covers the
        // jump from sign to logo.
        const double flash = 1 - std::abs(now - kBurst) / 0.16;
        if (flash > 0) canvas.fill(kLavender.alpha(0.7 * flash));
        if (now < 0.25) canvas.fill(kBlack.alpha(1 - now / 0.25));
    });
}

const Job kJob(makeIntro);

}  // namespace
}  // namespace content
