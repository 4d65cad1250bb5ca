/*
 * Carries the game from the Loading state to its target. The intro, the logo and the title are
 * prepared within one call of drawLoading, while the club takes several frames, during which a
 * loading picture and the spinner are shown. setLoadingType picks that picture in advance,
 * together with a character and a dance in case it is the card. xLoading holds the progress:
 * setState resets its frame counter, prcClubLoading counts it up, and changing xLoading.state ends
 * the loading.
 */
#include "runtime/loading.h"

#include "club/world_map.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/video.h"
#include "server/club_loading.h"
#include "server/title.h"

namespace {

constexpr int kSpinnerCenterFrame = 26;
constexpr int kSpinnerRingFrame = 27;
constexpr int kJobIconsFrame = 33;

// Frames 3 to 9 load nothing and just show the loading picture.
constexpr int kClubOpensAtFrame = 10;

constexpr int kCardPicture = 0;
constexpr int kLeastCardGrade = 4;
constexpr int kMostCardDraws = 100;
constexpr int kCardColumnX = cx - 310;
constexpr int kStarPitch = 50;
constexpr int kSkillsY = cy + 70;
constexpr Color kCardNameColor{251, 239, 151};
constexpr Color kCardNameOutline{70, 28, 4};

void chooseCard() {
    const DanceIds& finestDances = xDance.byGrade.back();
    if (!finestDances.empty()) xLoading.cardDance = randomElement(finestDances);
    // Draws at random until a character of grade 4 or more turns up. The limit ends the search
    // when there is none, and the last one drawn is then kept, whatever its grade.
    for (int draw = 0; draw < kMostCardDraws && !xStreetCharacters.all.empty(); ++draw) {
        xLoading.cardCharacter = randomElement(xStreetCharacters.all);
        if (characterData(xLoading.cardCharacter).grade >= kLeastCardGrade) break;
    }
}

void drawCardSkills(const XCHARACTERDATA& character) {
    if (character.job != Job::Bartender && character.job != Job::Dancer) return;
    gDrawString(cx - 470, kSkillsY, "스킬", Anchor::Center, 30, kWhite);
    for (int i = 0; i < countOf(character.specialDances); ++i) {
        // With cx at 640 the icons stand at 250, 330, 410 and so on.
        const int x = cx - 390 + 80 * i;
        if (character.job == Job::Bartender) {
            drawBarItem(x, kSkillsY, character.specialDrinks[i], 45);
        } else {
            // drawDanceIcon takes no percentage and draws at the current scale, so the size is set
            // around it.
            ScopedScale scale(55);
            drawDanceIcon(x, kSkillsY, character.specialDances[i]);
        }
    }
}

void loadHudPictures() {
    loadWorldMapBg(xWorldMap.skin);
    loadPictures({imgPartyPass, imgPartyRankGradeicon, imgGacha10Icon, imgNewDancerBg, imgWorldMapBgSub});
    loadPictures({imgFastScroll, imgFreeGachaInfo, imgMyShopRefresh, imgEventCompose, imgInfiniteIcon, imgRoseIcon});
    loadPictures({imgProfileFriendly, imgGoogleFeatured, imgDkGiftIcon, imgMessageIcon, imgGachaSale, imgRefund});
    loadPictures({imgHotTime, imgPartyTitleIcon, imgPartyTodayIcon, imgGachaInfoIcon, imgCharacterShopIcon});
    loadPictures({imgDanceShopIcon, imgEditIcon, imgPhotoOnOff, imgLoginTime, imgTileSize, imgQuestIconClose});
    loadPictures({imgAllIcon, imgHotDealIcon, imgPrePayIcon, imgMissionQuestListIcon, imgEventQuestListIcon});
    loadPictures({imgSystemNotice, imgVanto, imgTodayBonusIcon, imgEventLvUpIcon, imgEventTodayBonusIcon, imgEtcUiBg});
    loadPictures({imgPartyStateEff, imgPartyTimeUi, imgCouplePangIcon, imgPartyInviteIcon, imgHip, imgHipBack});
}

void loadFloorPictures() {
    for (const int bubble : {0, 1, 2, 3, 5, 10, 11, 12, 25, 26, 27}) loadImg(imgEventBox[bubble]);
    loadPictures({imgClr, imgEditTitleBox, imgRankStar, imgSpotLight, imgBlinkEff, imgHomeIcon, imgFameLvIcon});
    loadPictures({imgNextFriend, imgFriendShopUi, imgCharacterInfoIcon, imgMusicThemeIcon, imgPangLobbyStar});
}

void loadEffectPictures() {
    loadPictures({imgFriendLinkEff, imgInWorldMapInfo, imgSmokeEff, imgPartyConcept, imgGlowEff, imgTutoInfo});
}

// The work is spread over several frames, so that the screen keeps moving.
void prcClubLoading() {
    // The counter moves on after the choice, so the first call runs case 0. setState must have set
    // it to 0, or steps would be skipped.
    switch (xLoading.frame++) {
        case 0:
            loadHudPictures();
            loadCharacterSprites();
            break;
        case 1: loadFloorPictures(); break;
        case 2: loadEffectPictures(); break;
        case kClubOpensAtFrame:
            // The map is set up before the state changes, because paint draws the club from the
            // next frame on.
            initWorldMap();
            xLoading.state = GameState::Club;
            break;
    }
}

void drawClubLoading() {
    prcClubLoading();
    drawLoadingPicture();
    // Freed after the drawing: drawLoadingPicture loads its picture on use and would bring it
    // straight back.
    if (xLoading.state != GameState::Loading) freeImg(imgLoading[xLoading.picture]);
    drawConecting();
}

}  // namespace

void setLoadingType() {
    List<int, imgLoading.size()> switchedOn;
    for (int picture = 0; picture < countOf(imgLoading); ++picture) {
        if (tuning(Tuning::LoadingPictureOnByIndex, picture) == 1) switchedOn.add(picture);
    }
    // With no picture switched on, the card is shown.
    xLoading.picture = switchedOn.empty() ? kCardPicture : randomElement(switchedOn);
    if (xLoading.picture == kCardPicture && !xDance.all.empty()) chooseCard();
}

void drawLoading() {
    switch (xLoading.target) {
        // Returns past the assignment at the end, since the club sets the state itself when its
        // last step is done.
        case GameState::Club: return drawClubLoading();
        case GameState::Intro: openVideoPlayer(Video::Intro); break;
        case GameState::Logo: loadImg(imgLogo); break;
        case GameState::Title:
            // The title's text box, web pages and popups need the white and the dimmer before the club loads them.
            loadPictures({imgPartyOpen_select, imgPopupBg, imgRect, imgEditBg});
            initMainMenu();
            break;
        case GameState::None:
        // There is nowhere to go, so the state stays Loading.
        case GameState::Loading: return;
    }
    // Nothing is drawn in this frame; paint shows the target in the next one.
    xLoading.state = xLoading.target;
}

void drawLoadingPicture() {
    if (xLoading.picture == kCardPicture) {
        drawLoadingCharacter();
    } else {
        drawImg(loadImg(imgLoading[xLoading.picture]), cx, cy);
    }
}

void drawLoadingCharacter() {
    const XCHARACTERDATA& character = characterData(xLoading.cardCharacter);
    drawImg(loadImg(imgLoading[kCardPicture]), cx, cy);

    const Motion dance = danceData(xLoading.cardDance).animation;
    prcSprit(dance, xLoading.cardSpriteFrame);
    drawCharacter(xLoading.cardCharacter, dance, xLoading.cardSpriteFrame, cx + 240, cy + 120, 200);

    gDrawString(cx + 330, cy - 240, character.description, Anchor::Center, 30, kWhite);
    gDrawStringBold(kCardColumnX, cy - 164, character.name, Anchor::Center, 80, kCardNameColor, kCardNameOutline);
    // A grade counts from 0 and shows one star more than its number. The row is centred on the
    // column: grade 4 gives five stars at x 230, 280, 330, 380 and 430.
    for (int star = 0; star <= character.grade; ++star) {
        drawImg(imgNewDancerStar, kCardColumnX + kStarPitch * star - kStarPitch / 2 * character.grade, cy - 100);
    }
    // The frame holds the icons of all jobs in equal rows, stacked in the order of the Job
    // numbers.
    drawScaled(atlasFrame(kJobIconsFrame).row(toInt(character.job), kJobCount), kCardColumnX, cy - 20, 150);
    drawCardSkills(character);
}

void drawConecting(int x, int y) {
    {
        // The rotation ends with this block, so the ring turns while the centre drawn after it
        // stays upright.
        ScopedRotation rotation(xConecting.angle);
        drawPacker(kSpinnerRingFrame, x, y);
    }
    drawPacker(kSpinnerCenterFrame, x, y);
}

void loadWorldMapBg(int skin) {
    if (skin != imgWorldMapBg.number) {
        freeImg(imgWorldMapBg);
        // Written anew even though freeImg has reset a loaded picture: one that had failed keeps
        // its mark there, and the new skin would never be tried.
        imgWorldMapBg = {imgWorldMapBg.file, skin};
    }
    // Must live until loadImg returns, because the filter is applied while the picture is loaded.
    // A skin that is already loaded is left as it is.
    ScopedNearestFilter nearest;
    loadImg(imgWorldMapBg);
}
