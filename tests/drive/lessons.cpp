#include "drive/lessons.h"

#include "club/characters/guest_drag.h"
#include "club/characters/npc.h"
#include "club/characters/stances.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "drive/crowd.h"
#include "drive/endurance.h"
#include "drive/facilities.h"
#include "drive/pang.h"
#include "progress/dialog.h"
#include "progress/quest_hud.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/web_page.h"
#include "support/sandbox.h"

namespace drive {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kSlideSeconds = 0.6;  // what a touch opens is at rest by then
constexpr int kMostGlancesAtStep = 150;
constexpr double kMostIdleSecondsAtStep = 300;  // a step may wait for somebody who comes by chance
constexpr int kQuietGlances = 3;
constexpr double kGuestPatienceSeconds = 3600;
constexpr double kTendingSeconds = 60;
constexpr double kSettleSeconds = 1;  // the floor has been shown long enough for a lesson to start
constexpr int kPan = 200;
constexpr int kBodyRise = 50;  // where a guest's target lies above its feet

constexpr std::array kUnaskedScreens{Screen::TodayBonus, Screen::EventTodayBonus, Screen::LvUp, Screen::FameUp,
                                     Screen::InviteRecv, Screen::PartyResult,     Screen::Vote};

// No lesson tells how to close a profile card, or what a tap has opened that was meant for somebody walking by.
bool hasStrayed() {
    constexpr std::array kWalkingTargetSteps{16003, 16004, 23006, kMoodLesson};
    return onScreen(Screen::MiniProfile) || onScreen(Screen::GuestProfile) ||
           (!onScreen(Screen::Floor) && contains(kWalkingTargetSteps, xTuto.step));
}

bool isInView(const Hint& hint) { return std::abs(hint.at.x - cx) < cx && std::abs(hint.at.y - cy) < cy; }

bool isBusy() { return xLoading.state != GameState::Club || onScreen(Screen::SubLoading) || xWorldMap.connecting; }

// Deals with whatever asks for an answer; false when nothing does.
bool attendToModal(Player& player) {
    player.refuseFatalPopup();
    if (player.app().host().showsDialog() || xWebView.open) {
        player.pressKey(engine::Key::Back);
    } else if (isPopupOpen()) {
        player.answer(true);
    } else if (playState == PlayState::Dialog) {
        if (xDialog.state == DialogState::Shown) player.tap({cx, cy});
    } else if (playState == PlayState::QuestResult) {
        player.tap(xQuestResult.confirm.center());
    } else if (playState != PlayState::None || contains(kUnaskedScreens, xWorldMap.screen)) {
        if (xBackKey.target.x != kNoTouch.x) player.tap(xBackKey.target.center());
    } else {
        return false;
    }
    return true;
}

void panTowards(Player& player, Point target) {
    std::printf("step %d: panning to %d %d\n", xTuto.step, target.x, target.y);
    player.drag({{cx, cy}, {cx - std::clamp(target.x - cx, -kPan, kPan), cy - std::clamp(target.y - cy, -kPan, kPan)}});
}

// The first that is explained, or else the one on top.
void tapTarget(Player& player) {
    std::vector<Hint> targets;
    std::ranges::copy_if(xTutoKey, std::back_inserter(targets), isInView);
    if (targets.empty()) return panTowards(player, xTutoKey[0].at);
    const auto explained = std::ranges::find_if(targets, hasBubble);
    const Point at = (explained == targets.end() ? targets.back() : *explained).at;
    std::printf("step %d: tapping %d %d on screen %d\n", xTuto.step, at.x, at.y, toInt(xWorldMap.screen));
    player.tap(at);
    player.wait(kSlideSeconds);
}

// Where the bubble of this step says that a guest is to be dragged.
std::optional<std::string> wantedPlace() {
    constexpr std::array kPlaces{"chair", "bar", "friend", "date", "street"};
    const int lesson = (xTuto.step - kChairLesson) / kStepsPerLesson;
    if (xTuto.step < kChairLesson || !inRange(lesson, kPlaces)) return std::nullopt;
    return kPlaces[lesson];
}

// The guest whose body the target marks.
const XSHOPNPC* markedGuest(Point target) {
    const auto marks = [&](const XSHOPNPC& npc) {
        const Point at = getMapPos(npc.tile);
        const Point body = getWorldMapPos({at.x + npc.offset.x, at.y + npc.offset.y - kBodyRise});
        return npc.present() && std::abs(body.x - target.x) <= 1 && std::abs(body.y - target.y) <= 1;
    };
    return elementAt(xShopNpc, findIndex(xShopNpc, marks));
}

// Any guest who is lifted and let go counts as the lesson's drop, so nobody may stand in front of the marked one.
bool dragGuest(Player& player, const std::string& place) {
    if (!isInView(xTutoKey[0])) {
        panTowards(player, xTutoKey[0].at);
        return true;
    }
    const XSHOPNPC* guest = markedGuest(xTutoKey[0].at);
    if (guest && isCrowded(*guest)) return false;
    player.press(xTutoKey[0].at);
    player.wait(kSlideSeconds);
    if (xDragAndDropNpc.phase == DragPhase::Dragging) carryGuest(player, {.arguments = {{place}}});
    player.release();
    return true;
}

// False when there was nothing to do.
bool glance(Player& player, const std::function<bool()>& done) {
    player.wait(kGlanceSeconds);
    // What a finished step points at is there for one frame only.
    if (isBusy() || done()) return false;
    if (attendToModal(player)) return true;
    if (xTuto.phase == TutoPhase::GoalMet) return false;
    if (!xTutoShow.hints.empty()) {
        player.tap({cx, cy});
    } else if (const auto place = wantedPlace(); place && !xTutoKey.empty()) {
        return dragGuest(player, *place);
    } else if (onScreen(Screen::Pang) && !xTutoKey.empty()) {
        dragChain(player, {});
    } else if (!xTutoKey.empty()) {
        tapTarget(player);
    } else if (hasStrayed()) {
        player.pressKey(engine::Key::Back);
    } else {
        return false;
    }
    return true;
}

void followUntil(Player& player, const std::function<bool()>& done) {
    int step = xTuto.step;
    int glances = 0;
    double idleSeconds = 0;
    while (!done()) {
        if (std::exchange(step, xTuto.step) != xTuto.step) {
            glances = 0;
            idleSeconds = 0;
        }
        if (glances == kMostGlancesAtStep || idleSeconds > kMostIdleSecondsAtStep) {
            throw Failure("the lesson does not go on");
        }
        if (glance(player, done)) {
            ++glances;
        } else {
            idleSeconds += kGlanceSeconds;
        }
    }
}

}  // namespace

void followLesson(Player& player, const Line& line) {
    const int first = line.integer(0) * kStepsPerLesson;
    const auto runs = [first] { return xTuto.active && xTuto.step >= first && xTuto.step < first + kStepsPerLesson; };
    if (!xTuto.active) settle(player);
    if (!runs()) throw Failure("that lesson does not run");
    const int last = first + (line.count() > 1 ? line.integer(1) : kStepsPerLesson);
    followUntil(player, [&] { return !runs() || xTuto.step >= last; });
}

void settle(Player& player) {
    for (int glances = 0, quiet = 0; !xTuto.active && quiet < kQuietGlances; ++glances) {
        if (glances == kMostGlancesAtStep) throw Failure("the game does not come to rest");
        quiet = isBusy() || attendToModal(player) ? 0 : quiet + 1;
        player.wait(kGlanceSeconds);
    }
}

void awaitGuestLesson(Player& player, const Line& line) {
    forgoGuestLessons();
    // The player's own character may wish for something too, and be dragged; but it is no guest to show the outcome on.
    const auto due = [&] {
        return dueGuestLesson() == line.integer(0) * kStepsPerLesson && !isWish(xShopNpc[kOwnerSlot].state);
    };
    // A rioter may be long in coming, and guests only come in while music plays: the owner starts the DJ's next set.
    for (int frames = 0; !due(); ++frames) {
        if (frames == support::framesIn(kGuestPatienceSeconds)) throw Failure("no such guest is seen");
        if (frames % support::framesIn(kTendingSeconds) == 0 && !xSound.jukebox) {
            tendClub(player);
            goHome(player);
            player.wait(kSettleSeconds);
        }
        player.runFrames(1);
    }
    xSaveGame.tutorialFlags = {};
    player.runFrames(2);
}

void forgoGuestLessons() {
    xSaveGame.tutorialFlags[kGuestLessonFlag] = 1;
    gameSave(SaveSlot::Game);
}

}  // namespace drive
