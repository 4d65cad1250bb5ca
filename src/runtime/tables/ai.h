#pragma once

// What guests do, how others answer them, and how likely each choice is.

#include "runtime/motion.h"
#include "runtime/tables/kinds.h"

enum class AiKind {
    Chair = 0,
    ChairBesideGuest = 1,
    TableChair = 2,
    TableChairWithGuest = 3,
    Bar = 4,
    BarOrder = 5,  // the bartender answers
    Stage = 6,
    DjBooth = 7,
    DjRequest = 8,  // the DJ answers
    Act = 11,
    Leave = 12,
    DanceGrade0 = 13,
    DanceGrade1 = 14,
    DanceGrade2 = 15,
    DanceGrade3 = 16,
    DanceGrade4 = 17,
    SpecialDance = 18,
    DanceGrade5 = 19,
    Repeat = 20,
    TalkToGuest = 21,
    Wander = 22,
    RepeatAgain = 24,
    WantChair = 25,
    WantDrink = 26,
    WantFriend = 27,
    WantPartner = 28,
    WantSpace = 29,
    WantDj = 30,
    WantStage = 31,
    Heart = 32,
    FollowGuest = 33,
    DanceToGuest = 34,
    ActThenWander = 35,
    MeetPartner = 36,
    DanceWithPartner = 37,
    AnyDance = 38,
    OrderHere = 39,
};

// How an action strikes the guests around it, and what it leads to.
enum class AiCategory { None = 0, Riot = 1, Dance = 2, GreatDance = 3, Showpiece = 4, Love = 5 };

struct AiAction {
    AiKind kind = AiKind::Chair;
    AiCategory category = AiCategory::None;
    Motion walkAnimation = Motion::None;
    Motion animation = Motion::None;
    int minSeconds = 0;
    int maxSeconds = 0;
    int moodChange = 0;
    int emoticon = 0;    // kNone for none
    Text<128> walkLine;  // said when setting out; a line that starts with '0' is silence
    Text<128> line;
    List<int, 3> responses;
};

struct AiResponse {
    Motion animation = Motion::None;
    int minSeconds = 0;
    int maxSeconds = 0;
    int moodChange = 0;
    int emoticon = 0;
    Text<128> line;
};

struct XAI {
    std::array<int, 128> weights{};  // percentages: 0..85 of the tree of free choices, 87..104 of the fixed rules
    std::array<AiAction, 128> actions{};
    std::array<AiResponse, 128> responses{};
};

inline base::Loaded<XAI> xAi;

inline int aiWeight(int slot) { return rowAt(xAi.weights, slot); }
inline const AiAction& aiActionData(int row) { return rowAt(xAi.actions, row); }
inline const AiResponse& aiResponseData(int row) { return rowAt(xAi.responses, row); }
