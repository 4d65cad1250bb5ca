// One drawn frame of the club.

#include "club/world_map.h"

#include "club/effects/particles.h"
#include "club/effects/party_effects.h"
#include "club/effects/rewards.h"
#include "club/event_box.h"
#include "club/floor/depth_sort.h"
#include "club/floor/map.h"
#include "club/hud/hud.h"
#include "club/hud/notices.h"
#include "club/router.h"
#include "club/tick.h"
#include "minigames/infinite.h"
#include "progress/quest_hud.h"
#include "progress/system_notice.h"
#include "progress/tutorial.h"
#include "runtime/draw.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/tables/party.h"
#include "social/party.h"

namespace {

constexpr Color kStageEditBackdrop{59, 68, 82};

// Two placeholder steps of the tutorial, which no quest leads to.
constexpr int kChairWishStep = 22001;
constexpr int kChairMoveStep = 22002;

void drawBackground() {
    if (onScreen(Screen::StageEdit)) {
        // `drawPlay` runs under the club's zoom, which would make the fill larger or smaller than
        // the screen.
        ScopedZoom unzoomed(1.0f);
        fillScreen(kStageEditBackdrop);
    } else {
        drawImg(imgWorldMapBg, xMap.origin.x, xMap.origin.y + kBackgroundCenterY);
    }
}

// The two pictures in the lower corners are nearer than the club, so they move and grow at a rate of their own.
void drawForeground() {
    constexpr float kParallax = 0.08f;
    // A map moved 105 pixels to the right gives -8 here, and as the shift is subtracted, the
    // pictures follow 8 pixels to the right. Vertically, a map origin at 640 leaves the fixed
    // offset of 135.
    const int shiftX = static_cast<int>((cx - xMap.origin.x) * kParallax);
    const int shiftY = static_cast<int>((xMap.origin.y - 640) * kParallax) + 135;
    // Zoom 0.63 gives 100 percent and zoom 1.0 gives 118, so the pictures grow by about a third of
    // what the club does.
    const int percent = static_cast<int>((xWorldMap.zoom - 0.63f) * 50 + 100);

    ScopedZoom zoom(percent / 100.0f);
    const auto& [left, right] = imgWorldMapBgSub;
    // Positions are picture centres, hence the half sizes measured from the screen's edges.
    drawImg(left, left.width / 2 - shiftX, lcdH - left.height / 2 + shiftY);
    drawImg(right, lcdW - right.width / 2 - shiftX, lcdH - right.height / 2 + shiftY);
}

void drawPartyProgress() {
    if (!xWorldMap.inParty || !onScreen(Screen::Floor) || xPartyTime.phase != PartyPhase::Running) return;
    const int target = partyData(xPartyTime.partyConcept, xPartyTime.level).targetScore;
    // Counts down, so decorations with lower numbers are drawn later and lie on top. With none
    // earned the loop does not run.
    for (int kind = earnedPartyDecorations(xPartyTime.score, target) - 1; kind >= 0; --kind) {
        drawPartyStateEff(PartyDecoration{kind});
    }
}

void drawHud() {
    drawWorldMapUi();
    if (!xWorldMap.restrictedVisit) {
        // The fading ends with this block; the info drawn after it is not affected.
        ScopedAlpha alpha(hudAlpha());
        drawQuestList();
        drawEventQuestList();
        drawMissionQuestList();
    }
    drawInWorldMapInfo();

    if (atTutoStep(kChairWishStep)) addTutoShow({cx, cy}, "의자요구발생(구현중)", HintSide::UpperRight);
    if (atTutoStep(kChairMoveStep)) addTutoShow({cx, cy}, "의자 이동(구현중)", HintSide::UpperRight);
}

// The hearts pay for a battle, so the infinite stage shows them while its deck is set.
HudCounters countersOver(const ScreenEntry& screen) {
    const bool settingDeck = screen.screen == Screen::Infinite && xInfinite.state == InfiniteState::DeckSetting;
    // Replaces the counters of the screen's row rather than adding to them.
    return settingDeck ? HudCounters{.hearts = true} : screen.counters;
}

void drawScreen() {
    const ScreenEntry& screen = currentScreen();
    if (screen.draw) screen.draw();

    // A party has a HUD of its own.
    const bool showsClub = screen.screen == Screen::Floor || screen.screen == Screen::UserEdit;
    const HudCounters counters = countersOver(screen);
    if (counters.any() && !(showsClub && xWorldMap.inParty)) {
        ScopedAlpha alpha(hudAlpha());
        drawWorldMapUi2(counters);
    }
    if (onScreen(Screen::Floor)) drawUiInfoPanels();
}

}  // namespace

void drawPlay() {
    const bool covered = playState == PlayState::PopupEvent;
    xDoor.open = false;
    // Both flags follow the screen as it stands before the ticks. If a tick changes the screen,
    // they are not worked out again here until the next frame.
    xWorldMap.drawCharacters = !covered && (onScreen(Screen::Floor) || onScreen(Screen::UserEdit));
    xWorldMap.drawFloor = !covered && currentScreen().showsFloor;

    // A frame may have no tick, and then it is only drawn. The index is global, so code called
    // from a tick can tell which one of the frame is running.
    for (xGame.tickIndex = 0; xGame.tickIndex < xGame.ticks; ++xGame.tickIndex) tickClub();
    xGame.tickIndex = 0;
    // After the ticks, as one of them may have closed a screen, and before the first picture is
    // drawn.
    restoreScreenPictures();

    // Reset once per drawn frame and not per tick, so the drawing starts from zero however many
    // ticks have run.
    xEventBoxPrc.socialCount = 0;
    drawBackground();
    drawSortMain();
    drawShopInEff();
}

// The order of the calls is the order of the layers, later ones on top. The club is drawn inside
// the block that holds its zoom; the HUD and the screens come after it and keep their size. The
// modal covers the tutorial, while bonuses, paper and screen effects still show over the modal.
// The system notice comes last, so nothing hides it.
void paintWorldMap() {
    setScaleRotLimit();
    {
        ScopedZoom zoom(xWorldMap.zoom);
        drawPlay();
        drawBalloons();
        drawFire(EffectLayer::Map);
    }
    drawForeground();
    drawPartyProgress();
    drawHud();
    drawScreen();

    drawWorldMapInfoBar();
    drawBlinkEff();
    drawDropIcon();

    drawTutoVeil();
    drawTutoShow();
    drawTutoKey();
    drawModal();

    drawBonusEff();
    drawColorPaper();
    drawFire(EffectLayer::Screen);
    if (xWorldMap.connecting) drawConecting();
    drawSystemNotice();
}
