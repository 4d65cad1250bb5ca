/*
 * Works out the player's level from experience and runs the celebrations for levels and fame
 * grades. prcLvData refreshes the level, then opens at most one celebration per call, when the
 * celebrated count trails the level or grade reached. setLvUp and setFameUp raise that count by
 * one, report the step and open the screen, whose draw function advances the shared celebrate
 * animation. A tapped unlock leads from the level's celebration into the interior shop.
 */
#include "progress/levels.h"

#include "club/counters.h"
#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/floor/objects.h"
#include "club/world_map.h"
#include "manage/interior_shop.h"
#include "progress/achievements.h"
#include "progress/menu_locks.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/names.h"
#include "runtime/sound.h"
#include "runtime/tables/levels.h"
#include "runtime/tables/sales.h"
#include "runtime/text.h"
#include "server/messages/bonuses.h"

namespace {

constexpr int kFullBar = 10;  // the level bar's span at the highest level

// A celebration's emblem falls into place until tick 0.
constexpr int kFirstTick = -10;
// Each tick still to go adds 20 percent to the emblem's size: tick -10 stands for 300 percent,
// tick -5 for 200, and from tick 0 on it stays at 100.
constexpr int kEmblemPercentPerTick = 20;
constexpr int kShowerTicks = 90;
constexpr int kTicksBetweenFireworks = 15;
constexpr int kSparks = 30;

constexpr Color kTextColor{134, 86, 45};
constexpr int kLevelDigitsFrame = 8200;
constexpr Point kLevelEmblem{cx, cy - 232};
constexpr int kRewardPitch = 200;
constexpr int kCardWidth = 149;
// One rectangle serves as the clip, the list's frame and the area where a tap counts, so moving it
// moves all three. Its width of 596 holds exactly four cards of 149.
constexpr Rect kUnlockArea{cx - 298, cy + 48, 596, 176};
constexpr ListLayout kUnlockList{.axis = Axis::Horizontal,
                                 .x = kUnlockArea.x + kCardWidth / 2,
                                 .y = kUnlockArea.y + kUnlockArea.h / 2,
                                 .itemSize = kCardWidth,
                                 .visible = kUnlockArea.w / kCardWidth};

constexpr int kFameGradesFrame = 8201;
constexpr Point kFameEmblem{cx, cy - 30};

struct LimitedFacility {
    InteriorKind kind;
    int XLVDATA::*limit;
    const char* caption;
};

constexpr LimitedFacility kLimitedFacilities[] = {
    {InteriorKind::MusicBox, &XLVDATA::musicBoxLimit, "뮤직박스+1"},
    {InteriorKind::Bar, &XLVDATA::barLimit, "BAR+1"},
    {InteriorKind::Stage, &XLVDATA::stageLimit, "스테이지+1"},
};

base::Loaded<std::array<XIMG, 3>> imgLvUp = pictureSet<3>("lvup%d.chs");  // the panel, a card, the emblem
base::Loaded<XIMG> imgFameUp{"fameup0.png"};

// Row lv - 1 of the level table holds the experience at which level lv begins, and row lv the
// start of the next. If those were 100 and 250, 130 experience would show as 30 of 150. At the
// highest level no next row is read; span and progress are both 10, a full bar.
void updateLevel() {
    xPlayer.lv = getLv(xPlayer.exp);
    const int reachedAt = levelData(xPlayer.lv - 1).expThreshold;
    const bool highest = xPlayer.lv >= kMaxLevel;
    xPlayer.expSpan = highest ? kFullBar : levelData(xPlayer.lv).expThreshold - reachedAt;
    xPlayer.expInLevel = highest ? kFullBar : xPlayer.exp - reachedAt;
    ownUser().lv = xPlayer.lv;
}

// Expects a level of at least 1, since the facility limits are compared with the row of the level
// before. The list is rebuilt in the order it is shown: facilities, then the club's size, then
// items.
void listUnlocks(int level) {
    auto& unlocks = xLvUp.unlocks;
    unlocks.clear();
    for (const auto& [kind, limit, caption] : kLimitedFacilities) {
        if (levelData(level).*limit != levelData(level - 1).*limit) unlocks.add({UnlockKind::Facility, toInt(kind)});
    }

    const int extension = findIndex(xEnlargedData.rows, [&](const auto& row) { return row.requiredLevel == level; });
    if (extension != kNone) unlocks.add({UnlockKind::ClubSize, extensionData(extension).size});

    for (int kind = 0; kind < kInteriorKindCount; ++kind) {
        for (int index = 0; index < kItemsPerKind; ++index) {
            const int code = interiorCode(InteriorKind{kind}, index);
            if (interiorData(code).requiredLevel == level) unlocks.add({UnlockKind::Item, code});
        }
    }
}

// The backdrop, the confetti and the fireworks, and for a level the fanfare. Returns the emblem's size in percent.
int celebrate(int& ticks, Point emblem, bool fanfare) {
    // Ticks are walked one by one, so a frame that spans several still hits tick 0 and each
    // multiple of 15. Fireworks go off at 0, 15 and so on up to 90, seven times in all; after that
    // no more confetti is added either.
    for (int tick = 0; tick < xGame.ticks && ticks < kShowerTicks; ++tick) {
        if (++ticks < 0) continue;
        if (ticks == 0 && fanfare) playSnd(Sound::LevelUp);
        if (ticks % kTicksBetweenFireworks == 0) makeFire({emblem.x + ranDom(-300, 300), emblem.y}, kSparks);
        makeColorPaper(true);
    }
    drawPopupBg();
    drawRays(emblem);
    return 100 + kEmblemPercentPerTick * std::max(-ticks, 0);
}

void drawOkButton(XTOUCH& touch, int y) {
    drawConfirmButton(touch, cx, y);
    setBackTarget(touch);
}

std::string captionOf(Unlock unlock) {
    if (unlock.kind == UnlockKind::Item) return interiorData(unlock.value).name.str();
    if (unlock.kind == UnlockKind::ClubSize) return format("%dx%d", unlock.value, unlock.value);
    // Relies on listUnlocks taking its facility kinds from this same table, so that the search has
    // a match to read the caption from.
    return std::ranges::find(kLimitedFacilities, InteriorKind{unlock.value}, &LimitedFacility::kind)->caption;
}

void drawUnlocks() {
    ScopedClip clip(kUnlockArea);
    ScopedLabelWidth wrap(kCardWidth - 16);
    for (const ListRow& row : scrollList(xLvUp.list, kUnlockList, xLvUp.unlocks.size())) {
        const Unlock unlock = xLvUp.unlocks[row.index];
        drawButton(xLvUp.cards[row.slot], imgLvUp[1], row.x, row.y);
        // A facility or the club's size is told by its caption alone.
        if (unlock.kind != UnlockKind::Item) {
            gDrawString(row.x, row.y, captionOf(unlock), Anchor::Center, 24, kTextColor);
            continue;
        }
        drawObjMenu(unlock.value, row.x, row.y - 28, MenuIconSize::Medium);
        gDrawString(row.x, row.y + 50, captionOf(unlock), Anchor::Center, 18, kTextColor);
    }
}

void openShopAt(Unlock unlock) {
    closeScreen(Screen::LvUp);
    switch (unlock.kind) {
        case UnlockKind::Facility: openInteriorShop(shopListOf(InteriorKind{unlock.value})); break;
        case UnlockKind::ClubSize: openInteriorShop(ShopList::Extensions); break;
        case UnlockKind::Item: getInteriorShopLink(unlock.value); break;
    }
}

}  // namespace

void prcLvData() {
    updateLevel();
    if (onScreen(Screen::Floor) && playState == PlayState::None) {
        // Several levels gained at once are celebrated singly: the count rises by one each time,
        // and a later call finds it still behind. Fame waits until the levels have caught up.
        if (xLvUp.celebrated < xPlayer.lv) {
            setLvUp();
        } else if (xFameUp.celebrated < getFameGrade(xPlayer.fame)) {
            setFameUp();
        }
    }
    prcFame();
    // The screen is checked afresh, since a celebration opened above may have taken the floor's
    // place.
    if (onScreen(Screen::Floor) && inOwnClub()) googleFeaturedClear(Feat::Level, xLvUp.celebrated);
}

void setLvUp() {
    initNewRead();
    // The order around the increment matters. With 4 celebrated, row 4 pays the rewards and 4 is
    // sent; then the count becomes 5 and the unlocks are listed for level 5. drawLvUp therefore
    // reads the rewards from the row below the count.
    for (const Reward& reward : levelData(xLvUp.celebrated).rewards) payReward(reward, "레벨업 보상");
    requestLvUp(xLvUp.celebrated++);
    xLvUp.ticks = kFirstTick;
    xLvUp.list = {};
    listUnlocks(xLvUp.celebrated);
    openScreen(Screen::LvUp);
}

void drawLvUp() {
    if (playState != PlayState::None) return;
    const int emblemPercent = celebrate(xLvUp.ticks, kLevelEmblem, true);
    drawImg(imgLvUp[0], cx, cy);
    drawScaled(imgLvUp[2], kLevelEmblem.x, kLevelEmblem.y, emblemPercent);
    // celebrate has already advanced the ticks, so the digits appear in the same frame in which
    // the emblem reaches its full size.
    if (xLvUp.ticks >= 0) {
        drawNumPacker(kLevelDigitsFrame, kLevelEmblem.x, kLevelEmblem.y + 6, xLvUp.celebrated, -8, Anchor::Center);
    }

    int x = cx - kRewardPitch;
    for (const Reward& reward : levelData(xLvUp.celebrated - 1).rewards) {
        drawIconGiftType(x, cy - 68, reward, IconSize::Full);
        gDrawString(x, cy - 20, setGiftTypeText(reward), Anchor::Center, 22, kTextColor);
        x += kRewardPitch;
    }
    drawUnlocks();
    drawOkButton(xLvUp.close, cy + 276);
}

void keyLvUp(const ScreenTouch&) {
    if (pressed(xLvUp.close)) return closeScreen(Screen::LvUp);
    const Unlock* unlock = elementAt(xLvUp.unlocks, feedList(xLvUp.list, xLvUp.cards));
    // Cards can stick out of the clip while the list scrolls, so a tap must also lie inside the
    // visible area. feedList comes first and sees the touch in either case.
    if (!unlock || !touchCheck({kUnlockArea.x, kUnlockArea.y, kUnlockArea.w, kUnlockArea.h})) return;
    playSnd(Sound::Tap);
    if (mayOpen(SystemLock::Shop)) openShopAt(*unlock);
}

void lvUpPictures(bool load) { loadOrFreePictures(load, {imgLvUp, Atlas{8}}); }

void setFameUp() {
    initNewRead();
    requestFameUp(xFameUp.celebrated++);
    xFameUp.ticks = kFirstTick;
    openScreen(Screen::FameUp);
}

void drawFameUp() {
    if (playState != PlayState::None) return;
    const int emblemPercent = celebrate(xFameUp.ticks, kFameEmblem, false);
    drawImg(imgFameUp, cx, cy);
    gDrawStringBold(cx, cy - 176, "축하합니다!", Anchor::Center, 40, kWhite, kActionOutline);
    drawScaled(atlasFrame(kFameGradesFrame).column(xFameUp.celebrated, kFameGrades), kFameEmblem.x, kFameEmblem.y,
               emblemPercent);
    gDrawString(cx, cy + 96, "명성도가 다음단계로 올라갔습니다.", Anchor::Center, 28, kTextColor);
    drawOkButton(xFameUp.close, cy + 166);
}

void keyFameUp(const ScreenTouch&) {
    if (pressed(xFameUp.close)) closeScreen(Screen::FameUp);
}

void fameUpPictures(bool load) { loadOrFreePictures(load, {imgFameUp, Atlas{8}}); }
