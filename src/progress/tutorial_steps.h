#pragma once

// What each step of each lesson says, points at and waits for.

#include "runtime/common.h"

constexpr int kStepsPerLesson = 1000;

// The one-time lessons about guests. The last follows one of the first four.
constexpr int kChairLesson = 100000;
constexpr int kDrinkLesson = 101000;
constexpr int kFriendLesson = 102000;
constexpr int kDateLesson = 103000;
constexpr int kRiotLesson = 104000;
constexpr int kMoodLesson = 105000;

// Of xSaveGame.tutorialFlags: one for all of the first five, and one for the last.
constexpr int kGuestLessonFlag = 0;
constexpr int kMoodLessonFlag = 5;

struct TutoStep {
    int id = 0;
    int dialog = kNone;  // opened on entry; its end is the goal
    std::optional<int> param;
    bool last = false;          // of its lesson
    bool (*goal)() = nullptr;   // with neither this nor a dialog, a hint or a screen reports the goal
    void (*enter)() = nullptr;  // runs once, before the dialog
    bool (*ready)() = nullptr;  // the step stands still while this does not hold
};

// Null for an id at which a lesson idles, such as the one after its last step.
const TutoStep* findTutoStep(int id);
