/*
 * Draws the dance floor's spotlights, the party decorations, the balloons, and the smoke through
 * which a guest skips the walk to the door. The drawing calls also move their effects on by the
 * ticks of the frame. drawPartyStateEff starts stars and balloons at intervals, and a balloon ends
 * as sparks in the map layer of the particle pool. drawShopInEff goes beyond drawing: it changes
 * the state and the place of the guest held in xGuestProfile.
 */
#include "club/effects/party_effects.h"

#include <cmath>
#include <numbers>

#include "club/effects/particles.h"
#include "club/effects/pool.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"
#include "social/profiles.h"

namespace {

// Of imgPartyStateEff.
enum PartyPicture { kHeader, kHeaderGlow, kWarmGlow, kCoolGlow, kBalloon };

constexpr Point kHeaderAt{cx, 55};
constexpr int kCornerMargin = 100;  // outside the screen
constexpr int kStarInterval = 10;   // ticks
constexpr int kBalloonInterval = 40;

// A balloon is fully faded in at age 4 and fully grown at age 7.
constexpr std::array kBalloonAlphas{0, 27, 54, 81, 100};  // percent, by age
constexpr std::array kBalloonPercents{50, 75, 87, 93, 96, 98, 99, 100};
constexpr int kBalloonLife = 90;
// Used both for the balloon's rise and for the place of the sparks, so that it bursts where it
// ends up.
constexpr int kPopHeight = 143;
constexpr int kPopSparks = 10;

// The smoke counts in steps, two to a tick.
constexpr std::array kSmokePercents{0, 35, 74, 100};
constexpr int kLastSmokeStep = 32;
constexpr int kFirstThinAlpha = 98;  // percent, on the step after the table
constexpr int kLastThinAlpha = 40;   // on the last step
constexpr int kVanishStep = 2;
// The smoke is last drawn at step 32, so the guest stays out of sight for some nine ticks more
// before turning up at the door.
constexpr int kReappearStep = 50;
constexpr int kTilesFromDoor = 5;

struct Puff {
    int height;
    int degrees;
};

constexpr std::array<Puff, 3> kPuffs{{{100, 30}, {60, 0}, {20, 330}}};

void drawGlow(const XIMG& img, Point at, int percent, float degreesPerFrame) {
    ScopedBlend additive;
    // Derived from the frame counter, so no angle has to be stored: frame 400 at 1 degree gives
    // 40. The remainder is taken before the cast, which keeps the number small however long the
    // game runs.
    ScopedRotation rotation(static_cast<int>(std::fmod(static_cast<double>(gameCnt) * degreesPerFrame, 360)));
    drawScaled(img, at.x, at.y, percent);
}

void drawCornerGlows() {
    // Centred outside the screen, so that only a part of each glow can reach into its corner.
    for (const int x : {-kCornerMargin, lcdW + kCornerMargin}) {
        for (const int y : {-kCornerMargin, lcdH + kCornerMargin}) {
            drawGlow(imgPartyStateEff[kWarmGlow], {x, y}, 500, 1);
            drawGlow(imgPartyStateEff[kCoolGlow], {x, y}, 500, 1);
        }
    }
}

// Adds the ticks of this frame, and says whether another interval is full.
bool isDue(int& ticks, int interval) {
    ticks += xGame.ticks;
    if (ticks < interval) return false;
    // Keeps what is left over, so the average pace holds when frames last several ticks: 8 + 3
    // with an interval of 10 is due and leaves 1. A call reports one interval at most.
    ticks -= interval;
    return true;
}

Tile randomInnerTile() { return floorOrigin() + Tile{ranDom(1, xMap.w - 3), ranDom(1, xMap.h - 3)}; }

void drawBalloon(const XBALLOON& balloon, Point ground) {
    const float along = static_cast<float>(balloon.age) / kBalloonLife;
    // Two full swings in a lifetime, moving the balloon 6 pixels and tilting it 10 degrees to
    // either side.
    const float sway = std::sin(4 * std::numbers::pi_v<float> * along);
    ScopedAlpha alpha(255 * curveAt(kBalloonAlphas, balloon.age) / 100);
    ScopedRotation rotation(static_cast<int>(10 * sway));
    // The rise slows towards the top: at half its life a balloon has already covered three
    // quarters of the height, about 107 pixels.
    drawScaled(imgPartyStateEff[kBalloon], ground.x + 6 * sway, ground.y - kPopHeight * along * (2 - along),
               curveAt(kBalloonPercents, balloon.age));
}

void bringToDoor(XSHOPNPC& guest) {
    guest.tile = xDoor.tile + (doorOnXSide() ? Tile{0, kTilesFromDoor} : Tile{kTilesFromDoor, 0});
    guest.facing = doorOnXSide() ? Facing::DownRight : Facing::DownLeft;
    // Drops any part of a step the guest had taken, or they would stand beside the new tile.
    guest.offset = {};
    guest.state = NpcState::StreetAdmitted;
}

void drawSmoke(const XSHOPNPC& guest, int step) {
    // Steps since the last entry of the size table: 0 up to step 3, then 1 at step 4. The opacity
    // runs evenly from there, with 98 percent at step 4, 69 at step 18 and 40 at step 32.
    const int thinning = std::max(step - (countOf(kSmokePercents) - 1), 0);
    const int thinSteps = kLastSmokeStep - countOf(kSmokePercents);
    const int percent =
        thinning == 0 ? 100 : kFirstThinAlpha - (kFirstThinAlpha - kLastThinAlpha) * (thinning - 1) / thinSteps;
    const Point ground = getMapPos(guest.tile);
    ScopedAlpha alpha(255 * percent / 100);
    ScopedScale scale(curveAt(kSmokePercents, step) + thinning / 3);
    for (const Puff& puff : kPuffs) {
        ScopedRotation rotation(puff.degrees);
        drawImg(imgSmokeEff, ground.x + guest.offset.x, ground.y + guest.offset.y - puff.height);
    }
}

}  // namespace

void prcSpotLight(XSPOTLIGHT& light, Point topLeft, Point bottomRight) {
    auto& [at, target, speed] = light;
    // Close enough on both axes counts as arrived. The light then gets a new random goal and
    // speed, and starts moving on the next tick.
    if (std::abs(target.x - at.x) <= 2 && std::abs(target.y - at.y) <= 2) {
        const Point next{ranDom(topLeft.x, bottomRight.x), ranDom(topLeft.y, bottomRight.y)};
        return setSpotLight(light, next, ranDom(1, 20) / 100.0f);
    }
    // The minimum of 2 keeps the light from creeping when the scaled step gets very small.
    const Point step = stepToward(at, target, std::max(2.0f, getRadiusSpeed(at.x, at.y, target.x, target.y) * speed));
    at = {at.x + step.x, at.y + step.y};
}

void drawSpotLight() {
    if (!xSound.jukebox || !onScreen(Screen::Floor)) return;
    const int reach = xMap.w * kTileWidth / 2 - 80;
    const int depth = xMap.h * kTileHeight - 160;
    // The lights' positions are relative to this point, so they stay with the floor when the map
    // is moved.
    const Point origin = getMapPos(floorOrigin());
    ScopedBlend additive;
    for (int i = 0; i < countOf(xSpotLight); ++i) {
        XSPOTLIGHT& light = xSpotLight[i];
        for (int tick = 0; tick < xGame.ticks; ++tick) prcSpotLight(light, {-reach, 0}, {reach, depth});
        drawScaled(imgSpotLight[i], origin.x + light.at.x, origin.y + light.at.y, 600);
    }
}

void drawPartyStateEff(PartyDecoration kind) {
    switch (kind) {
        case PartyDecoration::Header:
            drawGlow(imgPartyStateEff[kHeaderGlow], kHeaderAt, 300, 1.3f);
            drawImg(imgPartyStateEff[kHeader], kHeaderAt.x, kHeaderAt.y);
            break;
        case PartyDecoration::Stars:
            if (isDue(xPartyStateEff.starTicks, kStarInterval)) makeColorStar(true);
            break;
        case PartyDecoration::Balloons:
            if (isDue(xPartyStateEff.balloonTicks, kBalloonInterval)) makeBalloons(randomInnerTile());
            break;
        case PartyDecoration::CornerGlows: drawCornerGlows(); break;
    }
}

// At least one decoration is always earned, even with a target of 0, which would otherwise divide
// by zero. A score of 30 against 60 is 50 percent and gives 3. The product is 64 bits wide because
// 100 times a large score may not fit an int.
int earnedPartyDecorations(int score, int target) {
    const long long percent = target > 0 ? 100LL * score / target : 0;
    return percent >= 75 ? 4 : percent >= 50 ? 3 : percent >= 25 ? 2 : 1;
}

void makeBalloons(Tile tile) {
    if (XBALLOON* balloon = freeSlotOf(xBalloons)) *balloon = {.active = true, .tile = tile};
}

void drawBalloons() {
    for (XBALLOON& balloon : xBalloons) {
        if (!balloon.active) continue;
        const Point ground = getMapPos(balloon.tile);
        // Capped, or a long frame would carry the balloon past the end of its curve.
        balloon.age = std::min(balloon.age + xGame.ticks, kBalloonLife);
        balloon.active = balloon.age < kBalloonLife;
        if (!balloon.active) makeFireMap({ground.x, ground.y - kPopHeight}, kPopSparks);
        // Drawn on its final frame too, at full height, together with the sparks of its burst.
        drawBalloon(balloon, ground);
    }
}

void drawShopInEff() {
    if (!xGuestProfile.instantEntry || !xGuestProfile.entering) return;
    XSHOPNPC& guest = *xGuestProfile.entering;
    int& step = xGuestProfile.instantEntryStep;
    for (int i = 0; i < 2 * xGame.ticks; ++i) {
        // Steps are counted one by one so that this exact step cannot be jumped over when a frame
        // has several ticks.
        if (++step == kVanishStep) guest.state = NpcState::StreetInSmoke;
    }
    // The state check makes the move happen once, since bringToDoor changes the state. A guest who
    // has left the smoke state by other means is not moved.
    if (step > kReappearStep && guest.state == NpcState::StreetInSmoke) bringToDoor(guest);
    if (step <= kLastSmokeStep) drawSmoke(guest, step);
}
