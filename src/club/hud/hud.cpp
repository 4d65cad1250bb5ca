// The HUD's frame: its fade, its slide, and which sections each kind of club has.

#include "club/hud/hud.h"

#include "club/hud/party_hud.h"
#include "club/hud/sections.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "progress/dialog.h"
#include "runtime/draw.h"
#include "runtime/tables/sales.h"

namespace {

constexpr int kFadeTicks = 20;
// Distances in pixels by step, from fully in place to out of view. The last step leaps from 157 to
// 900 to carry off whatever still shows.
constexpr std::array kSlideOffsets{0,   14,  28,  40,  52,  63,  73,  82,  91,  99,  107, 114, 121,
                                   126, 132, 137, 141, 145, 148, 151, 153, 155, 156, 157, 900};
constexpr int kDialogTicksBeforeReturn = 20;

// Adds 1 while a dialog opens, 0 while it stays, and -1 once its closing has passed 20 ticks or no
// dialog is on.
int slideDirection() {
    if (playState != PlayState::Dialog) return -1;
    if (xDialog.state == DialogState::Opening) return 1;
    return xDialog.state == DialogState::Closing && xDialog.closingTicks > kDialogTicksBeforeReturn ? -1 : 0;
}

bool anyFreeDrawReady() {
    for (int product = 0; product < kFreeDraws; ++product) {
        // The comparison is strict: at 60 free seconds a draw becomes ready at 61.
        if (drawProductData(product).freeSeconds < xInteriorShop.freeDrawSeconds[product]) return true;
    }
    return false;
}

void drawBottomRow() {
    if (inOwnClub()) {
        drawMenuShortcuts();
    } else {
        drawHomeButton();
    }
    if (xWorldMap.visiting && !xWorldMap.restrictedVisit) drawVisitButtons();
    if (!xWorldMap.inParty) drawFriendListButton();
    if (!xWorldMap.restrictedVisit) drawPhotoSwitch();
    if (inOwnClub()) drawShopRefresh();
}

void drawClubSections() {
    drawProfilePanel();
    if (inOwnClub()) drawGuestCount();
    drawEtcUi();
    drawInfiniteButton();
    drawPartyButton();
    drawExcitementGauge();
    inOwnClub() ? drawOwnIconRow() : drawVisitIconRow();
}

}  // namespace

void initWorldMapUi() {
    // Resets the slide and the touch areas along with the rest, and starts the fade at alpha 0.
    xWorldMapUi = {.fadeTicks = kFadeTicks};
    xUiInfo = {};  // only the own club's HUD has a press that closes a panel
    xEtcUi = {};
    xGoogleFeatured = {};
}

void prcUi() {
    XWORLDMAPUI& ui = xWorldMapUi;
    // Clamping keeps the step a valid index, so the direction may stay at 1 or -1 after the end is
    // reached.
    ui.slideStep = std::clamp(ui.slideStep + slideDirection(), 0, countOf(kSlideOffsets) - 1);
    ui.slide = kSlideOffsets[ui.slideStep];
    xWorldMap.freeDrawReady = anyFreeDrawReady();
}

// With 20 fade ticks left this gives 0, with 10 left 127, and with none 255.
int hudAlpha() { return 255 * (kFadeTicks - xWorldMapUi.fadeTicks) / kFadeTicks; }

void drawWorldMapUi() {
    XWORLDMAPUI& ui = xWorldMapUi;
    if (onScreen(Screen::Floor)) ui.idleSeconds = saturatedSum(ui.idleSeconds, xGame.seconds);
    // Runs before the screen test, so the fade goes on under screens that hide the HUD.
    ui.fadeTicks = std::max(ui.fadeTicks - xGame.ticks, 0);
    if (!onScreen(Screen::Floor) && !onScreen(Screen::UserEdit)) return;

    ScopedAlpha alpha(hudAlpha());
    // Must precede the sections, which fill in the areas of what they draw; a button left out this
    // frame then keeps no stale area.
    ui.buttons = {};
    if (xWorldMap.inParty) drawPartyHud();
    drawBottomRow();
    if (xWorldMap.restrictedVisit) return;
    if (!xWorldMap.inParty) drawClubSections();
    drawMusicButton();
    if (inOwnClub()) drawSwitchMenu(lcdW - 72, lcdH - 72 + ui.slide);
}
