/*
 * Draws the parts that cards share and moves their characters through animations. In each frame a
 * dancer's hold time first falls by the seconds passed, then each tick moves the sprite, and a
 * finished animation passes to the next dance slot unless the hold still runs. The caller keeps
 * the CardDancer or the frame number between frames.
 */
#include "manage/cards.h"

#include "club/facilities/facilities.h"
#include "club/hud/widgets.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/player.h"

namespace {

constexpr int kJobIconsFrame = 33;
constexpr int kCopiesFrame = 48;
constexpr int kMainBadgeFrame = 120;
constexpr int kWorkingBadgesFrame = 121;

constexpr int kStarPitch = 25;
constexpr int kStarPercent = 50;

}  // namespace

void drawGradeStars(int x, int y, int grade) {
    for (int star = 0; star <= grade; ++star) drawScaled(imgNewDancerStar, x + kStarPitch * star, y, kStarPercent);
}

// The first and the last star lie 25 * grade apart: at grade 4 the five stars span 100, so the row
// starts 50 left of x.
void drawCenteredGradeStars(int x, int y, int grade) { drawGradeStars(x - kStarPitch * grade / 2, y, grade); }

void drawJobIcon(int x, int y, Job job, int percent) {
    drawScaled(atlasFrame(kJobIconsFrame).row(toInt(job), kJobCount), x, y, percent);
}

void drawWorkingBadge(int x, int y, int characterKey) {
    // The main character is asked for first, so its badge wins over that of a job.
    if (characterKey == xPlayer.mainCharacter) {
        drawPacker(kMainBadgeFrame, x, y);
    } else if (isWorking(characterKey)) {
        const Job job = characterData(userCharacter(characterKey).index).job;
        drawImg(atlasFrame(kWorkingBadgesFrame).row(toInt(job), kJobCount), x, y);
    }
}

void drawCopiesBadge(int x, int y, int copies, int percent) {
    if (copies < 2) return;
    drawScaled(atlasFrame(kCopiesFrame), x, y, percent);
    gDrawString(x, y, format("x%d", copies), Anchor::Center, 25 * percent / 100, kWhite);
}

void drawNewBadge(int x, int y) { drawPacker(kNewBadgeFrame, x, y); }

void drawScaledDanceIcon(int x, int y, int dance, int percent) {
    ScopedScale scale(percent);
    drawDanceIcon(x, y, dance);
}

void drawDanceScore(int x, int y, int dance) {
    gSetColor(kCardTextColor);
    drawIconString(Icon::Score, IconSize::Small, setCommaNum(danceData(dance).score), x, y, Anchor::Center, 22);
}

Motion danceMotion(int dance) { return dance == kNone ? Motion::Stand : danceData(dance).animation; }

void passHoldSeconds(CardDancer& dancer) { dancer.holdSeconds = std::max(dancer.holdSeconds - xGame.seconds, 0); }

bool prcCardDancer(CardDancer& dancer, Motion motion) {
    // prcSprit runs before the hold is looked at, so the animation goes on while the next dance
    // has to wait.
    if (!prcSprit(motion, dancer.frame) || dancer.holdSeconds > 0) return false;
    // The remaining ticks of a frame do not lower this, so drawCardDancer changes the dance at
    // most once a frame.
    dancer.holdSeconds = 1;
    return true;
}

Motion motionInTurn(const CardDancer& dancer, std::span<const int> dances) {
    return danceMotion(inRange(dancer.danceSlot, dances) ? dances[dancer.danceSlot] : kNone);
}

void takeNextInTurn(CardDancer& dancer, std::span<const int> dances) {
    // With three dances the slots go 0, 1, 2, 0; an empty list gives 0.
    dancer.danceSlot = dancer.danceSlot + 1 < countOf(dances) ? dancer.danceSlot + 1 : 0;
}

void drawCardDancer(CardDancer& dancer, int characterKey, int x, int y) {
    drawCardDancer(dancer, userCharacter(characterKey), x, y);
}

void drawCardDancer(CardDancer& dancer, const UserCharacter& character, int x, int y, int percent) {
    // Asked anew at each use, because a tick may have changed the slot.
    const auto motion = [&] { return motionInTurn(dancer, character.dances); };
    passHoldSeconds(dancer);
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        if (prcCardDancer(dancer, motion())) dancer.danceSlot = getNextDanceSlot(character, dancer.danceSlot);
    }
    drawCharacter(character.index, motion(), dancer.frame, x, y, percent);
}

void drawIdleCharacter(int character, int& frame, int x, int y, int percent) {
    for (int tick = 0; tick < xGame.ticks; ++tick) prcSprit(Motion::Stand, frame);
    drawCharacter(character, Motion::Stand, frame, x, y, percent);
}
