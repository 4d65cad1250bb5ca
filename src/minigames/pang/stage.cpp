/*
 * Animates the player's character, the partners' and the audience. initPangStage() sets them up
 * from xPang.partners, setPangAct() gives them new motions when a chain bursts, and the drawing
 * calls advance the frames, so a second call in one frame would speed the motion up. The partners
 * here and those in xPang share their indices. Dancers change motion at once, while a spectator
 * returns from a cheer only when its time is up and the animation has come round.
 */
#include "minigames/pang/stage.h"

#include "club/inventory.h"
#include "manage/cards.h"
#include "manage/dances.h"
#include "minigames/pang.h"
#include "minigames/pang/pictures.h"
#include "minigames/pang/score.h"
#include "runtime/sprite.h"
#include "server/player.h"

namespace {

using enum Facing;

struct Spot {
    int dx;
    int dy;
    Facing facing;
};

constexpr int kDancerPercent = 157;

constexpr Point kAudienceOrigin{cx - 330, cy - 30};
constexpr Spot kAudienceSpots[] = {
    {-252, -35, DownRight}, {-103, -140, DownRight}, {126, -101, DownLeft}, {287, -80, DownLeft},
    {-297, 324, UpRight},   {-141, 440, UpRight},    {335, 300, UpLeft},    {247, 360, UpLeft},
};

constexpr Spot kCouplePlayerSpot{-380, 115, UpRight};
constexpr Spot kCouplePartnerSpot{-270, 65, DownLeft};

constexpr Point kFriendsOrigin{cx - 335, cy - 40};
constexpr Spot kSoloSpot{83, 35, DownRight};
constexpr Spot kLeaderSpot{153, 112, DownRight};
constexpr Spot kFriendSpots[] = {
    {153, -157, DownRight}, {103, -49, DownRight}, {53, 59, DownRight}, {3, 167, DownRight}};

constexpr std::array kIdleMotions{Motion::Stand, Motion::Groove};
constexpr int kCheerSeconds = 2;
constexpr int kIdleSeconds = 99;

// The frame belongs to the motion, so whoever changes the motion has to start the frame at 0.
struct Dancer {
    int character = 0;
    Motion motion = Motion::None;
    int frame = 0;
    int holdSeconds = 0;  // until a spectator may take up another motion
};

base::Record<std::array<Dancer, std::size(kAudienceSpots)>> audience;
base::Record<Dancer> player;
// Only as many entries as xPang.partners has are set for a round; the rest may be left from an
// earlier one.
base::Record<std::array<Dancer, kMostPangFriends>> partners;

Dancer dancerOf(int characterKey) { return {userCharacter(characterKey).index, Motion::Groove}; }

void takeUpDance(Dancer& dancer, int characterKey, int color) {
    const int dance = pangDanceOf(characterKey, color);
    const Motion motion = dance == kNone ? Motion::Groove : danceData(dance).animation;
    // The same motion again runs on without a jump; only a new one starts from its first frame.
    if (std::exchange(dancer.motion, motion) != motion) dancer.frame = 0;
}

// True when the animation wrapped in this frame.
bool drawDancer(Dancer& dancer, Point origin, const Spot& spot) {
    bool wrapped = false;
    // With |= each tick still calls prcSprit(), where || would stop the animation after a wrap.
    for (int tick = 0; tick < xGame.ticks; ++tick) wrapped |= prcSprit(dancer.motion, dancer.frame);
    drawCharacter(dancer.character, dancer.motion, dancer.frame, origin.x + spot.dx, origin.y + spot.dy, kDancerPercent,
                  spot.facing);
    return wrapped;
}

void drawPlayer(const Dancer& dancer, int userKey, Point at, Point iconOffset, PangPhotoSize size = {}) {
    constexpr int kIconPercent = 72;
    drawPangPhoto(at, userKey, size);
    drawScaledDanceIcon(at.x + iconOffset.x, at.y + iconOffset.y, getDanceData(dancer.motion), kIconPercent);
}

}  // namespace

void initPangStage() {
    for (Dancer& spectator : audience) spectator = {randomElement(xStreetCharacters.all), randomElement(kIdleMotions)};
    player = dancerOf(xPlayer.mainCharacter);
    for (int i = 0; i < xPang.partners.size(); ++i) partners[i] = dancerOf(xPang.partners[i].characterKey);
}

void setPangAct(int color) {
    takeUpDance(player, xPlayer.mainCharacter, color);
    for (int i = 0; i < xPang.partners.size(); ++i) takeUpDance(partners[i], xPang.partners[i].characterKey, color);

    // A first chain has combo 0, so it stirs the audience only when it brings the couple bonus.
    if (xPang.combo <= 0 && !isCoupleColor(color)) return;
    for (Dancer& spectator : audience) {
        // A spectator who is cheering already keeps the motion and gets the 2 seconds anew.
        if (contains(kIdleMotions, spectator.motion)) spectator = {spectator.character, randomElement(kPangCheers)};
        spectator.holdSeconds = kCheerSeconds;
    }
}

void drawPangAudience() {
    for (int i = 0; i < countOf(audience); ++i) {
        Dancer& spectator = audience[i];
        spectator.holdSeconds -= xGame.seconds;
        // Drawing comes first in the condition, because otherwise a spectator whose time isn't up
        // would not be drawn.
        if (drawDancer(spectator, kAudienceOrigin, kAudienceSpots[i]) && spectator.holdSeconds <= 0) {
            // The 99 seconds only delay another idle motion; setPangAct() overrides them at once.
            spectator = {spectator.character, randomElement(kIdleMotions), 0, kIdleSeconds};
        }
    }
}

// Goes by the motion, so a spectator whose 2 seconds are over still counts until the animation
// wraps.
int countPangCheering() {
    return static_cast<int>(std::ranges::count_if(
        audience, [](const Dancer& spectator) { return contains(kPangCheers, spectator.motion); }));
}

// From the back to the front.
void drawPangDancers() {
    if (isCouplePang()) {
        drawDancer(partners[0], {cx, cy}, kCouplePartnerSpot);
        drawDancer(player, {cx, cy}, kCouplePlayerSpot);
        return;
    }
    for (int i = xPang.partners.size() - 1; i >= 0; --i) drawDancer(partners[i], kFriendsOrigin, kFriendSpots[i]);
    drawDancer(player, kFriendsOrigin, xPang.partners.empty() ? kSoloSpot : kLeaderSpot);
}

void drawPangPlayers() {
    if (isCouplePang()) {
        drawPlayer(player, xPlayer.userKey, {cx - 560, cy}, {-13, -85});
        drawPlayer(partners[0], xPang.partners[0].userKey, {cx - 85, cy}, {13, -85});
        return;
    }
    constexpr PangPhotoSize kFriendSize{.frame = 70, .photo = 42};
    drawPlayer(player, xPlayer.userKey, {cx - 560, cy + 230}, {0, -102});
    // Goes through all the places, not just the partners; those without a friend are drawn with
    // kNone as the user.
    for (int i = 0; i < kMostPangFriends; ++i) {
        const Point at{cx - 360 + 76 * i, cy + 243};
        if (inRange(i, xPang.partners)) {
            drawPlayer(partners[i], xPang.partners[i].userKey, at, {0, -67}, kFriendSize);
        } else {
            drawPangPhoto(at, kNone, kFriendSize);
        }
    }
}
