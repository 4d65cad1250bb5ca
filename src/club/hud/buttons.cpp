// The HUD's single buttons: along the bottom, on the right edge, and the record player.

#include "club/hud/hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/music_player.h"
#include "manage/song_requests.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/tables/party.h"
#include "runtime/tables/songs.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/friends.h"
#include "social/party.h"

namespace {

constexpr int kAddFriendFrame = 0;
constexpr int kColonFrame = 46;
constexpr int kTurntableFrame = 4058;
constexpr int kDiscFrame = 4059;
constexpr int kSongPlateFrame = 4060;
constexpr int kPartyFrame = 4071;  // unlit and lit, side by side
constexpr int kPartyScoreFrame = 4072;
constexpr int kPartyClockFrame = 4073;
constexpr int kPartySucceededFrame = 4074;
constexpr int kPartyFailedFrame = 4075;
constexpr int kFriendsPartyFrame = 4076;
constexpr int kEnterPartyFrame = 4077;
constexpr int kFriendListFrame = 4097;

constexpr int kRightColumnX = lcdW - 74;
// A full turn takes 360 / 5 = 72 ticks.
constexpr int kDiscDegreesPerTick = 5;
// Equals 359999 seconds, which the clock shows as 99:59:59.
constexpr int kLongestClock = 100 * 3600 - 1;  // seconds

void drawFriendship(const XUSERDATA& owner) {
    if (!owner.isFriend) {
        drawButton(xWorldMapUi.buttons.addFriend, atlasFrame(kAddFriendFrame), 415, 64);
        return;
    }
    drawImg(imgLoginTime, 426, 58);
    gDrawString(426, 70, lastLoginText(owner.loginTime), Anchor::Center, 25, kTextTan);
}

void drawNeighbour(XTOUCH& touch, int row, int photoX, const XIMG& frame, int frameX) {
    // At either end of the list the neighbour's row is -1 or one past the last. Nothing is drawn
    // then, and the touch area stays empty.
    if (!inRange(row, xFriend.rows)) return;
    {
        // The scale ends with this block, so it shrinks the photo but not the frame around it.
        ScopedScale scale(70);
        drawProfilePhoto(photoX, lcdH - 69, xFriend.rows[row].userKey);
    }
    drawButton(touch, frame, frameX, lcdH - 66);
}

void drawPartyLight(int x, int y) {
    // The phase runs from 0 to 60 and the percentage rises and falls with it: 0 at phase 0, 151 /
    // 3 = 50 at phase 15, 301 / 3 = 100 at phase 30, and back to 0 at phase 60.
    const int phase = prcCnt % 61;
    const int percent = (std::min(phase, 60 - phase) * 10 + 1) / 3;
    // While the HUD is fading in, the light follows the HUD's alpha; the pulse takes over once the
    // fade has ended.
    ScopedAlpha alpha(xWorldMapUi.fadeTicks > 0 ? hudAlpha() : 255 * percent / 100);
    drawImg(atlasFrame(kPartyFrame).column(1, 2), x, y);
}

void drawPartyClock(int x, int y, int seconds) {
    // Pairs of hours, minutes and seconds, 12 apart within a pair and 18 between pairs; the colons
    // at -16 and 16 sit in the wider gaps.
    constexpr std::array kDigitX{-36, -24, -6, 6, 24, 36};
    const std::array digits = partyClockDigits(seconds);
    drawPacker(kPartyClockFrame, x, y);
    for (int i = 0; i < countOf(digits); ++i)
        drawNumPacker(kSmallDigits, x + kDigitX[i], y, digits[i], 0, Anchor::Center);
    drawPacker(kColonFrame, x - 16, y);
    drawPacker(kColonFrame, x + 16, y);
}

void drawOwnPartyState(int x, int y) {
    // Once the party is not running, any phase but Succeeded shows the failed picture, so a new
    // phase would need its own case here.
    if (xPartyTime.phase != PartyPhase::Running) {
        drawPacker(xPartyTime.phase == PartyPhase::Succeeded ? kPartySucceededFrame : kPartyFailedFrame, x, y + 15);
        return;
    }
    drawPartyLight(x, y);
    drawPartyClock(x, y - 20, xPartyTime.room.secondsLeft);

    const Cutout bar = atlasFrame(kPartyScoreFrame);
    const int target = partyData(xPartyTime.partyConcept, xPartyTime.level).targetScore;
    // The upper half of the picture is the empty bar and the lower half its filling, cut to the
    // share of the target reached. Both start at the same left edge so that they line up.
    drawImg(bar.upper(), x - bar.w / 2, y + 60, Anchor::Left);
    drawImg(bar.lower().filled(xPartyTime.score, target), x - bar.w / 2, y + 60, Anchor::Left);
}

void drawOwnPartyButton(Point at) {
    drawMenuLock(at.x, at.y, MenuLock::Party);
    addTutoKeyAt({32001, 33001}, at, "파티아이콘을 선택하시면 파티를\n참가하거나 개설하실 수 있습니다.",
                 HintSide::UpperLeft);
    addTutoKeyAt({34001, 35001}, at, kNoHint, HintSide::UpperLeft);
    // Without a party of the player's own there is no state to show, and the button stays unlit.
    if (xPartyTime.partyKey != kNone) drawOwnPartyState(at.x, at.y);
}

void drawFriendsParty(int x, int y) {
    drawPartyLight(x, y);
    drawPacker(kEnterPartyFrame, x, y + 12);
    drawPacker(kFriendsPartyFrame, x, y - 22);
    drawMenuLock(x, y, MenuLock::Party);
}

void drawSongRequestBadge(int x, int y) {
    // A request that has played out takes precedence: its badge hides the count of open ones. With
    // neither, no badge appears.
    if (std::ranges::any_of(xSoundData, isRequestPlayedOut)) {
        drawNoticeBadge(x + 20, y - 30, Notice::New);
    } else if (const int open = openRequestCount(); open > 0) {
        drawCountBadge(x + 20, y - 15, open);
    }
}

}  // namespace

// Gives tens and units of hours, minutes and seconds. For example, 3725 seconds are 1 hour, 2
// minutes and 5 seconds, so the digits are 0, 1, 0, 2, 0, 5.
std::array<int, 6> partyClockDigits(int seconds) {
    // Past its end, and beyond two digits of hours, a clock would show signs or a seventh digit.
    seconds = std::clamp(seconds, 0, kLongestClock);
    const int hours = seconds / 3600;
    // The remainder drops the full hours: 3725 / 60 is 62, which leaves 2 minutes.
    const int minutes = seconds / 60 % 60;
    return {hours / 10, hours % 10, minutes / 10, minutes % 10, seconds % 60 / 10, seconds % 10};
}

// Takes the spot that the switch menu has in the player's own club; the two are never drawn
// together. It does not move with the slide.
void drawHomeButton() {
    constexpr Point kAt{lcdW - 72, lcdH - 72};
    drawButton(xWorldMapUi.buttons.corner, imgHomeIcon, kAt.x, kAt.y);
    addTutoKeyAt({7}, kAt, "홈메뉴를 선택하시면\n자신의 클럽으로 돌아갈 수 있습니다.", HintSide::UpperLeft);
}

void drawVisitButtons() {
    // The PM's club shows neither the button for adding a friend nor a last login.
    if (!isPm(xWorldMap.ownerKey)) drawFriendship(userOf(xWorldMap.ownerKey));
    HudButtons& buttons = xWorldMapUi.buttons;
    drawNeighbour(buttons.previousFriend, xFriend.selected - 1, lcdW - 359, imgNextFriend[0], lcdW - 382);
    drawNeighbour(buttons.nextFriend, xFriend.selected + 1, lcdW - 243, imgNextFriend[1], lcdW - 216);
}

void drawFriendListButton() {
    const Point at{75, lcdH - 66 + xWorldMapUi.slide};
    drawButton(xWorldMapUi.buttons.friends, atlasFrame(kFriendListFrame), at.x, at.y);
    addTutoKeyAt({1}, at, "친구들과 다양한 교류활동을 할 수 있는\n 소셜메뉴입니다.", HintSide::UpperRight);
    addTutoKeyAt({23000, 24000, 25000}, at, kNoHint, HintSide::UpperRight);
    // This step's hint is for the player's own club, so it is held back during a visit.
    if (!xWorldMap.visiting) addTutoKeyAt({kSongRequestLesson}, at, kNoHint, HintSide::UpperRight);
}

void drawPhotoSwitch() {
    const int x = xWorldMap.inParty ? 45 : 176;
    const int y = lcdH - (xWorldMap.inParty ? 42 : 38) + xWorldMapUi.slide;
    drawImg(whole(imgPhotoOnOff).column(xSaveGame.showPhotos ? 1 : 0, 2), x, y);
    // drawImg records no touch area, so it is set by hand from the same position; the two must
    // move together.
    xWorldMapUi.buttons.photoSwitch = touchArea(imgPhotoOnOff, x, y);
}

void drawShopRefresh() {
    const auto& [button, shade, digits] = imgMyShopRefresh;
    drawRefreshButton(xWorldMapUi.buttons.refresh, xWorldMap.refreshCooldown, {button, shade, digits}, 250,
                      lcdH - 44 + xWorldMapUi.slide);
}

void drawInfiniteButton() {
    const int y = lcdH - 320 + xWorldMapUi.slide;
    drawButton(xWorldMapUi.buttons.infinite, imgInfiniteIcon, kRightColumnX, y);
    drawMenuLock(kRightColumnX, y, MenuLock::Infinite);
}

void drawPartyButton() {
    const Point at{kRightColumnX, xWorldMap.visiting ? lcdH - 210 : lcdH - 205 + xWorldMapUi.slide};
    // The left column is the unlit picture. drawPartyLight lays the lit right column over it at
    // the same place, so the button seems to glow.
    drawButton(xWorldMapUi.buttons.party, atlasFrame(kPartyFrame).column(0, 2), at.x, at.y);
    if (!xWorldMap.visiting) {
        drawOwnPartyButton(at);
    } else if (xWorldMap.ownerPartyKey != kNone) {
        drawFriendsParty(at.x, at.y);
    }
}

void drawMusicButton() {
    constexpr int x = 50;
    // At the top of the screen the slide is subtracted, so the player leaves upwards while the
    // bottom row leaves downwards.
    const int y = (xWorldMap.inParty ? 133 : 181) - xWorldMapUi.slide;
    addTutoKeyAt({kPlaylistLesson}, {x, y},
                 "재생목록을 선택하시면 음악구매 및\n클럽음악의 재생순서를 정하실 수 있습니다.", HintSide::LowerRight);

    const Cutout plate = atlasFrame(kSongPlateFrame);
    xWorldMapUi.buttons.music = {x, y, plate.w, plate.h};  // from the disc's centre down and rightwards

    // Null when the preview is no valid index; then a fixed text replaces the name and the disc
    // stands still.
    const XSOUNDDATA* song = elementAt(xSoundData, xMusicPlayer.preview);
    drawImg(plate, x + 15, y - 10, Anchor::Left);
    gDrawString(x + 46, y - 9, song ? song->name.view() : "재생중인 곡이 없습니다.", Anchor::Left, 20, kWhite);
    drawPacker(kTurntableFrame, x, y);
    // Scaling by the elapsed ticks keeps the speed steady when frames are late. The remainder
    // keeps the angle below 360: 358 + 5 becomes 3.
    if (song) xWorldMap.discAngle = (xWorldMap.discAngle + kDiscDegreesPerTick * xGame.ticks) % 360;
    {
        // The rotation is confined to this block, so the badge drawn afterwards stays upright.
        ScopedRotation turn(xWorldMap.discAngle);
        drawPacker(kDiscFrame, x, y);
    }
    if (inOwnClub()) drawSongRequestBadge(x, y);
}
