/*
 * Animates little notes in slots that the caller owns. makeEff fills a free slot with a random
 * picture, drift and growth; drawEff then ages that slot, draws it, and frees it by clearing its
 * active flag.
 */
#include "club/effects/note_icons.h"

#include "club/effects/pool.h"
#include "club/world_map.h"
#include "runtime/draw.h"

namespace {

constexpr int kNotesFrame = 4000;
constexpr int kColumns = 5;
// The growth step is divided by this too, so a note ends its life at 70 to 130 percent.
constexpr int kLife = 90;  // ticks
constexpr int kFadeStart = 60;
constexpr int kFadePerTick = 9;

}  // namespace

void makeEff(std::span<XEFF> effects) {
    XEFF* free = freeSlotOf(effects);
    if (!free) return;
    *free = {.active = true,
             .column = ranDom(0, kColumns - 1),
             .velocity = {ranDom(-100, 100) / 100.0f, ranDom(-200, -100) / 100.0f},
             .growthStep = static_cast<float>(ranDom(70, 130)) / kLife};
}

void drawEff(XEFF& effect, Point at) {
    if (!effect.active) return;
    effect.ticks += xGame.ticks;
    effect.offset.x += effect.velocity.x * xGame.ticks;
    effect.offset.y += effect.velocity.y * xGame.ticks;
    effect.growth += effect.growthStep * xGame.ticks;
    effect.active = effect.ticks <= kLife;
    // Tested after the movement, so notes age and free their slots on other screens as well.
    if (!effect.active || !(onScreen(Screen::Floor) || onScreen(Screen::BeatBoxEdit))) return;

    const int growth = static_cast<int>(effect.growth);
    // Opaque up to tick 60, then 9 less per tick: 165 at tick 70.
    ScopedAlpha alpha(255 - kFadePerTick * std::max(effect.ticks - kFadeStart, 0));
    ScopedRotation rotation(growth);
    drawScaled(atlasFrame(kNotesFrame).column(effect.column, kColumns), at.x + effect.offset.x, at.y + effect.offset.y,
               growth);
}
