/*
 * Draws a book of characters or dances grouped by star grade, with a preview of the picked item,
 * and handles its taps. openCollection sets the kind and the screen to return to; initCollection
 * sorts the items into xCollection.byGrade and picks a first one. Each draw advances scrolling and
 * animation by the ticks passed and refreshes the touch areas in controls, which keyCollection
 * then tests, so the order is init, draw, key. Switching to the other kind runs initCollection
 * again.
 */
#include "manage/collection.h"

#include "club/inventory.h"
#include "manage/cards.h"
#include "manage/interior_shop.h"
#include "manage/prize.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/messages/characters.h"
#include "server/player.h"

namespace {

constexpr Point kListOrigin{cx - 150, cy - 110};
constexpr Rect kWindow{0, cy - 152, lcdW, 471};
constexpr int kUnscrolledHeight = 370;
constexpr int kHeaderHeight = 75;
constexpr int kColumns = 8;
constexpr int kCellPitch = 100;
constexpr int kLastRowHeight = 90;
constexpr int kCellTouchSide = 80;

constexpr Point kTabsAt{cx, cy - 200};
constexpr int kDetailX = cx + 434;
constexpr int kSkillsY = cy + 265;
constexpr int kTurnButtonFrame = 10200;

constexpr Color kTotalColor{254, 215, 145};
constexpr Color kHeaderColor{171, 97, 62};

base::Loaded<std::array<XIMG, 5>> imgCollection = pictureSet<5>("collection%d.png");
// Names for the five pictures. They refer into imgCollection and so have to stay below it, since
// the statics of a file are set up in the order written.
const XIMG& imgBackground = imgCollection[0];
const XIMG& imgTabs = imgCollection[1];
const XIMG& imgHeader = imgCollection[2];
const XIMG& imgNotCollected = imgCollection[3];
const XIMG& imgPicked = imgCollection[4];

struct Cell {
    int item = 0;
    XTOUCH touch;
};

struct Controls {
    XTOUCH close;
    XTOUCH turn;
    XTOUCH shopLink;
    std::array<XTOUCH, 2> tabs{};  // by kind
    // Six rows of eight are the most that nearWindow lets through: it spans 571 pixels and rows
    // are at least 100 apart, so no more than 48 of the 64 places are used.
    List<Cell, 64> cells;          // those in the window
};

base::Record<Controls> controls;

Prize prize() { return xCollection.kind == CollectionKind::Dances ? Prize::Dance : Prize::Character; }

std::string progressText(std::span<const int> items) {
    const int collected = std::ranges::count_if(items, [](int item) { return isCollected(prize(), item); });
    return format("%d/%d", collected, countOf(items));
}

// With its header.
int heightOfGrade(int grade) {
    // Rounds up to whole rows: 17 items make (17 + 7) / 8 = 3 rows and a height of 75 + 2 * 100 +
    // 90 = 365. A grade without items keeps the 75 of its header.
    const int rows = (xCollection.byGrade[grade].size() + kColumns - 1) / kColumns;
    return kHeaderHeight + (rows > 0 ? (rows - 1) * kCellPitch + kLastRowHeight : 0);
}

// Reaches half a cell beyond the window, so that a row cut by the edge is still drawn and clipped.
bool nearWindow(int y) { return y > kWindow.y - kCellPitch / 2 && y < kWindow.y + kWindow.h + kCellPitch / 2; }

void drawHeader(int grade, int x, int y) {
    drawImg(imgHeader, x, y);
    for (int star = 0; star <= grade; ++star) drawScaled(imgNewDancerStar, x - 380 + 30 * star, y, 60);
    gDrawString(x + 370, y, progressText(xCollection.byGrade[grade]), Anchor::Right, 25, kHeaderColor);
}

void drawCell(int item, int x, int y) {
    drawPrizeIcon(prize(), item, x, y);
    if (!isCollected(prize(), item)) drawImg(imgNotCollected, x, y);
    if (item == xCollection.picked) drawImg(imgPicked, x, y);
    controls.cells.add({item, XTOUCH::centered(x, y, kCellTouchSide, kCellTouchSide)});
}

void drawGrade(int grade, int x, int y) {
    if (nearWindow(y)) drawHeader(grade, x, y);
    const auto& items = xCollection.byGrade[grade];
    for (int i = 0; i < items.size(); ++i) {
        // `y` is the middle of the header. Item 10 falls in row 1 and column 2, at x - 150 and y +
        // 175.
        const int cellY = y + kHeaderHeight + kCellPitch * (i / kColumns);
        if (nearWindow(cellY)) drawCell(items[i], x - 350 + kCellPitch * (i % kColumns), cellY);
    }
}

void drawList() {
    int height = 0;
    for (int grade = 0; grade < kGradeCount; ++grade) height += heightOfGrade(grade);
    // Its rows differ in height, so it scrolls as a list of single pixels.
    XDRAGSCROLL& list = xCollection.list;
    dragScrollSet(list, kListOrigin.x, kListOrigin.y, height, 1, kUnscrolledHeight, 0);
    // One step for each tick passed, so the scrolling speed does not hang on the frame rate.
    for (int tick = 0; tick < xGame.ticks; ++tick) dragScrollPrc(list, ScrollMode::Pixels);
    offerToWheel(list, ScrollMode::Pixels, kWindow);

    ScopedClip clip(kWindow);
    controls.cells.clear();
    // Highest grade first. The step adds the height of the grade just drawn and only then counts
    // down.
    for (int grade = kGradeCount - 1, y = list.y + list.offset; grade >= 0; y += heightOfGrade(grade--)) {
        drawGrade(grade, list.x, y);
    }
}

void drawTabs() {
    for (int tab = 0; tab < countOf(controls.tabs); ++tab) {
        // Places the tabs side by side around kTabsAt: tab 0 half a width to the left of it, tab 1
        // half a width to the right.
        const Cutout face = whole(imgTabs).cell(tab, 2, tab == toInt(xCollection.kind), 2);
        drawButton(controls.tabs[tab], face, kTabsAt.x + face.w * tab - face.w / 2, kTabsAt.y);
    }
}

void drawValue(Icon icon, std::string_view value, int x, int y) {
    gSetColor(kCardTextColor);
    drawIconString(icon, IconSize::Small, value, x, y, Anchor::Center, 22);
}

// The slots stand at cx + 380, cx + 434 and cx + 488, so the middle one is in line with kDetailX.
// A lambda passed as `drawSkill` must capture nothing to fit the plain function pointer.
void drawSkills(const std::array<int, 3>& skills, void (*drawSkill)(int x, int y, int skill)) {
    for (int x = cx + 380; const int skill : skills) {
        drawImg(imgSkillSlot, x, kSkillsY);
        drawSkill(x, kSkillsY, skill);
        x += 54;
    }
}

void drawJobDetails(const XCHARACTERDATA& character) {
    switch (character.job) {
        case Job::Bartender:
            return drawSkills(character.specialDrinks, [](int x, int y, int drink) { drawBarItem(x, y, drink, 35); });
        case Job::Dancer:
            return drawSkills(character.specialDances,
                              [](int x, int y, int dance) { drawScaledDanceIcon(x, y, dance, 55); });
        case Job::Dj:
            // Drawn without a return, because a DJ has a second value beside this one.
            drawValue(Icon::Excitement, format("+%d", character.jobPercent), cx + 374, kSkillsY);
            return drawValue(Icon::Time, setTimeNum2(character.performanceSeconds), cx + 494, kSkillsY);
        case Job::Ticketer:
            return drawValue(Icon::VisitRate, format("+%d%%", character.jobPercent), kDetailX, kSkillsY);
    }
}

void drawCharacterDetails(const XCHARACTERDATA& character) {
    drawJobIcon(cx + 340, cy - 40, character.job);
    drawJobDetails(character);

    const std::pair<Icon, int> values[] = {{Icon::Score, character.pangScorePercent},
                                           {Icon::TimeBonus, character.pangSeconds},
                                           {Icon::Fame, character.fameGauge},
                                           {Icon::Gold, character.profitGauge}};
    for (int y = cy + 60; const auto& [icon, value] : values) {
        drawIcon(cx + 500, y, icon, IconSize::Tiny, Anchor::Left);
        gDrawString(cx + 521, y, std::to_string(value), Anchor::Left, 18, kCardTextColor);
        y += 25;
    }
}

void drawPicked(int item) {
    const bool dance = prize() == Prize::Dance;
    gDrawString(kDetailX, cy - 114, nameOf(prize(), item), Anchor::Center, 25, kCardTextColor);
    drawCenteredGradeStars(kDetailX, cy - 82, gradeOf(prize(), item));

    const Motion motion = dance ? danceMotion(item) : Motion::Stand;
    for (int tick = 0; tick < xGame.ticks; ++tick) prcSprit(motion, xCollection.frame);
    // A dance is performed by the player's main character; a character is shown as itself,
    // standing.
    drawCharacter(dance ? userCharacter(xPlayer.mainCharacter).index : item, motion, xCollection.frame, kDetailX,
                  cy + 180, 150, xCollection.facing);

    if (dance) {
        drawDanceScore(kDetailX, kSkillsY, item);
    } else {
        drawCharacterDetails(characterData(item));
    }
}

void pick(int item) {
    xCollection.picked = item;
    // The next item may have another motion, so its preview starts from the beginning.
    xCollection.frame = 0;
}

void pickTappedCell() {
    // Cells at the edge have touch areas that reach out of the window; without this test a tap
    // beside the list could pick one that is clipped there.
    if (!touchCheck({kWindow.x, kWindow.y, kWindow.w, kWindow.h})) return;
    const int tapped = findIndex(controls.cells, [](const Cell& cell) { return touchCheck(cell.touch); });
    if (tapped != kNone && controls.cells[tapped].item != xCollection.picked) pick(controls.cells[tapped].item);
}

}  // namespace

void openCollection(Screen caller, CollectionKind kind) {
    xCollection.caller = caller;
    xCollection.kind = kind;
    openScreen(Screen::Collection);
    requestCollections();
}

void initCollection() {
    xCollection.list = {.axis = Axis::Vertical};
    controls.cells.clear();
    for (auto& items : xCollection.byGrade) items.clear();
    // The grade is used as an index here, so it must lie from 0 to kGradeCount - 1.
    for (const int item : collectibles(prize())) xCollection.byGrade[gradeOf(prize(), item)].add(item);

    // Stays in force if the collection is empty, and drawCollection then leaves the preview out.
    pick(kNone);
    for (const auto& items : xCollection.byGrade) {
        if (!items.empty()) pick(items[0]);  // the highest grade has the last word
    }
}

void drawCollection() {
    drawPopupBg();
    drawImg(imgBackground, cx, cy);
    gDrawString(cx - 502, cy - 197, progressText(collectibles(prize())), Anchor::Center, 30, kTotalColor);
    setCloseArea(controls.close, {cx + 505, cy - 325, 100, 100});
    drawTabs();
    drawList();

    // The link is plain text and not a drawn button, so its touch area is set by hand.
    controls.shopLink = XTOUCH::centered(kDetailX, cy - 198, 200, 70);
    gDrawStringBold(kDetailX, cy - 198, prize() == Prize::Dance ? "댄스뽑기" : "캐릭터뽑기", Anchor::Center, 30, kWhite,
                    kActionOutline);
    if (xCollection.picked != kNone) drawPicked(xCollection.picked);
    drawButton(controls.turn, atlasFrame(kTurnButtonFrame), cx + 524, cy + 196);
}

void keyCollection(const ScreenTouch&) {
    constexpr int kFacings = 4;
    // With two kinds numbered 0 and 1 this is the tab not shown; the current one is not tested, so
    // tapping it does not rebuild the book.
    const int otherKind = 1 - toInt(xCollection.kind);
    if (pressed(controls.close)) {
        closeScreen(Screen::Collection, xCollection.caller);
    } else if (pressed(controls.turn)) {
        xCollection.facing = Facing{(toInt(xCollection.facing) + 1) % kFacings};
    } else if (pressed(controls.shopLink)) {
        openInteriorShop(Screen::Collection, ShopTab::Draws, 0, Screen::CashShop);
    } else if (pressed(controls.tabs[otherKind])) {
        xCollection.kind = CollectionKind{otherKind};
        initCollection();
    } else if (feedListTapped(xCollection.list)) {
        pickTappedCell();
    }
}

void collectionPictures(bool load) {
    loadOrFreePictures(load, {imgCollection, Atlas{10}});
    if (!load) freeDanceAndCharacterIcons();
}
