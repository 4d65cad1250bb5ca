/*
 * Draws what lies over the floor at a party and, in the same pass, sets the touch areas of the
 * party's buttons. drawPartyHud clears xPartyButtons first, so a button that is not drawn in this
 * frame cannot be pressed. Whether the party is running, whether it has time left, and whether the
 * player is inside or still waiting at the door decide which buttons and texts appear. Later
 * drawing lies over earlier, so the order of the calls is also that of the layers.
 */
#include "club/hud/party_hud.h"

#include "club/floor/lesson_marks.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/player.h"
#include "social/chat.h"
#include "social/party.h"

namespace {

constexpr int kJoinFrame = 15;
constexpr int kGiftFrame = 31;
constexpr int kLevelWordFrame = 44;
constexpr int kUnreadFrame = 11002;
constexpr int kFriendsPangFrame = 11003;
constexpr int kEndedStatusFrame = 11004;
constexpr int kRunningStatusFrame = 11005;
constexpr int kBoxFrame = 11009;
constexpr int kScoreBarFrame = 11010;
constexpr int kLevelPlateFrame = 11011;
constexpr int kChatFrame = 11012;
constexpr int kRefreshFrame = 11014;  // then its shade and its digits
constexpr int kVoteFrame = 11017;

constexpr int kColumnX = lcdW - 80;
constexpr int kColumnTop = 100;
constexpr int kColumnStep = 80;
constexpr int kBottomY = lcdH - 60;
constexpr Point kOwnScore{lcdW - 540, 35};

constexpr int kBurstStart = 10;  // ticks
// Read with the same index as kBurstPercents, so both need the same length, now 28; drawBurst
// checks only against the other one.
constexpr std::array kBurstDegrees{-16, -15, -14, -12, -8, -1, 9,  22, 31, 39, 45, 50, 54, 57,
                                   60,  62,  64,  66,  68, 69, 70, 71, 72, 73, 73, 74, 74, 74};
// Grows to 184 percent at index 10 and then shrinks away.
constexpr std::array kBurstPercents{0,   22, 46, 71, 94, 117, 137, 155, 169, 180, 184, 178, 158, 131,
                                    106, 86, 69, 56, 45, 36,  28,  21,  16,  12,  8,   5,   3,   1};

void drawColumn() {
    PartyButtons& buttons = xPartyButtons;
    chattingBar(kColumnX, kColumnTop);
    drawButton(xPartyTime.chatButton, atlasFrame(kChatFrame), kColumnX, kColumnTop);
    if (xChatting.unread) drawPacker(kUnreadFrame, kColumnX + 30, kColumnTop - 20);

    int y = kColumnTop + kColumnStep;
    drawRefreshButton(buttons.refresh, xPartyTime.refreshCooldown,
                      {atlasFrame(kRefreshFrame), atlasFrame(kRefreshFrame + 1), atlasFrame(kRefreshFrame + 2)},
                      kColumnX, y);
    const auto stack = [&](XTOUCH& button, const Cutout& face) {
        // Steps down before it draws, so y is the place of the last button. The gift button lands
        // at 260; the invitation follows at 340 while the party runs, and at 420 once the vote has
        // taken 340.
        drawButton(button, face, kColumnX, y += kColumnStep);
    };
    stack(buttons.gift, atlasFrame(kGiftFrame));
    // A player who is not inside gets no more than the chat, refresh and gift buttons.
    if (!insideParty()) return;
    if (!partyRunning()) stack(buttons.vote, atlasFrame(kVoteFrame));
    stack(buttons.invite, imgPartyInviteIcon);
    stack(buttons.word, imgPartyTodayIcon);
}

void drawPartyBox() {
    const int target = partyRules().targetScore;
    drawPacker(kBoxFrame, 220, 50);
    gDrawString(220, 31, xPartyTime.name, Anchor::Center, 25, kTextBrown);
    drawImg(atlasFrame(kScoreBarFrame).filled(xPartyTime.score, target), 46, 59, Anchor::Left);
    drawFraction(kSmallDigits, 220, 58, xPartyTime.score, target, 8);
    drawPacker(kLevelPlateFrame, 48, 54);
    drawPacker(kLevelWordFrame, 70, 60, Anchor::Right);
    // Levels are stored from 0 and shown from 1.
    drawNumPacker(kSmallDigits, 70, 58, xPartyTime.level + 1, 0, Anchor::Left);
}

void drawBurst() {
    // The counter runs on after the burst and stops at its limit instead of overflowing to a value
    // that would play it again.
    xPartyTime.burstTicks = saturatedSum(xPartyTime.burstTicks, xGame.ticks);
    const int step = xPartyTime.burstTicks - kBurstStart;
    // Index 0 has a size of 0 percent and is skipped, so the burst is seen from tick 11 to tick
    // 37.
    if (step <= 0 || step >= countOf(kBurstPercents)) return;
    ScopedBlend blend;
    ScopedRotation rotation(kBurstDegrees[step]);
    drawScaled(imgNewDancerEff[2], kOwnScore.x, kOwnScore.y, kBurstPercents[step]);
}

void drawScoreAndTime() {
    // Without a slot among the members there is no entry, and the score is shown as 0.
    const PartyMember* me = elementAt(xPartyTime.members, getPartyTimeGuestSlot(xPartyTime.participantsKey));
    gSetColor(255, 241, 210);
    gDrawString(kOwnScore.x, kOwnScore.y, format("내점수:%s", setCommaNum(me ? me->score : 0).c_str()), Anchor::Left,
                30);
    gDrawString(lcdW - 270, kOwnScore.y, format("남은시간:%s", setTimeNum(xPartyTime.secondsLeft).c_str()),
                Anchor::Left, 30);
}

void drawPangButtons() {
    constexpr Point kFriends{lcdW - 301, kBottomY};
    constexpr Point kCouple{lcdW - 413, kBottomY};
    drawButton(xPartyButtons.friendsPang, atlasFrame(kFriendsPangFrame), kFriends.x, kFriends.y);
    addTutoKeyAt({kChooseFriendStep}, kFriends, "파티점수를 획득할 수 있는\n퍼즐게임을 할 수 있는 곳입니다.",
                 HintSide::UpperLeft);

    // The partner decides only about the button; the hint below is tied to the tutorial's steps
    // and to the screen.
    if (hasPangPartner()) drawButton(xPartyButtons.couplePang, imgCouplePangIcon, kCouple.x, kCouple.y);
    if (onScreen(Screen::UserEdit)) return;
    addTutoKeyAt({38000, 38001, 38002}, kCouple, "다른 유저와 1:1로 커플팡을\n할 수 있는 메뉴 입니다.",
                 HintSide::UpperLeft);
}

// Call it after the button's area has been set, as the hint points at the centre of that area. The
// join and the status button share these steps, so both are pointed out at once.
void hintAtDoor(const XTOUCH& button, std::string_view text) {
    if (!waitingAtPartyDoor() || !onScreen(Screen::Floor)) return;
    addTutoKeyAt({kChooseFriendStep, kAvatarLesson}, button.center(), text, HintSide::UpperLeft);
}

void drawJoinButton() {
    drawButton(xPartyButtons.join, atlasFrame(kJoinFrame), cx, kBottomY);
    gDrawStringBold(cx - 30, kBottomY, "파티참가", Anchor::Center, 30, kWhite, {42, 91, 26});
    drawIconStringBold(Icon::Heart, IconSize::Small, format("-%d", partyJoinCost()), cx + 20, kBottomY, Anchor::Left,
                       30, kWhite, kActionOutline);
    hintAtDoor(xPartyButtons.join, "파티참가 버튼을 눌러\n파티참가를 하셔야 합니다.");
}

void drawEndNotice() {
    drawPacker(kBannerFrame, cx, 150);
    gDrawString(cx, 150, "파티가 종료되었습니다. 다른 파티에 입장하시려면 파티탈퇴를 해주세요.", Anchor::Center, 25,
                kWhite);
}

}  // namespace

void drawPartyHud() {
    // Comes before all drawing; otherwise the join button, for example, would keep its area after
    // the time has run out.
    PartyButtons& buttons = xPartyButtons = {};
    drawColumn();
    if (insideParty() && hostingParty()) drawButton(buttons.name, imgPartyTitleIcon, 126, lcdH - 40);
    drawPartyBox();

    drawBurst();
    if (partyRunning()) drawScoreAndTime();
    // A member of any other state has no button here.
    if (partyRunning() && xPartyTime.secondsLeft > 0 && insideParty()) drawPangButtons();
    // With no seconds left the party may still count as running: the score stays, but joining and
    // the puzzle games are over.
    if (partyRunning() && xPartyTime.secondsLeft > 0 && waitingAtPartyDoor()) drawJoinButton();
    if (!partyRunning()) drawEndNotice();

    // The button changes its face when the party ends, but not its area.
    constexpr Point kStatusAt{lcdW - 190, kBottomY};
    drawImg(atlasFrame(partyRunning() ? kRunningStatusFrame : kEndedStatusFrame), kStatusAt.x, kStatusAt.y);
    // Measured from the same frame in both states, and set before the hint that needs its centre.
    buttons.status = touchArea(atlasFrame(kEndedStatusFrame), kStatusAt.x, kStatusAt.y);
    hintAtDoor(buttons.status, "파티참가가 불가능하실경우\n탈퇴하기로 나가시면 됩니다.");
}
