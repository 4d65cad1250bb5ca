// The running game without a host: its frame loop, input, popup, music and loading screen.

#include "runtime/game.h"

#include "club/world_map.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "manage/music_player.h"
#include "runtime/application.h"
#include "runtime/frame.h"
#include "runtime/runtime.h"
#include "runtime/scroll.h"
#include "runtime/tables.h"
#include "runtime/text_input.h"
#include "server/transport.h"
#include "support/engine_fixture.h"

namespace {

// Launches the application for each test and drives it frame by frame on a clock that the tests
// control. Tests that need a later stage set the state directly instead of playing through the
// intro.
class GameTest : public EngineTest {
protected:
    GameTest() { director.launch(application); }

    // Counts the frames that it takes, up to a minute's.
    int framesUntil(GameState state) {
        // The cap makes a state that never comes fail the test instead of hanging it.
        int frames = 0;
        for (; xLoading.state != state && frames < support::framesIn(60); ++frames) runFrames();
        return frames;
    }

    // The title waits for its configuration, and routes touches to the popup meanwhile.
    void goToTitle() {
        setState(GameState::Title);
        runFrames(2);
    }

    // The button is passed by reference and its centre read after the frame, so the tap goes where
    // that frame laid the button out.
    void answerWith(const XTOUCH& button) {
        runFrames();
        tap(button.center().x, button.center().y);
    }

    void back() {
        runFrames();
        pressKey(engine::Key::Back);
        runFrames();
    }

    GameApplication application;
};

TEST_F(GameTest, TheIntroAndTheLogoLeadToTheTitle) {
    EXPECT_EQ(framesUntil(GameState::Intro), 2);
    framesUntil(GameState::Logo);
    EXPECT_EQ(xVideoPlayer.player, nullptr);
    EXPECT_NEAR(framesUntil(GameState::Title), 75, 2);
}

TEST_F(GameTest, AFailedIntroGoesOnToTheLogo) {
    framesUntil(GameState::Intro);
    xVideoPlayer.state = VideoState::Failed;
    EXPECT_EQ(framesUntil(GameState::Logo), 1);
}

// One step of 20 ms is too short for a tick, two together give one, and a long gap gives at most
// 10. A clock set back gives no negative ticks. Seconds count from the start: the steps up to the
// 61'000 sum to 1'580 ms, which is 1, and the last step adds 1'000'000'000.
TEST_F(GameTest, TicksAndSecondsFollowTheClockWithinBounds) {
    const struct {
        std::int64_t millis;
        int ticks, seconds;
    } steps[] = {
        {0, 0, 0},    {20, 0, 0},      {20, 1, 0},
        {500, 10, 0}, {20, 0, 0},      {-60'000, 0, 0},
        {20, 1, 0},   {61'000, 10, 1}, {1'000'000'000'000, 10, 1'000'000'001},
    };
    for (const auto& step : steps) {
        clock.advance(step.millis);
        countFrameTime();
        EXPECT_EQ(xGame.ticks, step.ticks) << step.millis;
        EXPECT_EQ(xGame.seconds, step.seconds) << step.millis;
    }
}

TEST_F(GameTest, ADragBeginsOutsideTheSlop) {
    press(100, 100);
    // A touch still counts 10 pixels outside a box, as here, but not 20 pixels outside, as on the
    // next line.
    EXPECT_TRUE(touchCheck({110, 110, 50, 50}));
    EXPECT_FALSE(touchCheck({120, 100, 50, 50}));

    // Ten pixels on either axis is no drag yet, eleven is. The small step back to 105 and the
    // point above the screen are ignored, so the stored position stays at 111.
    const std::pair<Point, TouchEvent> moves[] = {{{110, 90}, TouchEvent::None},
                                                  {{111, 100}, TouchEvent::Press},
                                                  {{105, 100}, TouchEvent::None},
                                                  {{200, -5}, TouchEvent::None}};
    for (const auto& [to, event] : moves) {
        moveTo(to.x, to.y);
        EXPECT_EQ(touchTypeTemp, event) << to.x;
    }
    EXPECT_EQ(xTouch.x, 111);
}

TEST_F(GameTest, APinchZoomsTheClubUnlessItJumps) {
    const auto spreadTo = [](int x) {
        keyMainEvent(TouchType::Moved, 100, 300, 0, 2);
        keyMainEvent(TouchType::Moved, x, 300, 1, 2);
    };
    spreadTo(300);
    spreadTo(400);
    EXPECT_NEAR(xWorldMap.zoom, 1.1, 0.001);

    // Lifting a finger ends the pinch, and the next gap becomes a new starting point. The gap then
    // leaps from 200 to 600 pixels in one event, which is taken for a jump and leaves the zoom
    // alone.
    keyMainEvent(TouchType::Ended, 0, 0, 0, 1);
    spreadTo(300);
    spreadTo(700);
    EXPECT_NEAR(xWorldMap.zoom, 1.1, 0.001);
}

TEST_F(GameTest, TheWheelScrollsTheListUnderItAndElseZoomsTheFloor) {
    const auto turn = [this](int x, int y, float notches) {
        director.send({.kind = engine::InputEvent::Kind::Wheel,
                       .position = {static_cast<float>(x), static_cast<float>(y)},
                       .wheel = notches});
    };
    xLoading.state = GameState::Club;
    xWorldMap.screen = Screen::Mail;
    xWorldMap.zoom = 1;
    XDRAGSCROLL list;
    // This call puts the list in its window, where the wheel can find it: 100, 200 lies inside,
    // 600, 200 outside. One notch then moves it by one item, 100 pixels.
    scrollList(list, {.y = 100, .itemSize = 100, .visible = 3, .window = {0, 50, 400, 300}}, 10);

    turn(100, 200, -1);
    EXPECT_EQ(list.offset, -100);
    EXPECT_FLOAT_EQ(xWorldMap.zoom, 1);

    xWorldMap.connecting = true;  // as a drag would not, it scrolls nothing while the club waits
    turn(100, 200, -1);
    xWorldMap.connecting = false;
    drawPopupBg();
    turn(100, 200, -1);
    EXPECT_EQ(list.offset, -100);
    EXPECT_FLOAT_EQ(xWorldMap.zoom, 1);

    xWorldMap.screen = Screen::Floor;
    turn(600, 200, 1);
    // One notch multiplies the zoom by 1.1, but five in a single event by no more than 1.2: 1 x
    // 1.1 x 1.2 = 1.32.
    turn(600, 200, 5);
    EXPECT_NEAR(xWorldMap.zoom, 1.32, 0.001);
    press(600, 200);
    // While a finger is down the wheel has no effect, so the zoom stays.
    turn(600, 200, 1);
    release(600, 200);
    EXPECT_NEAR(xWorldMap.zoom, 1.32, 0.001);
}

TEST_F(GameTest, AButtonsPressSwallowsItsRelease) {
    goToTitle();
    showNotice("알림");
    runFrames();
    const Point ok = xTouchOk.center();
    press(ok.x, ok.y);
    // A button that reports its press also uses up the touch, so the release over OK does not
    // answer the popup. The complete tap that follows does.
    EXPECT_TRUE(pressed(xTouchOk));
    release(ok.x, ok.y);
    EXPECT_TRUE(isPopupOpen());
    tap(ok.x, ok.y);
    EXPECT_FALSE(isPopupOpen());
}

TEST_F(GameTest, ASwallowedTouchLastsUntilARelease) {
    goToTitle();
    showNotice("알림");
    runFrames();
    // No finger is down at this point, so the whole next tap is lost; its release ends the
    // swallowing, and the second tap works.
    swallowTouch();
    const Point ok = xTouchOk.center();
    tap(ok.x, ok.y);
    EXPECT_TRUE(isPopupOpen());
    tap(ok.x, ok.y);
    EXPECT_FALSE(isPopupOpen());
}

// The title shows text boxes, web pages and popups before the club's pictures are loaded.
TEST_F(GameTest, TypedTextEndsAtTheRightOfItsWhiteBoxOnTheTitle) {
    goToTitle();
    setTextField(TextInput::Nickname);
    director.send({.kind = engine::InputEvent::Kind::Text, .text = "가나"});
    runFrames();
    const std::vector<engine::VisibleText> typed =
        director.record().visibleTexts([](std::string_view text) { return text == "가나"; });
    ASSERT_EQ(typed.size(), 1U);
    // The text is aligned to the right, so its end and not its start is fixed, at 640 + 300 = 940.
    EXPECT_NEAR(typed[0].box.x + typed[0].box.width, cx + 300, 2);
    EXPECT_EQ(director.screenshot().at(cx - 330, 115), (engine::Color{255, 255, 255}));
}

TEST_F(GameTest, APopupAnswersOnTheReleaseOnly) {
    goToTitle();
    showNotice("첫째 줄\n둘째 줄");
    runFrames();
    EXPECT_TRUE(sees("둘째 줄"));
    EXPECT_FALSE(sees("취소"));

    const Point ok = xTouchOk.center();
    press(ok.x, ok.y);
    release(10, 10);
    // A notice has no cancel button, so the back key has nothing to press and the popup stays.
    back();
    EXPECT_TRUE(isPopupOpen());

    // Where the touch began does not matter; the release over OK is what answers.
    press(10, 10);
    release(ok.x, ok.y);
    EXPECT_FALSE(isPopupOpen());
    EXPECT_TRUE(director.audio().recentEffects().back().ends_with("snd_200.wav"));
}

TEST_F(GameTest, TheBackKeyPressesCancel) {
    goToTitle();
    xNet.inFlight = true;
    xNet.wait = 10;
    openPopup(Popup::NetworkRetry);
    back();
    EXPECT_FALSE(isPopupOpen());
    EXPECT_EQ(xPopup.answer, PopupAnswer::No);
    EXPECT_EQ(xNet.wait, 5);
}

TEST_F(GameTest, OnTheFloorAPopupGetsTheBackKeyBeforeTheExitPage) {
    xLoading.state = GameState::Club;
    // Called directly and without a frame, so that the flag can be seen before anything consumes
    // it. With no popup the club handles the key itself and leaves the flag unset; with one open
    // the key is left pending for it.
    keyBack();
    EXPECT_FALSE(xBackKey.pending);
    openPopup(Popup::Logout);
    keyBack();
    EXPECT_TRUE(xBackKey.pending);
}

TEST_F(GameTest, OnlyYesCarriesOutAQuestion) {
    goToTitle();
    xSaveGame.loggedIn = true;
    setPopup(Popup::Logout, PlayState::None, PlayState::Dialog);
    answerWith(xTouchClr);
    EXPECT_TRUE(xSaveGame.loggedIn);
    EXPECT_EQ(playState, PlayState::None);

    openPopup(Popup::Logout);
    answerWith(xTouchOk);
    EXPECT_FALSE(xSaveGame.loggedIn);
}

TEST_F(GameTest, APopupOverAPopupReturnsToWhatWasUnderBoth) {
    goToTitle();
    playState = PlayState::GiftInfo;
    openPopup(Popup::Logout);
    runFrames();
    const Point cancel = xTouchClr.center();

    openPopup(Popup::NoGold);
    // This is where the cancel button of the popup below was. The upper popup does not react
    // there, and the lower one must not receive the tap.
    tap(cancel.x, cancel.y);
    EXPECT_TRUE(isPopupOpen());
    answerWith(xTouchOk);
    // Closing the upper popup restores the state from before the first one, not the state of the
    // first popup.
    EXPECT_EQ(playState, PlayState::GiftInfo);
}

TEST_F(GameTest, AnOfferShowsItsPriceAndAFatalPopupNeverCloses) {
    goToTitle();
    openPopup(Popup::FinishQuest, 12);
    runFrames();
    EXPECT_TRUE(sees("x12"));

    showFatal("끝");
    answerWith(xTouchOk);
    EXPECT_TRUE(isPopupOpen());
}

TEST_F(GameTest, TheClubOpensOnTheEleventhFrameBehindTheChosenPicture) {
    goToTitle();
    // Each picture has its own switch, found by adding its index to the first; only number 4 is
    // on, so the choice is certain.
    xChs[toInt(Tuning::LoadingPictureOnByIndex) + 4] = 1;
    setState(GameState::Club);
    EXPECT_EQ(xLoading.picture, 4);
    EXPECT_EQ(framesUntil(GameState::Club), 11);
}

TEST_F(GameTest, TheCardShowsARareCharacterWithTheSkillsOfItsJob) {
    xCharacterData[1] = {.name = "평범", .grade = 3};
    xCharacterData[2] = {.name = "스타", .grade = 4, .job = Job::Dancer};
    // The common character fills three of the four places, so only a choice by grade brings up the
    // rare one.
    for (const int character : {1, 1, 2, 1}) xStreetCharacters.all.add(character);
    xDance.all.add(9);
    xDance.byGrade.back().add(9);

    setState(GameState::Club);
    runFrames(2);
    EXPECT_EQ(xLoading.cardDance, 9);
    EXPECT_TRUE(sees("스타"));
    EXPECT_TRUE(sees("스킬"));

    // The job is looked up again while the card is shown, so the skills vanish on the next frame.
    xCharacterData[2].job = Job::Dj;
    runFrames();
    EXPECT_FALSE(sees("스킬"));
}

// Supplies short silent sound files and a resource version equal to the number of listed archives,
// without which the music would be held back.
class MusicTest : public GameTest {
protected:
    MusicTest() {
        for (const int id : {1, 2, 3, 17}) writeNativeFileData(format("snd_%d.ch3", id), silence(3));
        xResourceData.add("res1.zip");
        xSaveGame.resourceVersion = 1;
        xLoading.state = GameState::Club;
    }

    // A WAV file of 8-bit samples.
    static std::string silence(int seconds) {
        constexpr int kRate = 8000;
        const auto number = [](int value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
        const int samples = kRate * seconds;
        // The header fields are little-endian, so one int can carry two 16-bit fields, low half
        // first: 0x10001 is PCM with one channel, 0x80001 is one byte per sample frame and 8 bits.
        // Samples of 8 bits are unsigned, which makes 0x80 silence. Three seconds give 24000
        // samples and a RIFF size of 24036.
        return "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x10001) + number(kRate) +
               number(kRate) + number(0x80001) + "data" + number(samples) + std::string(samples, '\x80');
    }

    // No frames run here, so the time counters are set by hand and checkSound is called once for
    // each second.
    void listen(int seconds) {
        xGame.seconds = xGame.ticks = 1;
        for (; seconds > 0; --seconds) {
            clock.advance(1000);
            checkSound();
        }
    }
};

TEST_F(MusicTest, MusicWaitsForTheResourcesAndThenLoops) {
    xResourceData.add("res2.zip");
    listen(2);
    EXPECT_FALSE(isMusicPlaying());

    xSaveGame.resourceVersion = 2;
    listen(1);
    // Far longer than the three seconds of the file, so only a looping sound is still playing.
    clock.advance(60'000);
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_EQ(xSound.music, toInt(Sound::ClubMusic));
}

TEST_F(MusicTest, TheTitlePlaysItsMusicBeforeTheLoginAlsoDuringTheDownloadFilm) {
    xLoading.state = GameState::Title;
    xVideoPlayer.state = VideoState::Playing;
    xVideoPlayer.kind = Video::Download;
    listen(2);
    EXPECT_EQ(xSound.music, toInt(Sound::TitleMusic));

    stopSnd();
    // Cleared by hand, so that the check below shows whether the title music was started again
    // after the login.
    xSound.music = kNone;
    xSaveGame.loggedIn = true;
    listen(2);
    EXPECT_EQ(xSound.music, kNone);
}

TEST_F(MusicTest, AFadeHoldsAtItsTarget) {
    setSndVolumes(50, 100);
    listen(1);
    setSndFadeOut(true, 30, 5);
    // Thirteen steps of 5 take the level from 100 to 35. Five more would reach 10 but stop at the
    // target of 30, and with the music volume at 50 percent that gives 0.5 x 0.3 = 0.15.
    listen(13);
    EXPECT_FLOAT_EQ(xSound.fadeLevel, 35);
    listen(5);
    EXPECT_FLOAT_EQ(director.audio().musicVolume(), 0.15F);
}

TEST_F(MusicTest, TheJukeboxPlaysRequestsFirstAndThenGoesRoundThePlaylist) {
    for (int song = 0; song < 3; ++song) {
        xSoundData.add({.soundId = song + 1,
                        .owned = true,
                        .inPlaylist = song < 2,
                        .playOrder = song,
                        .request = SongRequest::None});
        if (song < 2) xMusicPlayer.playlist.add(song);
    }
    xSoundData[2].request = SongRequest::Playing;
    xSound.jukebox = true;
    listen(1);
    // Marked as done while it is still sounding: it plays to its end but is not chosen again. It
    // is not in the playlist, so sounds 1 and 2 follow and then 1 once more.
    xSoundData[2].request = SongRequest::Completed;

    for (const int expected : {3, 1, 2, 1}) {
        listen(1);
        EXPECT_EQ(xSound.music, expected);
        // Outlasts the three-second file, so that the next check finds the song over and moves on.
        clock.advance(10'000);
        listen(1);
    }
}

}  // namespace
