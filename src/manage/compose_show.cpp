// The show in which four materials fly into the base. All times are in ticks from its start.

#include <cmath>

#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/compose.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"

namespace {

constexpr int kGlowFrame = 8105;
constexpr int kFirstSparkleFrame = 8110;
constexpr int kSparkleFrames = 11;

constexpr int kBaseDrops = 15;
constexpr int kLightsStart = 18;
constexpr int kLastTick = 230;

// Both ends count as inside, so kGlow covers 25 ticks, 18 to 42. Progress is held at 0 before the
// start and at 1 after the end. The end must be greater than the start, since their difference is
// the divisor.
struct Phase {
    int start;
    int end;

    bool covers(int tick) const { return tick >= start && tick <= end; }
    float progress(int tick) const { return std::clamp(1.0f * (tick - start) / (end - start), 0.0f, 1.0f); }
};

constexpr Phase kGlow{kLightsStart, 42};
constexpr Phase kRing{34, 94};
constexpr Phase kShaking{110, 145};
constexpr Phase kBurst{156, 200};
constexpr int kFlashStart = 201;

constexpr std::array kDropPercents{772, 629, 363, 220, 220, 221, 221, 222, 223, 224, 226, 227, 229, 231,
                                   232, 234, 236, 238, 239, 241, 243, 244, 246, 247, 248, 249, 249, 250};
constexpr std::array kDropOpacities{13, 57, 100};
// Six of the ten points are given and the other four are zero, so each round of the shake jolts
// the base for six ticks and rests it for four.
constexpr std::array<Point, 10> kShake{{{2, -13}, {0, -3}, {-2, 8}, {-2, 0}, {-2, -8}, {2, 2}}};
constexpr std::array kFlashOpacities{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Where each material pauses, from the centre, before it plunges into the base.
constexpr std::array<Point, kComposeMaterials> kPauses{{{330, -150}, {330, 150}, {-330, 150}, {-330, -150}}};

bool mixesDances() { return onScreen(Screen::DanceCompose); }

int alphaOf(int percent) { return 255 * percent / 100; }

void drawIngredient(int id, Point offset, int percent) {
    ScopedScale scale(percent);
    if (mixesDances()) {
        drawDanceIcon(cx + offset.x, cy + offset.y, id);
    } else {
        drawCharacterIcon(cx + offset.x, cy + offset.y, userCharacter(id).index);
    }
}

void drawLights(int tick) {
    drawRays({cx, cy});
    {
        ScopedBlend additive;
        drawScaled(atlasFrame(kFirstSparkleFrame + tick % kSparkleFrames), cx, cy, 350);
        // The square root makes the ring grow fast at first and then slow down: halfway, at tick
        // 64, it is already at 494 of 700 percent.
        const int ringPercent = static_cast<int>(700 * std::sqrt(kRing.progress(tick)));
        if (kRing.covers(tick)) drawScaled(imgNewDancerEff[1], cx, cy, ringPercent);
    }
    if (!kGlow.covers(tick)) return;
    ScopedAlpha fade(alphaOf(100 - 4 * (tick - kGlow.start)));
    drawScaled(atlasFrame(kGlowFrame), cx, cy, 500);
}

void drawBase(int id, int tick) {
    const Point shake = kShaking.covers(tick) ? kShake[(tick - kShaking.start) % kShake.size()] : Point{};
    // The base is drawn until the show ends, so the index runs far beyond both tables, reaching
    // 215 at tick 230, and curveAt has to cope with that.
    ScopedAlpha alpha(alphaOf(curveAt(kDropOpacities, tick - kBaseDrops)));
    drawIngredient(id, shake, curveAt(kDropPercents, tick - kBaseDrops));
}

// It slides in from the screen's edge, slowing down, and then speeds up into the base.
void drawMaterial(int id, int place, int tick) {
    // Materials start 10 ticks apart. Place 0 arrives over ticks 60 to 90, waits, and plunges over
    // 102 to 118; place 3 ends at 148, before the burst begins at 156.
    const int start = 60 + 10 * place;
    const Phase arrival{start, start + 30};
    const Phase plunge{start + 42, start + 58};
    if (tick < arrival.start || tick > plunge.end) return;

    // `ahead` falls from 1 to 0 during the arrival, and `left` does so during the plunge. For
    // place 0, x starts near 759, is 383 at tick 75 and rests at 330, while y keeps its pause
    // height until the plunge.
    const float ahead = std::pow(1 - arrival.progress(tick), 3);
    const float left = 1 - std::pow(plunge.progress(tick), 3);
    const Point pause = kPauses[place];
    const Point offset{static_cast<int>(pause.x * (1 + 1.3f * ahead) * left), static_cast<int>(pause.y * left)};
    ScopedRotation tilt(static_cast<int>(pause.x * ahead));
    drawIngredient(id, offset, static_cast<int>(60 + 100 * left));
}

void drawFinale(int tick) {
    constexpr int kLargestPercent = 1572;
    if (tick >= kBurst.start) {
        ScopedBlend additive;
        // Squaring makes the burst start slowly: tick 178 gives 393 percent. Progress stays at 1
        // after tick 200, so the burst remains at full size under the flash.
        drawScaled(imgNewDancerEff[2], cx, cy, static_cast<int>(kLargestPercent * std::pow(kBurst.progress(tick), 2)));
    }
    if (tick >= kFlashStart) fillScreen(kWhite, alphaOf(curveAt(kFlashOpacities, tick - kFlashStart)));
}

}  // namespace

void drawNewRead() {
    // One frame may span several ticks, so the counter steps one at a time and no multiple of 10
    // is missed.
    for (int i = 0; i < xGame.ticks; ++i) {
        if (++xNewRead.counter % 10 == 0) makeFire({cx, cy}, 30);
    }
    const int tick = xNewRead.counter;
    const Ingredients ingredients = (mixesDances() ? xDanceCompose : xCharacterCompose).ingredients();

    drawImg(imgNewDancerReadBg, cx, cy);
    if (tick >= kLightsStart) drawLights(tick);
    if (tick >= kBaseDrops) drawBase(ingredients[0], tick);
    for (int place = 0; place < kComposeMaterials; ++place) drawMaterial(ingredients[1 + place], place, tick);
    drawFinale(tick);

    if (tick > kLastTick) mixesDances() ? sendDanceCompose() : sendCharacterCompose();
}
