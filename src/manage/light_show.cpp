#include "manage/light_show.h"

#include "club/characters/npc.h"
#include "manage/price_button.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"

namespace {

constexpr int kNamedJobIconsFrame = 35;
constexpr int kAgainButtonFrame = 24;
constexpr Point kRevealButtonAt{lcdW - 100, lcdH - 50};
constexpr Point kAgainButtonAt{163, lcdH - 60};
constexpr Color kNameOutline{51, 30, 9};

constexpr int kLoopsOfAnAct = 3;
constexpr std::array kShowingOff{Motion::Stand,     Motion::Wave,  Motion::Cheer,    Motion::Clap,
                                 Motion::MakeHeart, Motion::VSign, Motion::BlowKiss, Motion::JumpForJoy};

constexpr int kCaptionTick = 37;
constexpr int kCaptionAlphaPerTick = 8;
constexpr int kStarPitch = 50;
constexpr int kTicksBetweenStars = 10;
constexpr std::array kStarPercents{300, 232, 166, 113, 90, 90, 91, 93, 95, 97, 100};
constexpr std::array kStarDegrees{-45, -30, -16, -5, 0};

// Light that gathers towards the middle. Between its first and its last sizes it shrinks ever more slowly.
struct Implosion {
    int picture = 0;
    int degrees = 0;
    int ticks = 0;
    std::array<int, 5> firstPercents{};
    std::array<int, 3> lastPercents{};
};

constexpr Implosion kImplosions[] = {
    {0, 119, 63, {700, 628, 581, 545, 514}, {38, 36, 33}},
    {0, -32, 63, {300, 262, 239, 221, 206}, {3, 2, 2}},
    {1, 118, 54, {200, 168, 150, 136, 125}, {1, 1, 0}},
    {1, 317, 34, {500, 392, 334, 291, 257}, {2, 1, 0}},
};

constexpr int kFlashPicture = 2;
constexpr int kFlashTick = 30;
constexpr std::array kFlashPercents{154, 373, 458, 491, 500, 499, 499, 498, 497, 495, 493, 490,
                                    487, 484, 480, 476, 471, 465, 458, 451, 443, 434, 424, 412,
                                    399, 385, 369, 351, 331, 308, 282, 253, 219, 180, 133, 77};
constexpr std::array kFlashDegrees{0,   0,   1,   3,   7,   14,  24,  38,  53,  65,  75,  82,
                                   88,  93,  97,  101, 104, 107, 110, 112, 114, 116, 118, 119,
                                   121, 122, 123, 124, 125, 126, 127, 128, 128, 129, 130, 131};
constexpr std::array<Point, 11> kFlashJolts{
    {{0, 0}, {9, -23}, {-5, 27}, {-4, -37}, {7, 19}, {-12, -15}, {13, 6}, {-9, 4}, {8, -2}, {-2, 4}, {0, 0}}};

int percentAt(const Implosion& light, int tick) {
    const int easeStart = countOf(light.firstPercents) - 1;
    const int easeEnd = light.ticks - countOf(light.lastPercents);
    if (tick <= easeStart) return light.firstPercents[tick];
    if (tick >= easeEnd) return light.lastPercents[tick - easeEnd];
    const float left = static_cast<float>(easeEnd - tick) / (easeEnd - easeStart);
    const int span = light.firstPercents.back() - light.lastPercents.front();
    return light.lastPercents.front() + static_cast<int>(span * left * left);
}

void drawTurned(const XIMG& picture, Point at, int percent, int degrees) {
    ScopedRotation rotation(degrees);
    drawScaled(picture, at.x, at.y, percent);
}

int captionAlpha(int tick) { return (tick - kCaptionTick) * kCaptionAlphaPerTick; }

}  // namespace

void enterStage(Performer& performer, Motion entrance) {
    if (performer.entered()) return;
    performer = {.motion = entrance, .loopsLeft = 1};
    playSnd(Sound::Reveal);
}

void prcPerformer(Performer& performer, Prize prize, int item) {
    if (!performer.entered() || !prcSprit(performer.motion, performer.frame) || --performer.loopsLeft > 0) return;
    performer.motion = prize == Prize::Dance ? danceData(item).animation : randomElement(kShowingOff);
    performer.loopsLeft = kLoopsOfAnAct;
}

void drawPerformer(const Performer& performer, Prize prize, int item, Point at, int percent) {
    if (!performer.entered()) return;
    const int character = prize == Prize::Dance ? xShopNpc[kOwnerSlot].face.id : item;
    drawCharacter(character, performer.motion, performer.frame, at.x, at.y, percent);
}

void drawBurst(Point at, int tick) {
    if (tick < 0) return;
    ScopedBlend additive;
    for (const Implosion& light : kImplosions) {
        if (tick < light.ticks) drawTurned(imgNewDancerEff[light.picture], at, percentAt(light, tick), light.degrees);
    }
    if (const int step = tick - kFlashTick; inRange(step, kFlashPercents)) {
        const Point jolt = curveAt(kFlashJolts, step);
        drawTurned(imgNewDancerEff[kFlashPicture], {at.x + jolt.x, at.y + jolt.y}, kFlashPercents[step],
                   kFlashDegrees[step]);
    }
}

void drawPrizeStars(Point center, int grade, int tick) {
    for (int star = 0; star <= grade; ++star) {
        const int age = tick - kCaptionTick - kTicksBetweenStars * star;
        if (age < 0) return;
        drawTurned(imgNewDancerStar, {center.x + kStarPitch * star - kStarPitch * grade / 2, center.y},
                   curveAt(kStarPercents, age), curveAt(kStarDegrees, age));
    }
}

void drawPrizeName(Point at, std::string_view name, int size, int tick) {
    if (tick < kCaptionTick) return;
    ScopedAlpha alpha(captionAlpha(tick));
    gDrawStringBold(at.x, at.y, name, Anchor::Center, size, kWhite, kNameOutline);
}

void drawPrizeBadge(Point at, Prize prize, int item, int tick) {
    ScopedAlpha alpha(captionAlpha(tick));
    if (prize == Prize::Dance) {
        drawDanceIcon(at.x, at.y, item);
    } else {
        drawImg(atlasFrame(kNamedJobIconsFrame).row(toInt(characterData(item).job), kJobCount), at.x, at.y);
    }
}

void drawRevealButton(XTOUCH& touch, std::string_view caption) {
    drawButton(touch, atlasFrame(kConfirmButtonFrame).lower(), kRevealButtonAt.x, kRevealButtonAt.y, caption, 30,
               kShopConfirmOutline);
    touch = XTOUCH::centered(kRevealButtonAt.x, kRevealButtonAt.y, 220, 90);
}

void drawAgainButton(XTOUCH& touch, Currency currency, std::string_view caption) {
    const auto [x, y] = kAgainButtonAt;
    const int textX = x - (currency == Currency::Gold ? 75 : 80);
    drawButton(touch, atlasFrame(kAgainButtonFrame).lower(), x, y);
    drawIcon(textX, y, iconOf(currency), IconSize::Full, Anchor::Right);
    gDrawStringBold(textX, y, caption, Anchor::Left, 30, kWhite, kActionOutline);
}
