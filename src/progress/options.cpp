/*
 * Draws the options screen and carries out its settings. keyOption looks a press up in kControls
 * and runs the action beside it; with no control pressed, the touch goes to the two sliders.
 * Volumes change in xSound while the finger drags and are copied to the save only in closeOptions,
 * whereas the full-screen switch saves at once.
 */
#include "progress/options.h"

#include "club/hud/notices.h"
#include "runtime/button.h"
#include "runtime/game_sharing.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/push.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/web_page.h"
#include "server/messages/deals.h"
#include "server/platform.h"

namespace {

// Braces give the top left corner and the size, while centered takes the middle.
constexpr XTOUCH kClose{cx + 340, cy - 260, 80, 80};
constexpr XTOUCH kPush = XTOUCH::centered(cx - 234, cy + 60, 80, 80);
constexpr XTOUCH kNightPush = XTOUCH::centered(cx - 52, cy + 60, 80, 80);
constexpr XTOUCH kFullScreen = XTOUCH::centered(cx + 338, cy + 60, 130, 80);
constexpr XTOUCH kGamesService = XTOUCH::centered(cx - 260, cy + 158, 200, 70);
constexpr XTOUCH kLogOut{cx - 130, cy + 105, 300, 70};
constexpr XTOUCH kWithdraw{cx + 215, cy + 115, 150, 70};
constexpr XTOUCH kInquiry = XTOUCH::centered(cx + 315, cy + 240, 160, 60);

// The left ends of the two bars.
constexpr Point kMusicSlider{cx - 262, cy - 61};
constexpr Point kEffectSlider{cx + 110, cy - 61};
constexpr int kSliderReach = 30;  // around a bar, so that a drag can pass its ends
constexpr int kFullVolume = 100;

base::Loaded<std::array<XIMG, 5>> imgOption = pictureSet<5>("option%d.png");
// These references must stay below imgOption, as objects at namespace scope are initialised in the
// order of their definitions.
const XIMG& imgWindow = imgOption[0];
const XIMG& imgBar = imgOption[1];
const XIMG& imgKnob = imgOption[2];
const XIMG& imgGamesService = imgOption[3];  // signed out above, signed in below
const XIMG& imgInquiry = imgOption[4];

void drawSlider(Point left, int volume) {
    const Cutout fill = whole(imgBar).filled(volume, kFullVolume);
    if (fill.w > 0) drawImg(fill, left.x, left.y, Anchor::Left);
    // The knob sits at the end of the fill. At volume 0 there is no fill to draw, but the knob
    // still appears at the left end.
    drawImg(imgKnob, left.x + fill.w, left.y);
}

void drawCheck(const XTOUCH& toggle, bool on) {
    if (on) drawImg(imgPartyOpen_select, toggle.center().x, toggle.center().y);
}

// The volume under the finger when it is on that slider, else `volume`.
int slid(Point left, int volume) {
    const int width = imgBar.width;
    const XTOUCH area{left.x - kSliderReach, left.y - kSliderReach, width + 2 * kSliderReach, 2 * kSliderReach};
    // A release changes nothing, so the volume stays where the last drag put it. The width test
    // also keeps the division below from dividing by zero.
    if (width <= 0 || isRelease() || !touchCheck(area)) return volume;
    // Multiplying before dividing keeps the whole-number result from collapsing to 0. On a bar 200
    // wide, a finger 50 right of its start gives 50 * 100 / 200 = 25, and one 20 left of it is
    // held at 0.
    return std::clamp(xTouch.x - left.x, 0, width) * kFullVolume / width;
}

void closeOptions() {
    closeScreen(Screen::Option);
    // The live volumes have to be in xSaveGame before gameSave is called.
    xSaveGame.musicVolume = xSound.musicVolume;
    xSaveGame.effectVolume = xSound.effectVolume;
    gameSave(SaveSlot::Game);
}

// The texts for a consent given and for one withdrawn, each with today's year, month and day.
struct ConsentTexts {
    const char* given;
    const char* withdrawn;
};

constexpr ConsentTexts kPushTexts{"하르벨 %d년%d월%d일 푸시 알림 수신 동의가 처리되었습니다.",
                                  "하르벨 %d년%d월%d일 푸시 알림 수신 비동의가 처리되었습니다."};
constexpr ConsentTexts kNightPushTexts{"하르벨 %d년%d월%d일 야간 푸시 알림 수신 동의가 처리되었습니다.",
                                       "하르벨 %d년%d월%d일 야간 푸시 알림 수신 비동의가 처리되었습니다."};

// Both texts need exactly three numbers, in the order year, month, day.
void confirmConsent(const ConsentTexts& texts, bool given) {
    addWorldMapInfoBar(given ? InfoBar::Green : InfoBar::Red,
                       format(given ? texts.given : texts.withdrawn, xCalendar.year, xCalendar.month, xCalendar.day));
}

void togglePush() {
    // Flipped first, so that everything below works with the new choice. Switching off also
    // cancels the pushes.
    xOption.push = !xOption.push;
    vantoSend(VantoCommand::SetPush, xOption.push);
    gameSave(SaveSlot::Game);
    if (!xOption.push) cancelAllPushes();
    confirmConsent(kPushTexts, xOption.push);
}

void toggleNightPush() {
    xOption.nightPush = !xOption.nightPush;
    requestLightPush(xOption.nightPush);
    confirmConsent(kNightPushTexts, xOption.nightPush);
}

void toggleFullScreen() {
    xSaveGame.fullScreen = !xSaveGame.fullScreen;
    gameSave(SaveSlot::Game);
    setFullLcd(xSaveGame.fullScreen);
}

void toggleGamesService() {
    GameSharing::IsGPGAvailable() ? GameSharing::googlePlayLogout() : GameSharing::googlePlayLogin();
}

// act is a plain function pointer, so named functions and lambdas without captures both fit and
// the table can be constexpr.
struct Control {
    XTOUCH area;
    void (*act)();
};

constexpr Control kControls[] = {
    {kClose, closeOptions},
    {kGamesService, toggleGamesService},
    {kNightPush, toggleNightPush},
    {kPush, togglePush},
    {kLogOut, [] { openPopup(Popup::Logout); }},
    {kWithdraw, [] { openPopup(Popup::Unregister); }},
    {kInquiry, [] { openWebView(WebPage::Inquiry); }},
    {kFullScreen, toggleFullScreen},
};

}  // namespace

void drawOption() {
    drawImg(imgWindow, cx, cy);
    setBackTarget(kClose);
    drawSlider(kMusicSlider, xSound.musicVolume);
    drawSlider(kEffectSlider, xSound.effectVolume);
    drawCheck(kPush, xOption.push);
    drawCheck(kNightPush, xOption.nightPush);
    drawCheck(kFullScreen, xSaveGame.fullScreen);
    drawImg(whole(imgGamesService).row(GameSharing::IsGPGAvailable(), 2), kGamesService.center().x,
            kGamesService.center().y);
    drawImg(imgInquiry, kInquiry.center().x, kInquiry.center().y);
    drawButtonCaption(kInquiry, "게임문의", 25, kActionOutline);

    const std::string version = format("%s,nVer:%d,dVer:%d", kVersionName, kVersionNumber, tuning(Tuning::DataVersion));
    gDrawString(cx - 280, cy + 235, version, Anchor::Left, 25, kTextBrown);
    gDrawString(cx - 280, cy + 264, xSaveGame.accountId, Anchor::Left, 25, kTextBrown);
}

void keyOption(const ScreenTouch&) {
    for (const auto& [area, act] : kControls) {
        if (pressed(area)) return act();
    }
    // slid hands back the current volume for a slider the finger is not on, so both can be set
    // each time.
    setSndVolumes(slid(kMusicSlider, xSound.musicVolume), slid(kEffectSlider, xSound.effectVolume));
}

void optionPictures(bool load) { loadOrFreePictures(load, {imgOption}); }
