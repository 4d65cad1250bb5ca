// The modal that celebrates a complete step.

#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/world_map.h"
#include "progress/dialog.h"
#include "progress/quest_hud.h"
#include "progress/quest_screens.h"
#include "progress/reward_arrival.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/sound.h"
#include "runtime/text.h"

namespace {

constexpr int kTextX = cx - 313;
constexpr int kCharactersInLine = 33;
constexpr int kTitleY = cy - 160;
constexpr int kTextY = cy - 132;
constexpr int kRewardSpacing = 150;
constexpr int kFireworksDelay = 15;  // ticks after a reward's arrival
constexpr int kSparks = 30;
constexpr Color kConfirmCaptionOutline{42, 91, 26};

base::Loaded<XIMG> imgQuestResult{"questresult0.png"};

void resultPictures(bool load) { loadOrFreePictures(load, {imgQuestResult, Atlas{8}}); }

// Centres the row on cx + 78 whatever the count: three rewards lie at offsets -150, 0 and 150 from
// there, two at -75 and 75, one at 0.
Point rewardPoint(int place, int count) {
    return {cx + 78 + (1 - count) * kRewardSpacing / 2 + kRewardSpacing * place, cy + 110};
}

// The scale lasts until the function returns, so it applies to the portrait and not to the text
// drawn after it.
void drawSpeaker(int speaker) {
    ScopedScale scale(60);
    drawNpc(cx - 240, cy + 199, speaker, true);
}

// A negative tick count means that a reward has not arrived yet. The second loop stops at the
// first such reward, so it relies on rewards arriving in the order of their places.
void drawRewards(const List<Reward, 3>& rewards) {
    for (int place = 0; place < rewards.size(); ++place) {
        const int ticks = ticksSinceArrival(xQuestResult.ticks, place);
        drawArrivingReward(rewardPoint(place, rewards.size()), rewards[place], ticks);
    }
    // After all the rays: those of the next reward, added light several times its icon's size, would wash out the
    // amount of the one before.
    for (int place = 0; place < rewards.size() && ticksSinceArrival(xQuestResult.ticks, place) >= 0; ++place) {
        const Point at = rewardPoint(place, rewards.size());
        gDrawString(at.x, at.y + 37, setGiftTypeText(rewards[place]), Anchor::Center, 22, kQuestRewardColor);
    }
}

// Advances the modal by one tick. The counter is raised after the comparison, so the sound plays
// in the first tick and not again.
void celebrate(int rewardCount) {
    if (xQuestResult.ticks++ == 0) playSnd(Sound::QuestReward);
    for (int place = 0; place < rewardCount; ++place) {
        // Equality gives each reward a single burst. That works because the counter moves by one
        // per call; skipping ticks could jump over the moment.
        if (ticksSinceArrival(xQuestResult.ticks, place) == kFireworksDelay) {
            makeFire(rewardPoint(place, rewardCount), kSparks);
        }
    }
    makeColorPaper(true);
}

}  // namespace

void setQuestResult(Quest quest) {
    // A refused quest is dropped here, not queued.
    if (playState != PlayState::None) return;
    // A fresh record also puts the ticks back to 0, which restarts the sound and the arrivals.
    xQuestResult = {quest};
    initNewRead();
    playState = PlayState::QuestResult;
    resultPictures(true);
}

void drawQuestResult() {
    const XQUESTSTEP& step = xQuestResult.quest.step();
    drawPopupBg();
    drawImg(imgQuestResult, cx, cy);
    // Only story steps name their own portrait; the other kinds use speaker 0.
    drawSpeaker(xQuestResult.quest.kind == QuestKind::Story ? step.portrait : 0);
    gDrawString(kTextX, kTitleY, step.title, Anchor::Left, 25, kQuestTitleColor);
    drawQuestText(kTextX, kTextY, step.secondText, kCharactersInLine, 20);

    gDrawStringBold(cx, cy + 264, "확인", Anchor::Center, 30, kWhite, kConfirmCaptionOutline);
    setCloseArea(xQuestResult.confirm, XTOUCH::centered(cx, cy + 264, 230, 90));

    const List<Reward, 3> rewards = rewardsOf(step);
    drawRewards(rewards);
    // A frame may cover several game ticks or none, so the animation follows game time and not the
    // frame rate. Drawing came first and shows the count from before these ticks.
    for (int tick = 0; tick < xGame.ticks; ++tick) celebrate(rewards.size());
}

// The pictures loaded by setQuestResult are freed here, before the quest is handed on to be
// collected.
void keyQuestResult(const ScreenTouch&) {
    if (xWorldMap.swallowTouch || !pressed(xQuestResult.confirm)) return;
    resultPictures(false);
    okQuestResult(xQuestResult.quest);
}
