#include "club/club.h"
#include "minigames/infinite/pages.h"
#include "runtime/pictures.h"
#include "support/engine_fixture.h"

namespace {

using PictureSets = EngineTest;

const XIMG& heartCounter = imgPangLobby.back();

// Some pictures belong to several screens' sets, and some outlive the screen that loads them.
TEST_F(PictureSets, SharedPicturesStayWhereTheSetsSaySo) {
    for (const Screen screen : {Screen::Mail, Screen::Vote, Screen::Infinite, Screen::PangLobby}) {
        freeLoadImg(screen, true);
        EXPECT_TRUE(heartCounter.loaded()) << toInt(screen);
        freeLoadImg(screen, false);
        freeLoadImg(Screen::PangLobbyFriend, false);
    }

    freeLoadImg(Screen::PangLobby, true);
    freeLoadImg(Screen::PangLobby, false);
    EXPECT_FALSE(imgPangLobby[0].loaded());
    EXPECT_TRUE(heartCounter.loaded()) << "the lobby leaves it to the others";
    freeLoadImg(Screen::PangLobbyFriend, true);
    freeLoadImg(Screen::PangLobbyFriend, false);
    EXPECT_FALSE(heartCounter.loaded());

    freeLoadImg(Screen::Infinite, true);
    freeLoadImg(Screen::Infinite, false);
    EXPECT_FALSE(imgInfiniteSetting[4].loaded());
    for (int kept = 5; kept < countOf(imgInfiniteSetting); ++kept) EXPECT_TRUE(imgInfiniteSetting[kept].loaded());

    // Screens without a set, and ids that are no screen, leave everything as it is.
    freeLoadImg(Screen::BeatBoxEdit, true);
    freeLoadImg(Screen{100}, false);
    EXPECT_TRUE(imgInfiniteSetting[5].loaded());
    EXPECT_FALSE(heartCounter.loaded());
}

// Closing a screen frees its pictures also for the screen below it, which gets them back before its next frame.
TEST_F(PictureSets, TheScreenThatIsBackGetsItsSharedPicturesAgain) {
    xWorldMap.screen = Screen::Mail;
    freeLoadImg(Screen::Mail, true);
    freeLoadImg(Screen::Vote, true);
    freeLoadImg(Screen::Vote, false);
    EXPECT_FALSE(heartCounter.loaded());
    restoreScreenPictures();
    EXPECT_TRUE(heartCounter.loaded());
}

}  // namespace
