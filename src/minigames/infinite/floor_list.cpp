// The tower of floors with the chosen one's details, and the popup with the friends on a floor.

#include "minigames/infinite/deck.h"
#include "minigames/infinite/pages.h"
#include "minigames/infinite/score.h"
#include "minigames/infinite/team_buffs.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/friends.h"

namespace {

const auto& [imgPanel, imgListFrame, imgRivalMark, imgBossMark, imgLock, imgPhotoFrame, imgOpponentFrame, imgStart,
             imgCleared, imgPhotoStrip, imgFriendsPanel] = imgInfiniteMain;

constexpr XTOUCH kClose{cx + 510, cy - 290, 80, 80};
constexpr XTOUCH kFriendsClose{cx - 90, cy + 80, 180, 80};

// Its one slot holds the chosen floor; the rows around that are drawn too.
constexpr Rect kFloorWindow{0, cy - 216, 400, 540};
constexpr ListLayout kFloors{
    .x = cx - 404, .y = cy + 170, .itemSize = 86, .visible = 1, .mode = ScrollMode::Items, .window = kFloorWindow};
constexpr int kRowsAbove = 6;
constexpr int kRowsBelow = 3;
constexpr int kFloorsOfOneColor = 10;
constexpr Color kRowNameColor{255, 225, 163};

// State shared by drawing and input: the list's position, the animation of the first opponent, and
// the start button's area, which drawChosenFloor sets and keyInfinite reads.
struct FloorList {
    XDRAGSCROLL list;
    CardDancer opponent;
    XTOUCH start;
};

base::Record<FloorList> page;

// The highest floor is the list's first item, so this also gives a floor's item.
int floorOfItem(int item) { return xInfiniteData.size() - 1 - item; }

// Higher floors lie higher on the screen: the one above the chosen floor is 86 less in y. The
// result depends on xInfinite.floor, so that must be up to date before rows are placed or tested.
int rowY(int floor) { return kFloors.y + page.list.offset + kFloors.itemSize * (xInfinite.floor - floor); }

// At 80 high in rows of 86, the areas of neighbouring floors do not overlap.
XTOUCH photosArea(int floor) { return XTOUCH::centered(kFloors.x - 150, rowY(floor), 160, 80); }

void drawFriendsOnRow(const auto& friends, int y) {
    // Runs backwards so that the first friend ends up on top; the photos are 10 apart and overlap.
    for (int i = friends.size() - 1; i >= 0; --i) {
        const int x = kFloors.x - 180 + 10 * i;
        drawScaledPhoto(x, y, friends[i], 42);
        drawImg(imgPhotoFrame, x, y);
    }
}

void drawRow(int floor) {
    const XINFINITEDATA& data = infiniteData(floor);
    const int x = kFloors.x;
    const int y = rowY(floor);
    // A new picture for each ten floors: floor 9 uses the first, floor 10 the second. Floors
    // beyond the last picture's ten keep using the last one.
    drawImg(imgInfiniteMainSlot[std::min(floor / kFloorsOfOneColor, countOf(imgInfiniteMainSlot) - 1)], x, y);
    if (data.mark == FloorMark::Rival) drawImg(imgRivalMark, x - 20, y - 30);
    if (data.mark == FloorMark::Boss) drawImg(imgBossMark, x - 20, y - 30);
    gDrawString(x - 20, y, floorName(floor), Anchor::Center, 25, kRowNameColor);
    drawIconGiftType(x + 85, y, data.reward, IconSize::Medium);
    drawFriendsOnRow(xInfiniteSocialInfo.friends[floor], y);
    if (floor > xDanceBattleMission.reachedFloor) drawImg(imgLock, x, y);
}

void drawTower() {
    // Called for its effect on page.list. The list has one visible slot, so its rows are not used
    // and the neighbouring floors are drawn by the loop below.
    scrollList(page.list, kFloors, xInfiniteData.size());
    const int chosen = floorOfItem(page.list.first);
    // The exchange stores the new floor and compares it with the old one in a single step. When
    // the floor changes, the opponent's animation starts over, so it does not carry a position
    // over from another list of dances.
    if (std::exchange(xInfinite.floor, chosen) != chosen) page.opponent = {.danceSlot = kNone};
    {
        ScopedClip clip(kFloorWindow);
        // From the highest floor down, so a lower row is painted over the one above it. Near the
        // ends of the tower some of these numbers are no floors and are skipped.
        for (int floor = chosen + kRowsAbove; floor >= chosen - kRowsBelow; --floor) {
            if (inRange(floor, xInfiniteData)) drawRow(floor);
        }
    }
    drawImg(imgListFrame, kFloors.x, kFloors.y);
}

void drawOpponents() {
    const auto& opponents = chosenFloor().opponents;
    for (int x = cx - 184; const InfiniteOpponent& opponent : opponents) {
        drawImg(imgOpponentFrame, x, cy - 90);
        ScopedScale scale(80);
        drawCharacterIcon(x, cy - 90, opponent.character);
        x += 84;
    }
    // The first opponent is read below, so an empty list must stop here.
    if (opponents.empty()) return;

    const auto& [character, dances] = opponents[0];
    passHoldSeconds(page.opponent);
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        // The motion is worked out anew for each tick, since takeNextInTurn may have moved to
        // another dance in the tick before.
        if (prcCardDancer(page.opponent, motionInTurn(page.opponent, dances))) takeNextInTurn(page.opponent, dances);
    }
    drawCharacter(character, motionInTurn(page.opponent, dances), page.opponent.frame, cx + 380, cy + 165, 130);
}

void drawReward(Reward reward) {
    // Moves the start 4 to the left for each digit that getNumLen counts, so a longer amount stays
    // roughly centred. A reward that is not an amount is not shifted.
    const Point at{cx + 30 - 4 * (isAmount(reward) ? getNumLen(reward.value) : 0), cy + 284};
    drawIconGiftType(at.x - 26, at.y, reward, IconSize::Medium);
    if (isAmount(reward)) {
        gDrawString(at.x, at.y, format(" x%s", setCommaNum(reward.value).c_str()), Anchor::Left, 30, kWhite);
    }
}

void drawChosenFloor() {
    const XINFINITEDATA& floor = chosenFloor();
    const int reached = xDanceBattleMission.reachedFloor;
    gDrawString(cx + 144, cy - 195, floorName(xInfinite.floor), Anchor::Center, 30, kFloorNameColor);
    drawOpponents();
    for (int y = cy + 1; const TeamBuff& buff : floor.buffs) {
        drawInfiniteMissionIcon(cx - 203, y, buff, 70);
        gDrawString(cx - 183, y, getInfiniteInfo(buff), Anchor::Left, 20, kWhite);
        y += 30;
    }
    gDrawString(cx + 8, cy + 200, format("%d명", floor.deckSize), Anchor::Center, 30, kWhite);
    drawReward(floor.reward);
    // The reached floor is the one that can be challenged: floors below it count as cleared, those
    // above are locked. The comparison, 0 or 1, picks the row of the button's picture.
    drawButton(page.start, whole(imgStart).row(xInfinite.floor == reached, 2), cx + 370, cy + 284);
    if (xInfinite.floor < reached) drawImg(imgCleared, cx + 151, cy);
}

void showFriendsUnderFinger() {
    // Rows are clipped to this window, but photosArea yields areas for floors far outside it too,
    // so the touch itself must be inside.
    if (!touchCheck({kFloorWindow.x, kFloorWindow.y, kFloorWindow.w, kFloorWindow.h})) return;
    for (int floor = 0; floor < xInfiniteData.size(); ++floor) {
        // The popup opens from two friends up; a single photo can already be seen whole on the
        // row.
        if (xInfiniteSocialInfo.friends[floor].size() < 2 || !released(photosArea(floor))) continue;
        xInfiniteSocialInfo.floor = floor;
        xInfinite.state = InfiniteState::Friends;
        return;
    }
}

}  // namespace

void initInfinite() {
    xInfinite.state = InfiniteState::FloorList;
    page = {.opponent = {.danceSlot = kNone}};
    // When reachedFloor is one past the last floor, the item would be -1. The limit at 0 then
    // chooses the top floor.
    page.list.first = std::max(floorOfItem(xDanceBattleMission.reachedFloor), 0);
    // Set here already, so that chosenFloor is right before drawTower first runs.
    xInfinite.floor = floorOfItem(page.list.first);
    for (XINFINITEDATA& floor : xInfiniteData) floor.score = floorScore(floor);
}

void initInfiniteSocialInfo() {
    xInfiniteSocialInfo.friends = {};
    for (const FriendEntry& row : xFriend.rows) {
        const XUSERDATA* user = findUser(row.userKey);
        // The friend is left out when the user is not found or the stage is not an index of the
        // table; elementAt answers the latter with null.
        auto* friends = user ? elementAt(xInfiniteSocialInfo.friends, user->unLimitedStage) : nullptr;
        if (friends && !contains(*friends, row.userKey)) friends->add(row.userKey);
    }
}

void drawInfinite() {
    drawImg(imgPanel, cx, cy);
    setBackTarget(kClose);
    // Must come before the details, because drawTower updates xInfinite.floor from the list and
    // drawChosenFloor reads it.
    drawTower();
    drawChosenFloor();
}

void keyInfinite() {
    if (pressed(kClose)) {
        closeScreen(Screen::Infinite);
        stopSnd();
    } else if (pressed(page.start)) {
        // On any other floor the press is still used up here, so it neither starts anything nor
        // reaches the list.
        if (xInfinite.floor == xDanceBattleMission.reachedFloor) initInfiniteSetting();
    } else if (feedListTapped(page.list)) {
        showFriendsUnderFinger();
    }
}

void drawInfiniteSocialInfo() {
    drawPopupBg();
    drawImg(imgFriendsPanel, cx, cy + 7);
    for (int x = cx - 257; const int userKey : xInfiniteSocialInfo.friends[xInfiniteSocialInfo.floor]) {
        drawScaledPhoto(x, cy + 8, userKey, 44);
        x += 57;
    }
    // Drawn after the photos, so it lies over them.
    drawImg(imgPhotoStrip, cx, cy);
    setBackTarget(kFriendsClose);
}

void keyInfiniteSocialInfo() {
    if (pressed(kFriendsClose)) xInfinite.state = InfiniteState::FloorList;
}
