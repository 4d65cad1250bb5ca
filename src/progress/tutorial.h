#pragma once

#include "club/screen.h"
#include "runtime/game.h"

enum class TutoPhase { Entered = 0, Waiting = 1, GoalMet = 2 };

struct XTUTO {
    bool active = false;
    TutoPhase phase = TutoPhase::Entered;
    int step = 0;             // lesson x 1000 + the step within it
    int param = 0;            // what the screens point at in this step: an item code, a kind, a guest slot
    bool dropFailed = false;  // how the drop of a guest lesson went
    bool guestThrownOut = false;
    int dimTicks = 0;
    int floorTicks = 0;  // since the club screen was last shown
};

inline base::Record<XTUTO> xTuto;

// Where a hint's bubble lies, seen from the point that it explains.
enum class HintSide { LowerLeft = 0, LowerRight = 1, UpperRight = 2, UpperLeft = 3, Left = 4, Right = 5 };

// The text of a target or hint that has no bubble.
constexpr std::string_view kNoHint = "DONT";

struct Hint {
    Point at;
    HintSide side = HintSide::LowerLeft;
    Text<256> text;
};

inline bool hasBubble(const Hint& hint) { return hint.text.view() != kNoHint; }

// The hints of this frame; any touch dismisses them.
struct XTUTOSHOW {
    List<Hint, 32> hints;
    int framesShown = 0;
};

inline base::Record<XTUTOSHOW> xTutoShow;

// The targets of this frame; while there are any, nothing else takes touches.
inline base::Record<List<Hint, 64>> xTutoKey;

inline bool atTutoStep(int step) { return xTuto.active && xTuto.step == step; }

// The player has done what `step` asks for; nothing happens at any other step.
inline void meetTutoGoal(int step) {
    if (atTutoStep(step)) xTuto.phase = TutoPhase::GoalMet;
}

void prcTuto();

// The first step of the one-time lesson for which a guest is there now.
std::optional<int> dueGuestLesson();

// A lesson lets only those touches through that hit one of its targets.
bool tutorialTakesTouch(const ScreenTouch& touch);

// While a lesson points at targets, the wheel scrolls no list, as no drag could.
bool tutorialTakesWheel();

// Dims the screen under the hints and targets, until a moment after it was last held.
void holdTutoVeil();
void drawTutoVeil();

void addTutoShow(Point at, std::string_view text, HintSide side);
void addTutoKey(Point at, std::string_view text, HintSide side);

// The same, but only while the tutorial is at one of `steps`.
inline void addTutoShowAt(std::initializer_list<int> steps, Point at, std::string_view text, HintSide side) {
    if (std::ranges::any_of(steps, atTutoStep)) addTutoShow(at, text, side);
}
inline void addTutoKeyAt(std::initializer_list<int> steps, Point at, std::string_view text, HintSide side) {
    if (std::ranges::any_of(steps, atTutoStep)) addTutoKey(at, text, side);
}

void drawTutoShow();
void drawTutoKey();

// How far the pointing hands have bobbed in this tick, 0..50 pixels.
int tutoBounce();

// The decorations of the guest lessons' couple.
void drawTutoLove(Point at, int frame);
void drawTutoLoveHeart(Point at);
