// Starts the lessons, and walks them from step to step.

#include "progress/tutorial.h"

#include "club/characters/seats.h"
#include "club/characters/stances.h"
#include "club/world_map.h"
#include "progress/dialog.h"
#include "progress/quest_hud.h"
#include "progress/tutorial_steps.h"
#include "runtime/save.h"

namespace {

constexpr int kLessonDone = 999;  // the amount that is reported, which meets any target
constexpr int kTicksBeforeGuestLessons = 10;

// Guest lessons take the step numbers from kChairLesson up, and the lessons of the main line those
// below.
bool isGuestLesson() { return xTuto.step >= kChairLesson; }

void startLesson(int firstStep) {
    xTuto.active = true;
    xTuto.step = firstStep;
    xTuto.phase = TutoPhase::Entered;
}

void startOnce(int flag, int firstStep) {
    // The flag is set and saved before the lesson starts, so a lesson that is broken off does not
    // come back.
    if (std::exchange(xSaveGame.tutorialFlags[flag], 1) != 0) return;
    gameSave(SaveSlot::Game);
    startLesson(firstStep);
}

// A lesson about a guest lets go of a player who turns to something else.
bool guestLessonIsLeft() { return isGuestLesson() && (!inOwnClub() || !onScreen(Screen::Floor)); }

void checkGoal() {
    const TutoStep* step = findTutoStep(xTuto.step);
    // This runs before prcTutoState, so a step whose goal already holds on entry passes without
    // its enter call or dialog. A guest lesson that has been left runs through its remaining steps
    // that way, one by one, until the last ends it.
    if (guestLessonIsLeft() || (step && step->goal && step->goal())) xTuto.phase = TutoPhase::GoalMet;
}

void startQuestLesson() {
    const bool mainLineOpen = kMainQuest.line().state != QuestState::Closed;
    if (onScreen(Screen::TodayBonus) || onScreen(Screen::EventTodayBonus) || !mainLineOpen) return;
    const auto& conditions = kMainQuest.step().conditions;
    if (!conditions.empty() && conditions[0].code == QuestCode::Tutorial) {
        // The parameter is the lesson's number, and the product its first step. endLesson divides
        // by the same constant to get the number back.
        startLesson(conditions[0].parameter * kStepsPerLesson);
    }
}

bool hasFreeChair() { return getWaitChairSlotNum() != kNone || getWaitTableChairSlotNum() != kNone; }

void startGuestLesson() {
    if (xSaveGame.tutorialFlags[kGuestLessonFlag] != 0 || !onScreen(Screen::Floor) || !inOwnClub()) return;
    // Passes from the eleventh tick in a row on the floor; prcTuto starts again from zero on any
    // other screen.
    if (xTuto.floorTicks <= kTicksBeforeGuestLessons) return;
    // All guest lessons share this flag, so only the first one due is given. While none is due,
    // the flag is not used up.
    if (const auto lesson = dueGuestLesson()) startOnce(kGuestLessonFlag, *lesson);
}

void endLesson(const TutoStep& last) {
    // The lesson stays active here: the report completes the main line's step, and okQuestResult
    // ends the lesson when that is paid.
    if (!isGuestLesson()) return setQuest(QuestCode::Tutorial, last.id / kStepsPerLesson, kLessonDone);
    xTuto.active = false;
    // startOnce sets `active` again, so it has to come after the line that clears it.
    if (last.id < kRiotLesson && !xTuto.guestThrownOut) startOnce(kMoodLessonFlag, kMoodLesson);
}

void prcTutoState(const TutoStep& step) {
    if (step.param) xTuto.param = *step.param;
    if (xTuto.phase == TutoPhase::Entered) {
        xTuto.phase = TutoPhase::Waiting;
        if (step.enter) step.enter();
        setDialogTuto(step.dialog);
    } else if (xTuto.phase == TutoPhase::GoalMet) {
        ++xTuto.step;
        xTuto.phase = TutoPhase::Entered;
        // Comes last because endLesson may start another lesson, whose first step the lines above
        // would otherwise change.
        if (step.last) endLesson(step);
    }
}

void collectLesson() {
    if (!kMainQuest.complete()) return;
    // A step without a reward has nothing to show, so it is settled without the result modal.
    if (kMainQuest.step().rewards[0].kind == RewardKind::None) {
        okQuestResult(kMainQuest);
    } else {
        setQuestResult(kMainQuest);
    }
}

bool isRunningFreely() { return xTuto.active && playState == PlayState::None; }

}  // namespace

// The order of the tests is the priority. A guest who wants a chair counts only while one is free;
// otherwise the later wishes get their turn.
std::optional<int> dueGuestLesson() {
    const auto wishes = [](NpcState wish) { return std::ranges::count(xShopNpc, wish, &XSHOPNPC::state) > 0; };
    const auto riots = [](const XSHOPNPC& guest) { return guest.present() && isRioting(guest); };
    if (wishes(NpcState::WantsChair) && hasFreeChair()) return kChairLesson;
    if (wishes(NpcState::WantsDrink)) return kDrinkLesson;
    if (wishes(NpcState::WantsFriend)) return kFriendLesson;
    if (wishes(NpcState::WantsDate)) return kDateLesson;
    if (std::ranges::any_of(guestsWithoutOwner(), riots)) return kRiotLesson;
    return std::nullopt;
}

void prcTuto() {
    xTuto.floorTicks = onScreen(Screen::Floor) ? xTuto.floorTicks + 1 : 0;
    if (xTuto.active) {
        holdTutoVeil();
        checkGoal();
    }
    xTutoShow.hints.clear();
    xTutoKey.clear();

    if (!xTuto.active) startQuestLesson();
    // Asked again, since startQuestLesson may just have started a lesson, which then goes first.
    if (!xTuto.active) startGuestLesson();
    if (isRunningFreely() && !onScreen(Screen::SubLoading)) {
        const TutoStep* step = findTutoStep(xTuto.step);
        // A step that is not ready is tried again next tick, while checkGoal can already mark it
        // as met.
        if (step && (!step->ready || step->ready())) prcTutoState(*step);
    }
    // Tested anew, because the step may have opened a modal.
    if (isRunningFreely()) collectLesson();
}
