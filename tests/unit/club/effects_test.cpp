/*
 * Runs the club's short-lived visual effects frame by frame and checks how many are alive, when
 * they end and what they leave on the layer. Tests fill global pools or state through the make,
 * set and init functions, then call the draw functions through drawFrames. Drawing also ages the
 * effects, by xGame.ticks a frame, so an effect's lifetime can be measured in draws. Random
 * outcomes are checked by bounds wide enough for chance, fixed ones by exact counts.
 */
#include <gmock/gmock.h>

#include "club/club.h"
#include "engine/node.h"
#include "runtime/frame.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "social/party.h"
#include "social/profiles.h"
#include "support/engine_fixture.h"

namespace {

// Works for pools of fixed slots, where a slot in use is marked active; xBlinkEff is measured by
// its size instead.
template <class Pool>
int liveIn(const Pool& pool) {
    return std::ranges::count_if(pool, [](const auto& slot) { return slot.active; });
}

class Effects : public EngineTest {
protected:
    Effects() {
        // The scene owns the layer and xGame.layer only points to it, so the pointer is set anew
        // for each test.
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        // With one tick a frame, the frame counts in the tests can be read as ticks.
        xGame.ticks = 1;
        loadPictures({imgSpotLight});
        setFloorSize(0);
    }

    template <class Draw>
    static void drawFrames(int count, Draw draw) {
        for (int i = 0; i < count; ++i) {
            // Sweeping comes before the drawing, not after it, so that the nodes of the last frame
            // are still there for the test to count.
            sweepFrame();
            resetLabelCache();
            ++gameCnt;
            draw();
        }
    }

    static int drawnCount() { return countOf(xGame.layer->children()); }
};

TEST(PartyDecorations, OneMoreComesWithEachQuarterOfTheTarget) {
    const struct {
        int score, target, decorations;
    } cases[] = {{0, 100, 1},   {24, 100, 1},  {25, 100, 2}, {74, 100, 3},      {75, 100, 4},
                 {500, 100, 4}, {-30, 100, 1}, {50, 0, 1},   {INT_MAX, 1000, 4}};
    // 24 of 100 is still short of the first quarter and gives 1, while 25 gives 2. Scores past the
    // target stay at 4, a negative score or a target of zero gives 1, and INT_MAX catches a
    // multiplication by 4 done in int.
    for (const auto& [score, target, decorations] : cases) {
        EXPECT_EQ(earnedPartyDecorations(score, target), decorations) << score << " of " << target;
    }
}

TEST_F(Effects, FullPoolsDropWhatIsNewAndEmptyAgain) {
    makeFire({cx, cy}, 200);
    for (int i = 0; i < 200; ++i) {
        setBonus({cx, cy}, Icon::Gold, i);
        makeBlinkEff({cx, cy}, Twinkle{i % 2});
        makeBlinkEff2({cx, cy}, EffectLayer::Screen);
        makeColorPaper(true);
        makeBalloons(floorOrigin());
    }
    const auto live = [] {
        return std::array{liveIn(xFire),      liveIn(xBonusEff.numbers), xBlinkEff.size(),
                          liveIn(xBlinkEff2), liveIn(xColorPaper),       liveIn(xBalloons)};
    };
    // Each figure is below the 200 requested, so it is the pool's limit that is seen here; the
    // order is that of the array above.
    EXPECT_THAT(live(), testing::ElementsAre(150, 16, 148, 32, 128, 32));
    // The numbers were made with the values 0 to 199, so 15 in the last of 16 slots shows that the
    // first ones stayed and the later ones were dropped.
    EXPECT_EQ(xBonusEff.numbers.back().value, 15);

    // Twenty frames of 7 ticks make 140 ticks. The balloons pop at 90, in the 13th frame, and
    // their sparks go to the map layer, which is why the fire of both layers is drawn.
    xGame.ticks = 7;
    drawFrames(20, [] {
        drawBonusEff();
        drawBlinkEff();
        drawBlinkEff2(EffectLayer::Screen);
        drawColorPaper();
        drawBalloons();
        drawFire(EffectLayer::Screen);
        drawFire(EffectLayer::Map);
    });
    EXPECT_THAT(live(), testing::Each(0));
}

TEST_F(Effects, ASparkMayFlareOnlyOnceItsAgeIsPastThirtyPercentOfItsLife) {
    const auto flaringAfter = [](int age) {
        // Asking for as many sparks as the pool has slots fills it, so every spark can be given
        // the same life and age.
        makeFire2({cx, cy}, countOf(xFire));
        for (XFIRE& spark : xFire) {
            spark.life = 400;
            spark.age = age - 1;  // the draw adds the tick
        }
        drawFire(EffectLayer::Screen);
        const int flaring = std::ranges::count_if(xFire, &XFIRE::twinkling);
        // The pool is emptied so that the next call again gets a full set of new sparks.
        xFire = {};
        return flaring;
    };
    // 120 of 400 is exactly thirty percent, which is not yet past it, so no spark may flare
    // whatever the random draw.
    EXPECT_EQ(flaringAfter(120), 0);
    EXPECT_GT(flaringAfter(121), 0);  // 30.25 % of its life; about 45 of 150 flare
}

TEST_F(Effects, ANumberFloatsForThirtyFiveTicks) {
    setBonus({cx, cy}, Icon::Gold, 120);
    setBonus({cx, cy}, Icon::Pop, -3);
    drawFrames(34, drawBonusEff);
    EXPECT_TRUE(sees("+120"));
    EXPECT_TRUE(sees("-3"));
    EXPECT_EQ(liveIn(xBonusEff.numbers), 2);
    drawFrames(1, drawBonusEff);
    EXPECT_EQ(liveIn(xBonusEff.numbers), 0);
}

TEST_F(Effects, ADropCountsAsFlyingUntilItBumpsItsCounterOnce) {
    setDropIcon({300, 500}, {{Icon::Gold, 70}});
    // One drop can carry the same icon twice: its amounts add up, here 5 + 6 = 11 beats.
    setDropIcon({900, 400}, {{Icon::Beat, 5}, {Icon::Exp, 9}, {Icon::Beat, 6}});
    drawFrames(47, drawDropIcon);
    EXPECT_EQ(flyingAmount(Icon::Gold), 70);
    EXPECT_EQ(flyingAmount(Icon::Beat), 11);

    int goldBumps = 0;
    drawFrames(30, [&] {
        drawDropIcon();
        // A bump stands at tick 1 for a single frame, so this counts how many bumps began, not how
        // long they last.
        goldBumps += xBonusEff.bumps[toInt(Icon::Gold)].ticks == 1;
    });
    EXPECT_EQ(goldBumps, 1);
    EXPECT_EQ(flyingAmount(Icon::Gold) + flyingAmount(Icon::Beat), 0);
    EXPECT_EQ(liveIn(xDropIcon) + liveIn(xBonusEff.bumps), 0);
}

TEST_F(Effects, ConfettiWithoutSearchTakesOnlyTheFirstSlotAndGoesWithOneTickLeft) {
    makeColorPaper(false);
    // The first slot is taken by now, and without a search the second call makes nothing.
    makeColorPaper(false);
    EXPECT_EQ(liveIn(xColorPaper), 1);
    xColorPaper[0].ticksLeft = 30;
    // 30 - 28 leaves 2 ticks and the paper is still there; the next frame leaves 1, and it goes.
    drawFrames(28, drawColorPaper);
    EXPECT_EQ(liveIn(xColorPaper), 1);
    drawFrames(1, drawColorPaper);
    EXPECT_EQ(liveIn(xColorPaper), 0);
}

TEST_F(Effects, ABalloonPopsAtNinetyWithTenSparks) {
    makeBalloons(floorOrigin());
    drawFrames(89, drawBalloons);
    EXPECT_EQ(liveIn(xFire), 0);
    drawFrames(1, drawBalloons);
    EXPECT_EQ(liveIn(xFire), 10);
    EXPECT_EQ(xFire[0].layer, EffectLayer::Map);
    EXPECT_EQ(liveIn(xBalloons), 0);
}

TEST_F(Effects, TheCameraBringsItsTargetToTheCentreUnlessItIsThere) {
    xMap.origin = {0, 0};
    // A target 15 away on each axis counts as reached: the first step ends the move, and neither
    // the origin nor the zoom changes, although a zoom of 2 was asked for.
    setActionCamara({cx + 15, cy - 15}, 2);
    prcActionCamara();
    EXPECT_FALSE(xActionCamera.active);
    EXPECT_EQ(xMap.origin, Point{});
    EXPECT_EQ(xWorldMap.zoom, 1);

    // The target lies 900 to the left and 600 below the centre, so the map has to move the
    // opposite way, by +900 and -600. The position may end up to 19 off, but the zoom must be
    // exact.
    setActionCamara({cx - 900, cy + 600}, 1.5f);
    for (int tick = 0; tick < 100; ++tick) prcActionCamara();
    EXPECT_FALSE(xActionCamera.active);
    EXPECT_NEAR(xMap.origin.x, 900, 19);
    EXPECT_NEAR(xMap.origin.y, -600, 19);
    EXPECT_EQ(xWorldMap.zoom, 1.5f);
}

TEST_F(Effects, SpotLightsKeepWanderingOverTheFloorOnlyWithTheJukebox) {
    drawFrames(10, drawSpotLight);
    EXPECT_EQ(drawnCount(), 0);
    EXPECT_EQ(xSpotLight[0].target, Point{});

    xSound.jukebox = true;
    int targets = 0;
    drawFrames(2000, [&] {
        // The target is compared around a single draw, so each change counts as one new
        // destination.
        const Point before = xSpotLight[0].target;
        drawSpotLight();
        targets += xSpotLight[0].target != before;
        // A failed assertion leaves only the lambda, so the remaining frames are still drawn.
        ASSERT_LE(std::abs(xSpotLight[0].at.x), xMap.w * kTileWidth / 2);
    });
    EXPECT_EQ(drawnCount(), 2);
    EXPECT_GT(targets, 10);
}

TEST_F(Effects, AnInstantEntryHidesTheGuestAndBringsItToTheDoor) {
    XSHOPNPC& guest = xWorldMapNpc[0];
    guest.state = NpcState::Wandering;
    xDoor.tile = floorOrigin() + Tile{xMap.w, 3};
    xGuestProfile.instantEntry = true;
    xGuestProfile.entering = &guest;

    xGame.ticks = 5;  // a slow frame must not skip the step at which the guest vanishes
    // After 25 ticks in five frames the guest is still in state 7; only the sixth frame takes it
    // to 8 and puts it five tiles out from the door.
    drawFrames(5, drawShopInEff);
    EXPECT_EQ(toInt(guest.state), 7);
    drawFrames(1, drawShopInEff);
    EXPECT_EQ(toInt(guest.state), 8);
    EXPECT_EQ(guest.tile, (xDoor.tile + Tile{5, 0}));
    EXPECT_EQ(guest.facing, Facing::DownLeft);
}

TEST_F(Effects, TheInstantEntrySmokeThinsFromNinetyEightToFortyPercentAndThenGoes) {
    loadPictures({imgSmokeEff});
    XSHOPNPC& guest = xWorldMapNpc[0];
    guest.state = NpcState::Wandering;
    xGuestProfile.instantEntry = true;
    xGuestProfile.entering = &guest;
    const auto puffs = [this] {
        // The values are copied out of the nodes, so they do not depend on nodes that the next
        // sweep takes away.
        std::vector<std::pair<int, float>> seen;  // opacity, scale
        for (const auto& node : xGame.layer->children()) seen.emplace_back(node->color().a, node->scale().x);
        return seen;
    };

    // Two steps a tick: step 4 is the first after the table, step 32 the last one shown.
    const std::vector<std::pair<int, std::pair<int, float>>> cases{{2, {255 * 98 / 100, 1.0f}},
                                                                   {16, {255 * 40 / 100, 1.09f}}};
    int drawn = 0;
    for (const auto& [frame, look] : cases) {
        // Only the frames still missing are drawn: 2 for the first case, then 14 more to reach 16.
        drawFrames(frame - drawn, drawShopInEff);
        drawn = frame;
        const auto seen = puffs();
        ASSERT_EQ(seen.size(), 3u) << frame;
        for (const auto& [opacity, scale] : seen) {
            EXPECT_EQ(opacity, look.first) << frame;
            EXPECT_NEAR(scale, look.second, 0.001) << frame;
        }
    }
    drawFrames(1, drawShopInEff);
    EXPECT_EQ(drawnCount(), 0);
}

TEST_F(Effects, RaysTurnOnceAFrameHoweverOftenTheyAreDrawn) {
    initNewRead();
    const Ray before = xNewRead.rays[0];
    drawFrames(10, [] {
        drawRays({100, 100});
        drawRays({300, 100});
    });
    // Speeds may be negative, so 360 is added before the remainder: angle 5 at speed -2 gives 5 -
    // 20 + 360 = 345. Turning at every draw would give 20 steps instead of 10.
    EXPECT_EQ(xNewRead.rays[0].angle, (before.angle + 10 * before.speed + 360) % 360);
}

TEST_F(Effects, InAPartyOnlyTheMembersInsideLowerAGuestsChanceToSpeak) {
    xWorldMap.inParty = true;
    // Forty members wait at the door throughout; if they counted, one guest inside would already
    // be as silent as 31 are.
    for (int i = 0; i < 40; ++i) xPartyTime.members.add({.state = MemberState::AtDoor});
    const auto spokenOf = [](int inside) {
        xPartyTime.presentCount = inside;
        int spoken = 0;
        for (int i = 0; i < 400; ++i) {
            XSPEAK speak;
            setSpeak(speak, "안녕", 40);
            spoken += speak.shown;
        }
        return spoken;
    };
    // Thirty in 100 makes about 120 of the 400 tries, so a bound of 60 leaves ample room for
    // chance.
    EXPECT_GT(spokenOf(1), 60);  // 30 in 100
    EXPECT_EQ(spokenOf(31), 0);
}

TEST_F(Effects, ABalloonShowsItsTextFromItsFourthDrawAndHidesAfterItsLast) {
    // At 100 percent the balloon is certain to appear, which the exact draw counts below need.
    xChs[toInt(Tuning::SpeechPercent)] = 100;
    XSPEAK speak;
    setSpeak(speak, "안녕", 40);
    int draws = 0;
    int firstText = 0;
    // The limit of 100 draws ends the loop even if the balloon never hides.
    while (speak.shown && draws < 100) {
        drawFrames(1, [&] { drawSpeak(speak, {640, 360}); });
        ++draws;
        if (!firstText && drawnCount() > 0) firstText = draws;  // its line; the balloon's atlas is not loaded
    }
    EXPECT_EQ(draws, 41);
    EXPECT_EQ(firstText, 4);
}

TEST_F(Effects, TheLuckyDrawsRaysAreCalmAndTurnBackAFairBitLessThanHalfTheTime) {
    // With five rays a draw this makes a million rays. The tolerance of 2000 is four times the
    // usual spread, yet less than half the gap of about 4,950 to an even chance.
    constexpr int kDraws = 200'000;
    int back = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        initCalmRays();
        for (const Ray& ray : std::span(xNewRead.rays).first(5)) {
            ASSERT_TRUE(std::abs(ray.speed) == 1 || std::abs(ray.speed) == 2) << ray.speed;
            ASSERT_TRUE(ray.percent >= 200 && ray.percent <= 400) << ray.percent;
            ASSERT_TRUE(ray.frame >= 8014 && ray.frame <= 8016) << ray.frame;
            back += ray.speed < 0;
        }
    }
    // 50 in 101 of a million rays is about 495,050, give or take 500; an even chance would give 500,000.
    EXPECT_NEAR(back, 5 * kDraws * 50 / 101, 2000);
}

}  // namespace
