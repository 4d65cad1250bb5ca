/*
 * Sets the game up from the saves and runs its top-level states. setState does not enter its
 * target directly: it puts xLoading into Loading, and drawLoading moves on to the target once the
 * preparations for it are done. paint draws whatever xLoading.state holds, and a state is left by
 * calling setState again, as the logo does.
 */
#include "runtime/game.h"

#include "club/world_map.h"
#include "engine/director.h"
#include "runtime/draw.h"
#include "runtime/face.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "server/photos.h"
#include "server/title.h"

namespace {

constexpr int kLogoTicks = 75;

base::Kept<int> xLogo = 0;  // ticks spent on the logo

void loadStartPictures() {
    loadPictures({Atlas{0}, Atlas{2}, imgMenuLock, imgMainMenuBg, imgNewDancerSale, imgNewDancerStar, imgNewDancerEff,
                  imgSkillSlot, imgUiInfo[0], imgUiInfo[1], imgUiInfo[3], imgDoorMasking, imgFollow, imgCouponIcon});
    loadFaceExpressions();
}

void paintLogo() {
    xLogo += xGame.ticks;
    // The ticks are added before the test, so at one tick a frame the 76th drawing asks for the
    // title. The logo is still drawn in that frame.
    if (xLogo > kLogoTicks) setState(GameState::Title);
    drawImg(imgLogo, cx, cy);
}

}  // namespace

void initGame() {
    // Comes first, since the screen mode and the volumes below are read from xSaveGame.
    loadSaves();
    resetProfilePhotos();
    setFullLcd(xSaveGame.fullScreen);

    xSound.music = kNone;
    setSndVolumes(xSaveGame.musicVolume, xSaveGame.effectVolume);
    setSndFadeOut(false, 100, 4);

    setState(GameState::Intro);
    seedRandom(engine::director().randomSeed());
    xConecting = {.angle = 360, .step = 10};
    loadStartPictures();
}

void setFullLcd(bool full) {
    using enum engine::ResolutionPolicy;
    engine::director().setDesignResolution({lcdW, lcdH}, full ? ExactFit : ShowAll);
}

void setState(GameState target) {
    xLoading.state = GameState::Loading;
    xLoading.target = target;
    xLoading.frame = 0;
    setLoadingType();
}

void paint() {
    stepFace(sharedFace);
    if (playState != PlayState::Dialog) setSndFadeOut(false);
    gSetAlpha(255);

    switch (xLoading.state) {
        case GameState::Logo: paintLogo(); break;
        case GameState::Title: paintMainMenu(); break;
        case GameState::Club: paintWorldMap(); break;
        case GameState::Loading: drawLoading(); break;
        case GameState::None:
        case GameState::Intro: break;
    }
}

void gameResume() { xWorldMap.resumed = true; }
