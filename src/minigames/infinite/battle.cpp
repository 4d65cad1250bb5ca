/*
 * Plays a battle whose outcome is already known when it starts. initInfiniteBattle casts the
 * dancers of both sides, orders their turns and resets the gauges; prcInfiniteBattle then runs the
 * show in small steps, as many as the playback speed asks for. Each turn pans the camera to a
 * dancer, counts off the dances and adds the dancer's score to the side's gauge. After the last
 * turn a win leads to the reward panel and a loss back to the floor list. All of this works on
 * xInfiniteBattle, here called show, together with the records of the gauge and the floating
 * scores.
 */
#include "minigames/infinite/battle.h"

#include <cmath>

#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "minigames/infinite.h"
#include "minigames/infinite/deck.h"
#include "minigames/infinite/score.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"

namespace {

XINFINITEBATTLE& show = xInfiniteBattle;

constexpr Point kMiddle{cx, cy};
constexpr float kWideZoom = 0.9f;

// The opponents'; the player's side mirrors them.
constexpr std::array<Point, kMaxDeckSize> kPlaces{
    {{114, -23}, {216, 45}, {290, 170}, {290, -72}, {394, 28}, {185, -160}, {476, 150}, {375, -170}, {510, -65}}};

// clang-format off
constexpr Point kAudiencePlaces[] = {
    {-660, 50}, {-630, 210}, {660, 50},  {630, 210},  {-610, 230}, {-488, 332}, {-580, 300}, {-390, 311},
    {590, 260}, {470, 340},  {380, 336}, {-118, 340}, {-20, 340},  {75, 350},   {158, 330},
};
// clang-format on

constexpr int kStepsPerDance = 12;
constexpr std::array kVoices{Sound::VoiceGood, Sound::VoiceGreat, Sound::VoiceExcellent, Sound::VoicePerfect};
constexpr int kResultSteps = 330;

// Building the show.

ShowDancer dancerAt(Side side, int slot, int character, const List<int, kInfiniteDanceSlots>& dances) {
    const Point place{signOf(side) * kPlaces[slot].x, kPlaces[slot].y};
    return {.side = side, .character = character, .place = place, .dances = dances};
}

// Divides by the number of dances, so it may be called only for a dancer that has some; both
// callers do so from inside a loop over them.
int powerPerDance(const ShowDancer& dancer) { return characterData(dancer.character).power / dancer.dances.size(); }

// The dance scores are the numbers that float up, while score is what the gauge receives. Each
// dance is rounded down by itself, so they need not add up to it: power 100 over three dances
// gives 33, with a dance worth 20.7 that makes 53, and a buff of 10 percent makes 58.
ShowDancer ownDancer(int slot, int key) {
    ShowDancer dancer = dancerAt(Side::Own, slot, userCharacter(key).index, scoringDances(key));
    for (const int dance : dancer.dances) {
        const int points = powerPerDance(dancer) + static_cast<int>(gradedDanceScore(dancer.character, dance));
        dancer.danceScores.add(points * (100 + infiniteBuffPercent(key)) / 100);
    }
    dancer.score = getInfiniteScore(key);
    return dancer;
}

ShowDancer opposingDancer(int slot, const InfiniteOpponent& opponent) {
    const int percent = chosenFloor().opponentPercent;
    ShowDancer dancer = dancerAt(Side::Opponents, slot, opponent.character, opponent.dances);
    for (const int dance : dancer.dances) {
        dancer.danceScores.add((powerPerDance(dancer) + danceData(dance).score) * percent / 100);
    }
    dancer.score = percent * opponentPoints(opponent) / 100;
    return dancer;
}

void castDancers() {
    // An empty deck slot is skipped but keeps its number, so the others stay in their own places.
    for (int slot = 0; slot < countOf(deckSlots()); ++slot) {
        if (deckSlots()[slot] != kNone) show.dancers.add(ownDancer(slot, deckSlots()[slot]));
    }
    int roundedAway = chosenFloor().score;
    for (int slot = 0; const InfiniteOpponent& opponent : chosenFloor().opponents) {
        roundedAway -= show.dancers.add(opposingDancer(slot++, opponent))->score;
    }
    // Or their gauge would stop short of the score that has to be beaten.
    if (!chosenFloor().opponents.empty()) show.dancers.back().score += roundedAway;
}

// The list must not be empty. Removing the entry keeps a dancer from getting two turns.
int takeRandom(List<int, kMaxDeckSize>& side) {
    const int at = ranDom(0, side.size() - 1);
    const int taken = side[at];
    side.remove(at);
    return taken;
}

// The last two turns are one of each side's, and the very last is the larger side's (the player's when even).
void orderTurns() {
    constexpr int kShuffleSwaps = 100;
    std::array<List<int, kMaxDeckSize>, 2> sides;
    for (int i = 0; i < show.dancers.size(); ++i) {
        const ShowDancer& dancer = show.dancers[i];
        if (dancer.dances.empty()) {
            gaugeOf(dancer.side).total += dancer.score;  // gets no turn, but its power counts
        } else {
            sides[toInt(dancer.side)].add(i);
        }
    }
    auto& own = sides[toInt(Side::Own)];
    auto& opponents = sides[toInt(Side::Opponents)];
    // With 4 own dancers and 5 opponents, one of each is set aside; the other 7 are shuffled, then
    // the own one dances and the opponent closes.
    auto& lastSide = own.size() < opponents.size() ? opponents : own;
    auto& otherSide = &lastSide == &own ? opponents : own;

    List<int, 2> finale;
    if (!otherSide.empty()) finale.add(takeRandom(otherSide));
    if (!lastSide.empty()) finale.add(takeRandom(lastSide));
    for (const int dancer : own) show.turns.add(dancer);
    for (const int dancer : opponents) show.turns.add(dancer);
    for (const int dancer : finale) show.turns.add(dancer);

    // Three turns leave one ahead of the final two, so there is nothing to shuffle, and with fewer
    // the random range would be empty or negative.
    if (show.turns.size() <= 3) return;
    const int shuffled = show.turns.size() - 2;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        std::swap(show.turns[ranDom(0, shuffled - 1)], show.turns[ranDom(0, shuffled - 1)]);
    }
}

void seatAudience() {
    const auto& looks = xStreetCharacters.common;
    for (int i = 0; i < countOf(show.audience); ++i) {
        // Indexes the places by spectator, so there must be at least as many places as spectators.
        show.audience[i] = {.character = looks.empty() ? 0 : randomElement(looks), .place = kAudiencePlaces[i]};
    }
}

// The camera.

// `place` counts from the middle of the stage.
void setInfiniteActionCamara(Point place, float zoom, float moveFactor, float zoomFactor) {
    ShowCamera& camera = show.camera;
    camera.moving = true;
    // The offset is the pan made so far, so adding it gives where the place appears now, before
    // zoom. For place {114, -23} and no pan, the target is 114 right of the middle and 23 above
    // it.
    camera.target = {cx + place.x + camera.offset.x, cy + place.y + camera.offset.y};
    camera.targetZoom = zoom;
    camera.moveFactor = moveFactor;
    camera.zoomFactor = zoomFactor;
}

void prcInfiniteActionCamara() {
    ShowCamera& camera = show.camera;
    const float distance = getRadiusSpeed(cx, cy, camera.target.x, camera.target.y);
    const float zoomLeft = camera.targetZoom - camera.zoom;
    const bool zoomed = std::abs(zoomLeft) < 0.03f;
    if (distance < 5 && zoomed) camera.moving = false;
    if (!camera.moving) return;

    // Moves the target towards the middle and pans the stage by the same step, so the pan has
    // brought the place to the centre when the target arrives. The pace falls with the distance,
    // down to 2 a step within the last 10.
    const Point step = stepToward(camera.target, kMiddle, distance <= 10 ? 2 : distance * camera.moveFactor);
    for (Point* moved : {&camera.target, &camera.offset}) *moved = {moved->x + step.x, moved->y + step.y};
    if (!zoomed) camera.zoom += camera.zoomFactor * zoomLeft;
}

// One step of each state.

void enter(ShowState state) {
    // stepState counts the tick up before it runs a state, so a state first sees tick 1, not 0.
    show.state = state;
    show.tick = 0;
}

void startTurn(int turn) {
    show.turn = turn;
    show.dancesDone = 0;
    // With no turns at all the show goes straight to its result. There the turn lies past the end
    // of the list, so dancerOnTurn may not be called any more.
    enter(turn < show.turns.size() ? ShowState::TurnStart : ShowState::Result);
}

const ShowDancer& dancerOnTurn() { return show.dancers[show.turns[show.turn]]; }

void stepIntro() {
    // Adds 0.114 in all, so the first turn finds the camera at a zoom of about 1.014.
    if (show.tick <= 114) show.camera.zoom += 0.001f;
    if (show.tick == 120) playSnd(Sound::VoiceLetsGo);
    if (show.tick == 170) startTurn(0);
}

void stepTurnStart() {
    constexpr int kCameraTick = 10;
    if (show.tick == kCameraTick) setInfiniteActionCamara(dancerOnTurn().place, 2, 0.3f, 0.5f);
    // Must come after the camera is set going, or the turn would begin before the pan. Until tick
    // 10 the camera is at rest, hence the test of the tick as well.
    if (show.tick >= kCameraTick && !show.camera.moving) enter(ShowState::Dancing);
}

void stepDancing() {
    const ShowDancer& dancer = dancerOnTurn();
    if (show.dancesDone == dancer.dances.size()) {
        // The next turn waits until the last floating score has gone.
        if (xInfiniteBattleScoreAny.empty()) startTurn(show.turn + 1);
        return;
    }
    if (show.tick % kStepsPerDance != 0) return;

    // Dances fall on ticks 12, 24, 36 and so on, each with its own voice and score; the gauge gets
    // the dancer's whole score with the last of them.
    const int next = show.dancesDone++;
    playSnd(curveAt(kVoices, next));
    xInfiniteBattleScoreAny.add({kMiddle, dancer.danceScores[next], dancer.dances[next]});
    if (show.dancesDone == dancer.dances.size()) {
        gaugeOf(dancer.side).total += dancer.score;
        gaugeOf(dancer.side).highlightSteps = 10;
    }
}

void celebrate(int tick) {
    constexpr std::array<Point, 3> kFireworks{{{cx, cy - 140}, {cx + 125, cy + 90}, {cx - 125, cy + 90}}};
    constexpr int kFirstFirework = 160;
    constexpr int kFireworkInterval = 30;
    if (tick == 120) {
        playSnd(Sound::BattleWin);
        playSnd(Sound::BattleCheer);
    }
    if (tick > 120 && tick < 280 && tick % 2 == 0) makeColorPaper(true);
    if (tick == kFirstFirework) playSnd(Sound::Fireworks);
    // Fires on ticks 160, 190, 220, 250, 280 and 310, going round the three places twice before
    // the result ends.
    if (const int since = tick - kFirstFirework; since >= 0 && since % kFireworkInterval == 0) {
        makeFire(kFireworks[since / kFireworkInterval % kFireworks.size()], 50);
    }
}

void stepResult() {
    if (show.tick == 1) setInfiniteActionCamara({}, kWideZoom, 0.05f, 0.023f);
    if (show.won) celebrate(show.tick);
    if (!show.won && show.tick == 150) playSnd(Sound::BattleLose);
    // A loss leaves the battle here, which is why prcInfiniteBattle checks the state before each
    // step.
    if (show.tick > kResultSteps) show.won ? enter(ShowState::Won) : initInfinite();
}

void stepState() {
    ++show.tick;
    switch (show.state) {
        case ShowState::Intro: return stepIntro();
        case ShowState::TurnStart: return stepTurnStart();
        case ShowState::Dancing: return stepDancing();
        case ShowState::Result: return stepResult();
        case ShowState::Won: return;
    }
}

// What moves in every state.

void stepGauges() {
    bool filled = false;
    for (const Side side : {Side::Own, Side::Opponents}) {
        ScoreGauge& gauge = gaugeOf(side);
        gauge.highlightSteps = std::max(gauge.highlightSteps - 1, 0);
        if (gauge.shown < gauge.total) {
            // Covers half of what is left, but at least 1, so it arrives without overshooting: a
            // gap of 10 closes by 5, 2, 1, 1 and 1.
            gauge.shown += std::max((gauge.total - gauge.shown) / 2, 1);
            const Point barEnd{cx + signOf(side) * (kGaugeReach - gaugeLength(side)), kGaugeY};
            if (gauge.shown == gauge.total) makeFire(barEnd, 30);
        }
        filled = filled || gauge.shown >= xInfiniteBattleScoreGage.maximum;
    }
    // Counts the steps since a gauge filled up, so the sound plays just on the first.
    if (filled && ++show.gaugeTopSteps == 1) playSnd(Sound::GaugeFull);
}

void stepFloatingScores() {
    auto& scores = xInfiniteBattleScoreAny;
    for (FloatingScore& score : scores) ++score.step;
    while (!scores.empty() && scores[0].step >= FloatingScore::kSteps) scores.remove(0);
}

void stepFigures() {
    for (ShowDancer& dancer : show.dancers) {
        if (prcCardDancer(dancer.animation, showMotion(dancer))) takeNextInTurn(dancer.animation, dancer.dances);
    }
    for (Spectator& spectator : show.audience) prcSprit(audienceMotion(), spectator.frame);
}

// It heeds no playback speed.
void tickRewardPanel() {
    constexpr std::array<Point, 3> kFireworks{{{cx - 120, cy - 30}, {cx + 120, cy - 30}, {cx + 30, cy + 130}}};
    constexpr int kFireworkInterval = 30;
    const int tick = ++show.rewardTicks;
    makeColorPaper(true);
    // Ticks 30, 60 and 90 pick the three places in turn; earlier and later ones fall outside the
    // array and give no firework.
    const Point* firework = elementAt(kFireworks, tick / kFireworkInterval - 1);
    if (firework && tick % kFireworkInterval == 0) makeFire3(*firework, 30);
}

}  // namespace

int gaugeLength(Side side) {
    // At least 1, so a battle without any score does not divide by zero. Below, the shown score is
    // capped, as a total may pass the maximum.
    const int maximum = std::max(xInfiniteBattleScoreGage.maximum, 1);
    return kGaugeWidth * std::min(gaugeOf(side).shown, maximum) / maximum;
}

void initInfiniteBattle(bool won) {
    initNewRead();
    xInfinite.state = InfiniteState::Battle;
    // Replaces the whole show, so it has to precede the casting, and orderTurns needs both the
    // cast and gauges that start afresh, since it already adds to their totals.
    show = {.won = won, .speed = 100, .camera = {.zoom = kWideZoom}};
    xInfiniteBattleScoreGage = {.maximum = std::max(infiniteDeckScore(), chosenFloor().score)};
    xInfiniteBattleScoreAny.clear();
    castDancers();
    orderTurns();
    seatAudience();
}

void prcInfiniteBattle() {
    for (ShowDancer& dancer : show.dancers) passHoldSeconds(dancer.animation);
    // At speed 200, 3 ticks make 6 steps. The division rounds down, so a speed under 100 makes no
    // step on a single tick.
    const int steps = show.speed * xGame.ticks / 100;
    for (int step = 0; step < steps && xInfinite.state == InfiniteState::Battle; ++step) {
        prcInfiniteActionCamara();
        stepGauges();
        stepFloatingScores();
        stepState();
        stepFigures();
        for (XSPOTLIGHT& light : xSpotLight_DanceBattle) prcSpotLight(light, {-400, -250}, {400, 250});
    }
    for (int tick = 0; tick < xGame.ticks && show.state == ShowState::Won; ++tick) tickRewardPanel();
}

// Compares addresses to find the dancer on turn, so it needs the element of show.dancers itself,
// not a copy. It also relies on the order of the states: Result and Won are dealt with first, and
// Intro skips the lookup, as there may be no turns at all.
Motion showMotion(const ShowDancer& dancer) {
    const Motion dance = motionInTurn(dancer.animation, dancer.dances);
    if (show.state >= ShowState::Result) return (dancer.side == Side::Own) == show.won ? dance : Motion::Complain;
    return show.state != ShowState::Intro && &dancer == &dancerOnTurn() ? dance : Motion::Groove;
}

Motion audienceMotion() { return show.state >= ShowState::Dancing ? Motion::Cheer : Motion::Groove; }
