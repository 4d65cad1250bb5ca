#pragma once

// The show that plays out a challenge, which the server has decided already.

#include "club/effects/party_effects.h"
#include "manage/cards.h"
#include "runtime/game.h"
#include "runtime/tables/infinite.h"

enum class ShowState { Intro = 0, TurnStart = 1, Dancing = 2, Result = 3, Won = 4 };

enum class Side { Own = 0, Opponents = 1 };

struct ShowDancer {
    Side side = Side::Own;
    int character = 0;
    Point place;  // from the middle of the stage
    List<int, kInfiniteDanceSlots> dances;
    List<int, kInfiniteDanceSlots> danceScores;  // what floats up for each
    int score = 0;                               // what the whole turn adds to the gauge
    CardDancer animation;
};

struct Spectator {
    int character = 0;
    Point place;
    int frame = 0;
};

struct ShowCamera {
    bool moving = false;
    Point target;  // on the screen: it is brought to the middle
    float targetZoom = 0;
    float moveFactor = 0;  // the shares of the way that a step goes
    float zoomFactor = 0;
    Point offset;  // of the whole stage
    float zoom = 0;
};

struct XINFINITEBATTLE {
    bool won = false;
    ShowState state = ShowState::Intro;
    int tick = 0;   // steps in this state
    int speed = 0;  // percent

    List<ShowDancer, 2 * kMaxDeckSize> dancers;
    List<int, 2 * kMaxDeckSize> turns;  // of `dancers`
    int turn = 0;
    int dancesDone = 0;  // in this turn

    ShowCamera camera;
    std::array<Spectator, 15> audience{};
    int gaugeTopSteps = 0;  // since a gauge was filled
    int rewardTicks = 0;
};

inline base::Record<XINFINITEBATTLE> xInfiniteBattle;

struct ScoreGauge {
    int total = 0;
    int shown = 0;           // chases the total
    int highlightSteps = 0;  // left after a turn
};

struct XINFINITEBATTLESCOREGAGE {
    std::array<ScoreGauge, 2> sides{};
    int maximum = 0;
};

inline base::Record<XINFINITEBATTLESCOREGAGE> xInfiniteBattleScoreGage;

inline ScoreGauge& gaugeOf(Side side) { return xInfiniteBattleScoreGage.sides[toInt(side)]; }

// The bars grow from the screen's edges towards its middle.
constexpr int kGaugeY = 86;
constexpr int kGaugeReach = 460;  // from the middle to a bar's start
constexpr int kGaugeWidth = 412;

int gaugeLength(Side side);

// -1 for the player's side, which is the left one, and 1 for the other.
constexpr int signOf(Side side) { return side == Side::Own ? -1 : 1; }

struct FloatingScore {
    static constexpr int kSteps = 90;

    Point at;
    int score = 0;
    int dance = 0;
    int step = 0;
};

inline base::Record<List<FloatingScore, 11>> xInfiniteBattleScoreAny;

inline base::Record<std::array<XSPOTLIGHT, 2>> xSpotLight_DanceBattle;

// For the chosen floor and the current deck.
void initInfiniteBattle(bool won);

// As many steps as the frame's ticks and the speed make. A lost show ends in the floor list.
void prcInfiniteBattle();

Motion showMotion(const ShowDancer& dancer);
Motion audienceMotion();
