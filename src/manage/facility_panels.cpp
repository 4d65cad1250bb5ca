/*
 * Supplies the building blocks for the facilities' screens: side-by-side columns of cards, the
 * banner for picking on the club's map, and the info panel with its gauge and buttons. The drawing
 * functions that take an XTOUCH or InfoButtons also fill in the touch areas, which the callers
 * keep and test later. For an info panel, drawInfoPanel has to come first, because it paints the
 * window that the staff, value, gauge and buttons are drawn onto. Positions come from the
 * InfoLayout that is passed along, or from constants relative to the screen's centre.
 */
#include "manage/facility_panels.h"

#include "club/counters.h"
#include "club/facilities/income.h"
#include "club/floor/map.h"
#include "club/world_map.h"
#include "manage/price_button.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"

namespace {

// By job.
constexpr std::array<Motion, kJobCount> kWorkMotions{Motion::SpinRecords, Motion::MixDrink, Motion::Groove,
                                                     Motion::SellTicket};

constexpr Color kAmberOutline{140, 78, 8};
constexpr Color kNightOutline{38, 17, 63};

constexpr int kColumnButtonDrop = 163;
constexpr int kColumnButtonTextSize = 25;

constexpr int kBannerY = 100;

constexpr int kInfoButtonHeight = 80;
constexpr int kInfoCaptionSize = 22;
constexpr int kMainButtonX = cx + 170;

// The middles of the panel's areas.
constexpr Point kStaffPlace{cx - 170, cy - 40};
constexpr Point kMessageBesideStaff{cx + 90, cy - 40};
constexpr Point kMessageAlone{cx, cy - 40};
constexpr Point kValuePlace{cx - 168, cy + 151};
// Moves the gauge 28 to the right of the centre, to make room for the discard button before it.
constexpr int kGaugeAfterDiscardX = cx + 28;

base::Loaded<XIMG> imgGarbage{"product_icongarbage.png"};
base::Loaded<XIMG> imgJewel{"interiorshop_iconjewel.png"};
base::Loaded<XIMG> imgGauge{"facilitygauge.png"};  // the track above, its filling below
base::Loaded<XIMG> imgSideButton{"facilitybutton0.png"};
base::Loaded<XIMG> imgMainButton{"facilitybutton1.png"};

// The touch area is as wide as the picture but has a fixed height, whatever the height of the
// picture.
void drawInfoButton(XTOUCH& touch, const XIMG& face, int x, int y) {
    drawImg(face, x, y);
    touch = XTOUCH::centered(x, y, face.width, kInfoButtonHeight);
}

}  // namespace

void drawAtWork(int character, int x, int y, int percent) {
    const Motion motion = rowAt(kWorkMotions, toInt(characterData(character).job));
    // The frame follows the running counter: with 8 frames, a count of 19 shows frame 3. The max
    // keeps the remainder from dividing by zero for a sprite without frames.
    drawCharacter(character, motion, prcCnt % std::max(countOf(spriteOf(motion).frames), 1), x, y, percent);
}

void drawCloseArea(XTOUCH& touch, const XTOUCH& area) {
    drawImg(imgClr, area.center().x, area.center().y);
    setCloseArea(touch, area);
}

void drawLink(XTOUCH& touch, const XTOUCH& area, std::string_view caption) {
    // Only the caption is drawn, centred in the area.
    touch = area;
    gDrawStringBold(area.center().x, area.center().y, caption, Anchor::Center, 23, kWhite, kAmberOutline);
}

int tappedColumn(Columns& columns, const ColumnLayout& layout) {
    const Rect& clip = layout.clip;
    // The list is fed first, so that it gets the touch even when the finger is outside the clip. A
    // tap counts only inside the clip, where the cards can be seen.
    if (!feedListTapped(columns.scroll) || !touchCheck({clip.x, clip.y, clip.w, clip.h})) return kNone;
    // Buttons are tried before bodies, so a button wins where the two overlap.
    const int item = dragScrollPrcTouch(columns.scroll, columns.buttons);
    return item != kNone ? item : dragScrollPrcTouch(columns.scroll, columns.bodies);
}

void drawColumnButton(XTOUCH& touch, const ListRow& column, std::string_view caption, bool enabled) {
    // The picture holds two faces, the lower for enabled and the upper for disabled. The flag
    // picks the face and nothing else; the touch area is handed on either way, so the caller has
    // to check whether the action is allowed.
    const Cutout states = atlasFrame(kPriceButtonFrame);
    drawButton(touch, enabled ? states.lower() : states.upper(), column.x, column.y + kColumnButtonDrop, caption,
               kColumnButtonTextSize, kNightOutline);
}

void drawNotesButton(XTOUCH& touch, const ListRow& column, int price) {
    // Draws the button without a caption, so that the icon and the price can go on top of it.
    drawColumnButton(touch, column, "");
    drawIconStringBold(Icon::Beat, IconSize::Medium, format("-%s", setCommaNum(price).c_str()), column.x,
                       column.y + kColumnButtonDrop, Anchor::Center, kColumnButtonTextSize, kWhite, kNightOutline);
}

void drawLevelLock(const ListRow& column, int level) {
    gDrawStringBold(column.x, column.y + 16, format("Lv.%d", level), Anchor::Center, 34, kWhite, kNightOutline);
}

void drawPickBanner(XTOUCH& close, std::string_view text) {
    gDrawString(cx, kBannerY, text, Anchor::Center, 25, kWhite);
    drawCloseButton(close, lcdW - 60, 40);
}

bool tappedClub(const XTOUCH& close, const ScreenTouch& touch) {
    // Tested before the map gets the touch, so that pressing the close button does not also pan
    // the club.
    if (pressed(close)) {
        setWorldMapState(Screen::Floor);
        return false;
    }
    setMapPosScale(touch);
    return isRelease() && xWorldMap.tapValid;
}

void infoPanelPictures(bool load) {
    loadOrFreePictures(load, {imgGarbage, imgJewel, imgGauge, imgSideButton, imgMainButton});
}

void drawInfoPanel(const InfoLayout& layout, InfoButtons& buttons, std::string_view message, std::string_view side) {
    const Point text = layout.staffed ? kMessageBesideStaff : kMessageAlone;
    drawPopupBg();
    drawImg(layout.background, cx, cy);
    // The area is given by its top left corner, so the close picture lands 50 further in: with the
    // default closeTop of cy - 210 its middle is at cx + 245, cy - 160.
    drawCloseArea(buttons.close, {cx + 195, layout.closeTop, 100, 100});
    gDrawString(text.x, text.y, message, Anchor::Center, 27, kTextBrown);
    drawInfoButton(buttons.side, imgSideButton, cx, layout.buttonsY);
    gDrawStringBold(cx, layout.buttonsY, side, Anchor::Center, kInfoCaptionSize, kWhite, kAmberOutline);
}

void drawInfoStaff(int character) { drawAtWork(character, kStaffPlace.x, kStaffPlace.y + 46, 82); }

void drawInfoValue(std::string_view text) {
    gDrawString(kValuePlace.x, kValuePlace.y, text, Anchor::Center, 24, kWhite);
}

void drawInfoValue(Icon icon, std::string_view text) {
    gSetColor(kWhite);
    drawIconString(icon, IconSize::Medium, text, kValuePlace.x, kValuePlace.y, Anchor::Center, 24);
}

void drawInfoGauge(const InfoLayout& layout, int value, int full, std::string_view text) {
    const Cutout gauge = imgGauge;
    const int x = layout.discards ? kGaugeAfterDiscardX : cx;
    drawImg(gauge.upper(), x, layout.gaugeY);
    // Anchored at the left edge of the track, so that the filling grows to the right. A gauge 300
    // wide at cx starts at cx - 150.
    drawImg(gauge.lower().filled(value, full), x - gauge.w / 2, layout.gaugeY, Anchor::Left);
    if (!text.empty()) gDrawStringBold(x, layout.gaugeY, text, Anchor::Center, 23, kWhite, kNightOutline);
}

void drawDiscardButton(const InfoLayout& layout, InfoButtons& buttons, int x, int margin) {
    drawImg(imgGarbage, x, layout.gaugeY);
    // The margin enlarges the touch area and not the picture: a picture 40 wide with a margin of
    // 20 can be touched over 60.
    buttons.discard = XTOUCH::centered(x, layout.gaugeY, imgGarbage.width + margin, imgGarbage.height + margin);
}

void drawCollectButton(const InfoLayout& layout, InfoButtons& buttons, std::string_view caption) {
    drawInfoButton(buttons.main, imgMainButton, kMainButtonX, layout.buttonsY);
    gDrawStringBold(kMainButtonX, layout.buttonsY, caption, Anchor::Center, kInfoCaptionSize, kWhite, kConfirmOutline);
}

void drawFinishButton(const InfoLayout& layout, InfoButtons& buttons, int secondsLeft) {
    // Zero and below both count as finished, which matches the test in keyDjBoothInfo.
    if (secondsLeft <= 0) return drawCollectButton(layout, buttons, "회수하기");
    drawInfoButton(buttons.main, imgMainButton, kMainButtonX, layout.buttonsY);
    drawImg(imgJewel, kMainButtonX - 56, layout.buttonsY);
    gDrawStringBold(kMainButtonX + 15, layout.buttonsY, format("%d즉시완료", getFastTimePop(secondsLeft)),
                    Anchor::Center, kInfoCaptionSize, kWhite, kConfirmOutline);
}

void offerToFinish(int secondsLeft, Popup question) {
    // Nothing is paid here; the question is only opened, and the price is worked out again when it
    // is needed.
    if (canPay(Currency::Pop, getFastTimePop(secondsLeft))) openPopup(question);
}
