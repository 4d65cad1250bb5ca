/*
 * Runs the sparks, twinkles, glints and falling pieces, each kind in a fixed pool of its own. The
 * make functions fill free slots with random values, and a spark, glint or piece that finds none
 * is dropped. The draw functions age their pool as well as paint it, so each should run once a
 * frame. Sparks and glints share their pools between the screen and the map, and a draw call
 * touches just the entries of its own layer.
 */
#include "club/effects/particles.h"

#include "club/effects/pool.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"

namespace {

// Counts both the spark frames in a row and the rows of the confetti picture, so the two have to
// stay equal in number.
constexpr int kVariants = 10;
constexpr int kFirstSparkFrame = 4037;
constexpr int kConfettiFrame = 4003;
constexpr int kConfettiMargin = 30;  // pixels above and below the screen
constexpr int kConfettiFadeTicks = 10;

// One size for each tick; the length of the table is also how long a glint lives.
constexpr std::array kBlinkPercents{2,  10, 26, 60, 141, 140, 137, 130, 115, 93, 73, 58, 47, 38,
                                    31, 25, 21, 17, 13,  11,  8,   6,   5,   3,  2,  1,  1,  1};

struct Range {
    int low = 0;
    int high = 0;

    int pick() const { return ranDom(low, high); }
};

constexpr Range kSlowSpark{1, 20};
constexpr Range kFastSpark{2, 40};
constexpr Range kShortLife{10, 40};
constexpr Range kLongLife{390, 400};

// Once a spark has spent a share of its life, it may flare up, for a few draws.
constexpr int kFlareFromPercent = 30;
constexpr int kFlarePercent = 30;
constexpr int kFlareDraws = 3;

// Added light ignores the drawing alpha, so it is dimmed with a grey tint.
void drawSpark(int variant, PointF at, int alpha) {
    // Blend and tint hold until the end of this function, so they cover just this one picture.
    ScopedBlend additive;
    ScopedTint dimmed({alpha, alpha, alpha});
    drawPacker(kFirstSparkFrame + variant, at.x, at.y);
}

void makeSparks(Point at, int count, EffectLayer layer, Range speed, Range life) {
    for (int made = 0; made < count; ++made) {
        XFIRE* spark = freeSlotOf(xFire);
        // A full pool ends the whole burst, since the remaining sparks would find no slot either.
        if (!spark) return;
        *spark = {.active = true,
                  .layer = layer,
                  .at = toPointF(at),
                  .speed = static_cast<float>(speed.pick()),
                  .direction = static_cast<float>(ranDom(0, 359)),
                  .variant = ranDom(0, kVariants - 1),
                  .baseAlpha = ranDom(30, 180),
                  .life = life.pick()};
    }
}

void prcSpark(XFIRE& spark) {
    // Loses a fifth of its speed each tick: 20, 16, 12.8 and so on. The floor of 1.5 keeps an old
    // spark drifting.
    spark.speed = std::max(1.5f, spark.speed * 0.8f);
    spark.at = getRadiusPos(spark.at.x, spark.at.y, spark.speed, spark.direction);
    // Still active when its age equals its life. The plain fade gives an alpha of 0 there, so it
    // goes out without a jump.
    spark.active = ++spark.age <= spark.life;
}

// A spark fades all its life, but may flare up once.
int nextSparkAlpha(XFIRE& spark) {
    const int percentSpent = spark.age * 100 / spark.life;
    const bool pastFlareStart = spark.age * 100 > spark.life * kFlareFromPercent;
    // Rolled again on each draw until it succeeds, so a long-lived spark will almost surely flare.
    // The flag is never cleared, which limits it to one flare.
    if (!spark.twinkling && pastFlareStart) spark.twinkling = ranDom(0, 100) < kFlarePercent;
    // The draws are counted only once the flare has begun; from the fourth on the plain fade is
    // back. With a base alpha of 100 and half its life spent, a spark shows 50 normally, 75 on the
    // first and third draw of a flare, and 100 on the second.
    if (!spark.twinkling || ++spark.twinkleDraws > kFlareDraws) {
        return spark.baseAlpha * (spark.life - spark.age) / spark.life;
    }
    if (spark.twinkleDraws == 2) return spark.baseAlpha;  // the flare's middle draw
    return (spark.baseAlpha + (100 - percentSpent) * spark.baseAlpha / 100) / 2;
}

void prcTwinkle(XBLINKEFF& twinkle) {
    // The step grows with age, so the twinkle speeds up: at a speed of 0.5 it moves 0, 0.5, then 1
    // pixel.
    twinkle.at.y += twinkle.age * (twinkle.kind == Twinkle::Falling ? twinkle.speed : -twinkle.speed);
    twinkle.angle += twinkle.turnSpeed;
    ++twinkle.age;
}

void makeFallingPiece(bool star, bool searchAll) {
    XCOLORPAPER* piece = freeSlotOf(xColorPaper);
    // With searchAll off, a piece that still occupies the first slot blocks new ones until it is
    // gone.
    if (!piece || (!searchAll && piece != xColorPaper.data())) return;
    *piece = {.active = true,
              .star = star,
              .at = {ranDom(0, lcdW), -kConfettiMargin},
              .ticksLeft = ranDom(30, 120),
              .fallSpeed = ranDom(3, 15),
              .percent = ranDom(20, 120),
              .turnSpeed = ranDom(3, 45),
              .variant = ranDom(0, kVariants - 1)};
}

void prcFallingPiece(XCOLORPAPER& piece) {
    piece.angle = (piece.angle + piece.turnSpeed) % 360;
    piece.at.y += piece.fallSpeed;
    // Ends at one tick left, not zero, which is why the fade below subtracts 1.
    piece.active = --piece.ticksLeft > 1 && piece.at.y <= lcdH + kConfettiMargin;
}

void drawFallingPiece(const XCOLORPAPER& piece) {
    // Opaque until 11 ticks are left, then fading: with 6 left, 255 * 5 / 10 gives 127.
    const int alpha = 255 * std::min(piece.ticksLeft - 1, kConfettiFadeTicks) / kConfettiFadeTicks;
    ScopedRotation rotation(piece.angle);
    ScopedScale scale(piece.percent);
    // Leaves before the drawing alpha is set, because a star is dimmed by drawSpark's tint
    // instead.
    if (piece.star) return drawSpark(piece.variant, toPointF(piece.at), alpha);
    ScopedAlpha faded(alpha);
    drawImg(atlasFrame(kConfettiFrame).row(piece.variant, kVariants), piece.at.x, piece.at.y);
}

}  // namespace

void makeFire(Point at, int count) { makeSparks(at, count, EffectLayer::Screen, kSlowSpark, kShortLife); }
void makeFire2(Point at, int count) { makeSparks(at, count, EffectLayer::Screen, kSlowSpark, kLongLife); }
void makeFire3(Point at, int count) { makeSparks(at, count, EffectLayer::Screen, kFastSpark, kShortLife); }
void makeFireMap(Point at, int count) { makeSparks(at, count, EffectLayer::Map, kFastSpark, kShortLife); }

void drawFire(EffectLayer layer) {
    for (XFIRE& spark : xFire) {
        // Skipped before any movement; otherwise drawing both layers would age each spark twice.
        if (spark.layer != layer) continue;
        runTicks(spark, prcSpark);
        if (spark.active) drawSpark(spark.variant, spark.at, nextSparkAlpha(spark));
    }
}

void makeBlinkEff(Point at, Twinkle kind) {
    const bool falls = kind == Twinkle::Falling;
    xBlinkEff.add({.kind = kind,
                   .at = toPointF(at),
                   .life = falls ? ranDom(10, 60) : ranDom(20, 100),
                   .speed = (falls ? ranDom(10, 100) : ranDom(1, 10)) / 100.0f,
                   .turnSpeed = falls ? ranDom(3, 20) : 0,
                   .firstPercent = falls ? ranDom(20, 120) : ranDom(50, 200)});
}

void drawBlinkEff() {
    ScopedBlend additive;
    // The index advances only when an entry stays. After a removal the same index has to be looked
    // at again.
    for (int i = 0; i < xBlinkEff.size();) {
        XBLINKEFF& twinkle = xBlinkEff[i];
        for (int tick = 0; tick < xGame.ticks; ++tick) prcTwinkle(twinkle);
        // Checked before the size is worked out, which keeps the percentage above or at zero. A
        // twinkle that starts at 120 with a life of 40 is at 90 by age 10.
        if (twinkle.age >= twinkle.life) {
            xBlinkEff.remove(i);
            continue;
        }
        ScopedRotation rotation(twinkle.angle);
        const int percent = twinkle.firstPercent * (twinkle.life - twinkle.age) / twinkle.life;
        drawScaled(imgBlinkEff[0], twinkle.at.x, twinkle.at.y, percent);
        ++i;
    }
}

void makeBlinkEff2(Point at, EffectLayer layer) {
    if (XBLINKEFF2* blink = freeSlotOf(xBlinkEff2)) *blink = {.active = true, .layer = layer, .at = at};
}

void drawBlinkEff2(EffectLayer layer) {
    for (XBLINKEFF2& blink : xBlinkEff2) {
        if (!blink.active || blink.layer != layer) continue;
        drawScaled(imgBlinkEff[1], blink.at.x, blink.at.y, kBlinkPercents[blink.ticks]);
        // Advanced after drawing, so the first size is shown too. The range check must follow at
        // once, since the next draw indexes the table with this value.
        blink.ticks += xGame.ticks;
        blink.active = inRange(blink.ticks, kBlinkPercents);
    }
}

void makeColorPaper(bool searchAll) { makeFallingPiece(false, searchAll); }
void makeColorStar(bool searchAll) { makeFallingPiece(true, searchAll); }

void drawColorPaper() {
    for (XCOLORPAPER& piece : xColorPaper) {
        runTicks(piece, prcFallingPiece);
        if (piece.active) drawFallingPiece(piece);
    }
}
