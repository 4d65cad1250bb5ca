/*
 * Lets the player add, move, turn and remove the dancers of a stage. The editor has two modes,
 * told apart by chosenKey: a menu while it is kNone, and a ring of buttons around the dancer in
 * hand otherwise. That dancer is a copy, xStageEdit.preview, and reaches the stage through
 * storeDancer alone, so giving up needs no undoing. Drawing places the button areas that the key
 * functions test. Drags and pans are handled before either mode sees the touch.
 */
#include "manage/stage_edit.h"

#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/entries.h"
#include "club/floor/placement.h"
#include "club/floor/select_tile.h"
#include "club/inventory.h"
#include "manage/dancer_edit.h"
#include "manage/edit_ring.h"
#include "manage/staff_select.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/popup.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "server/messages/inventory.h"
#include "server/messages/staff.h"

namespace {

constexpr int kPanelX = lcdW - 215;
constexpr int kSlotColumns = 3;
constexpr Point kFirstSlot{kPanelX - 100, cy - 8};
constexpr Point kSlotStep{100, 80};
constexpr int kDancerIconPercent = 62;
constexpr int kNoticeY = 110;
constexpr int kNoticeBottom = kNoticeY + 30;  // with a gap below it

constexpr Color kGoldText{255, 226, 102};
constexpr Color kOutline{38, 17, 63};

base::Loaded<XIMG> imgStageEditTitle{"stageedittitle.png"};
base::Loaded<XIMG> imgStageEditDancerBtn{"stageeditdancerbtn.png"};

struct StageEditButtons {
    XTOUCH close;
    XTOUCH add;
};

base::Record<StageEditButtons> buttons;

bool placing() { return xStageEdit.chosenKey != kNone; }

void endPlacing() { xStageEdit.chosenKey = kNone; }

// There is one whenever a dancer is being placed.
Stage& editedStage() { return xStage[xStageEdit.stage]; }

// The item's limit is cut to what the list can hold, so that adding never overruns it.
int capacityOf(const Stage& stage) {
    return std::min(interiorData(stage.code).dancerCapacity, stage.dancers.capacity());
}

// To the nearest tile of the dance area, which turns with the stage.
void moveDancer(Tile tile) {
    const Stage& stage = editedStage();
    const InteriorItem& item = interiorData(stage.code);
    Tile offset;
    // Without a dance area of its own, the stage is used whole: offset zero and the footprint as
    // it is given.
    Footprint size = interiorFootprint(stage.code);
    if (item.danceAreaOffset.x != kNone) {
        offset = {item.danceAreaOffset.x, item.danceAreaOffset.y};
        size = item.danceArea;
        // Odd quarter turns swap the axes: offset (1, 0) with size 4 x 2 becomes (0, 1) with 2 x
        // 4.
        if (interiorRotation(stage.code) % 2 == 1) {
            std::swap(offset.x, offset.y);
            std::swap(size.w, size.h);
        }
    }
    const Tile first = stage.tile + offset;
    // The last tile is one less than the size away: a stage at (10, 10) with offset (0, 1) and
    // size 2 x 4 allows (10, 11) to (11, 14). Both fields are set together, since one is drawn and
    // the other is tested for being taken.
    xStageEdit.preview.tile = xStageEdit.current = keptWithin(tile, first, first + Tile{size.w - 1, size.h - 1});
}

void drawDancer(const XSHOPNPC& dancer, int slot) {
    // Slots fill row by row: slot 4 is column 1 of row 1, at x = kPanelX and y = cy + 72.
    const int x = kFirstSlot.x + slot % kSlotColumns * kSlotStep.x;
    const int y = kFirstSlot.y + slot / kSlotColumns * kSlotStep.y;
    drawImg(imgStageEdit[3], x, y);
    {
        // The scale ends with this block, so the income below is drawn at full size.
        ScopedScale scale(kDancerIconPercent);
        drawCharacterIcon(x, y - 3, dancer.face.id);
    }
    drawIconStringBold(Icon::Gold, IconSize::Tiny, format("+%d", characterData(dancer.face.id).income), x, y + 26,
                       Anchor::Center, 18, kGoldText, kOutline);
}

void drawPanel(const Stage& stage) {
    drawImg(imgStageEdit[0], kPanelX, cy);
    gDrawString(kPanelX, cy - 170, "초당 팁 수익금", Anchor::Center, 24, kWhite);
    // The factor 1.0 makes this a division of doubles, which keeps the fraction and suits %.2f.
    drawIconStringBold(Icon::Gold, IconSize::Small, format("%.2f/초", 1.0 * stage.tipRate / kAccrualSeconds), kPanelX,
                       cy - 125, Anchor::Center, 28, kGoldText, kOutline);
    gDrawString(kPanelX, cy - 70, format("현재 댄서 수 %d/%d", stage.dancers.size(), capacityOf(stage)), Anchor::Center,
                22, kWhite);
    for (int slot = 0; slot < stage.dancers.size(); ++slot) drawDancer(stage.dancers[slot], slot);
}

// The ring of buttons stands around the dancer in hand, where the club draws it on the stage.
Point ringMiddle() {
    const Point at = getMapPos(xStageEdit.current);
    return {at.x, at.y - kStageHeight};
}

void drawRing() {
    drawEditRing(ringMiddle(), {RingFace::Dances, RingFace::PutAway});
    addTutoKeyAt({27002}, xEditRing.ok.center(), "이곳을 선택하시면 댄서배치가 완료됩니다.", HintSide::UpperLeft);
    addTutoKeyAt({28000}, xEditRing.top.center(), "댄서에게 댄스를 지정해줄 수 있는 메뉴입니다.", HintSide::LowerLeft);
}

// The tips so far were earned by the dancers as they were.
void collectTips() { completeSales(editedStage().code, xStageEdit.stage); }

void storeDancer() {
    // Nothing is stored when another dancer has the tile, and `adding` stays as it was.
    if (stageTargetTaken()) return;
    Stage& stage = editedStage();
    // Cleared at the first store: if the dancer is still in hand and stored again, it is updated
    // and not added twice.
    const bool added = std::exchange(xStageEdit.adding, false);
    if (added) {
        if (stage.dancers.empty()) {
            // An empty stage has no tips to collect, so its time just starts from zero.
            stage.elapsed = 0;
        } else {
            collectTips();
        }
        // The size before the addition is the new index: with three dancers, the fourth gets slot
        // 3.
        xStageEdit.preview.slot = xStageEdit.dancer = stage.dancers.size();
        stage.dancers.add();
    }
    // Saving its dances may be given up, and then it is still in hand: with the key that the server has given it since.
    XSHOPNPC& dancer = stage.dancers[xStageEdit.dancer];
    xStageEdit.preview.stagePlacementKey = dancer.stagePlacementKey;
    dancer = xStageEdit.preview;
    requestSetStage(stage, dancer, added);
}

void removeDancer() {
    Stage& stage = editedStage();
    // Comes before the removal, while the dancer still counts towards the tips.
    collectTips();
    if (UserCharacter* character = meetUserCharacter(xStageEdit.chosenKey)) character->dances.fill(kNone);
    requestSetDance(xStageEdit.chosenKey);
    // The placement key is read from the list, so this must precede the removal.
    requestDelStage(stage.dancers[xStageEdit.dancer].stagePlacementKey);
    stage.dancers.remove(xStageEdit.dancer);
}

int tappedStage() { return selectTile(Select::Stage) ? getStageKey(getStagePosKey(xSelectTile.tile)) : kNone; }

void selectTappedStage() {
    const int stage = tappedStage();
    // Tapping no stage, or the one being edited, keeps the dancer in hand; another stage drops it.
    if (stage == kNone || stage == xStageEdit.stage) return;
    xStageEdit.stage = stage;
    endPlacing();
}

void chooseDancer() {
    // Has to be the first test, because editedStage indexes the array unchecked. openStageEdit
    // turns a negative stage into 0, which is still out of range in a club without stages.
    if (!inRange(xStageEdit.stage, xStage)) return showNotice("스테이지가 없습니다.");
    if (editedStage().dancers.size() >= capacityOf(editedStage())) return showNotice("더이상 추가하실수 없습니다.");
    openScreen(Screen::DancerSelect);
}

void keyMenu() {
    if (pressed(buttons.add)) {
        chooseDancer();
    } else if (pressed(buttons.close)) {
        closeScreen(Screen::StageEdit);
    } else if (isTap() && selectTile(Select::Dancer)) {
        // Dancers are tried before stages, since they stand on them. initStageEdit copies the
        // dancer found by these two indices, so both are set first.
        xStageEdit.stage = xSelectTile.slot;
        xStageEdit.dancer = xSelectTile.dancer;
        initStageEdit(false);
    } else if (isTap()) {
        selectTappedStage();
    }
}

void keyRing() {
    if (pressed(xEditRing.rotate)) {
        faceTowards(xStageEdit.preview, turned(xStageEdit.preview.facing, 1));
    } else if (pressed(xEditRing.side)) {
        // A dancer that is being added is not in the stage's list yet, so dropping it is enough.
        if (!xStageEdit.adding) removeDancer();
        endPlacing();
    } else if (pressed(xEditRing.ok)) {
        storeDancer();
        endPlacing();
    } else if (pressed(xEditRing.top)) {
        // Stored first, so that the dance editor works on a dancer that is on the stage. It stays
        // in hand, as endPlacing is not called.
        storeDancer();
        openScreen(Screen::DancerEdit);
        initDancerEdit(Screen::StageEdit);
    } else if (pressed(xEditRing.cancel) || pressed(buttons.close)) {
        // Drops the copy and leaves the stage untouched. With a dancer in hand, the close button
        // does this too and the screen stays open.
        endPlacing();
    } else if (isTap()) {
        selectTappedStage();
    } else {
        startDragIfGrabbed(xStageEdit.current);
    }
}

}  // namespace

void openStageEdit(Screen caller, int stage) {
    xStageEdit.caller = caller;
    xStageEdit.stage = std::max(stage, 0);
    xEdit.dragging = false;
    endPlacing();
    openScreen(Screen::StageEdit);
}

// Takes a dancer in hand: the one picked in the dancer choice, or a copy of the one at
// xStageEdit.dancer. The stage index must be valid in both cases.
void initStageEdit(bool adding) {
    XSHOPNPC& preview = xStageEdit.preview;
    preview = adding ? XSHOPNPC{.userCharacterKey = pickedDancerKey()} : editedStage().dancers[xStageEdit.dancer];
    preview.offset = {};
    hireStaff(preview, NpcType::Dancer, preview.userCharacterKey);
    xStageEdit.adding = adding;
    xStageEdit.chosenKey = preview.userCharacterKey;
    // A new dancer starts from the stage's own tile, moved into the dance area. This precedes
    // keepRingBelow, because ringMiddle reads the tile set here.
    moveDancer(adding ? editedStage().tile : preview.tile);
    keepRingBelow(ringMiddle(), kNoticeBottom);  // the notice says what taking a dancer away costs
}

bool stageTargetTaken() {
    return std::ranges::any_of(editedStage().dancers, [](const XSHOPNPC& dancer) {
        // The dancer in hand is left out by its key, so it may be put back on its own tile.
        return dancer.tile == xStageEdit.current && dancer.userCharacterKey != xStageEdit.chosenKey;
    });
}

void drawStageEdit() {
    drawImg(imgStageEditTitle, cx, 0, Anchor::Top);
    gDrawString(cx, kNoticeY, "댄서 변경시 현재까지의 스테이지 수익금을 회수합니다.!!", Anchor::Center, 22, kWhite);
    if (inRange(xStageEdit.stage, xStage)) drawPanel(editedStage());
    drawButton(buttons.add, imgStageEditDancerBtn, lcdW - 80, lcdH - 73);
    drawCloseButton(buttons.close, lcdW - 60, 40);
    addTutoKeyAt({29000}, buttons.close.center(), kNoHint, HintSide::LowerLeft);

    // Emptied before each drawing, so that in the menu or during a drag no button of an earlier
    // ring can be pressed.
    xEditRing = {};
    if (!placing()) {
        addTutoKeyAt({27002}, buttons.add.center(), "댄서를 변경하실 수 있는 메뉴로 이동합니다.", HintSide::UpperLeft);
        return;
    }
    animatePreview(xStageEdit.preview);
    if (!xEdit.dragging) return drawRing();
    // Raised by the stage's height, as in ringMiddle, so the figure does not jump when the drag
    // ends.
    drawDragged([](Point at) { drawFigure(xStageEdit.preview, {at.x, at.y - kStageHeight}); });
}

void keyStageEdit(const ScreenTouch& touch) {
    // A touch that drags the dancer or pans the view ends here, so it cannot press a button as
    // well.
    if (dragOrPan(touch, moveDancer)) return;
    placing() ? keyRing() : keyMenu();
}

void stageEditPictures(bool load) {
    loadOrFreePictures(load, {imgStageEditTitle, imgStageEditDancerBtn, imgStageEdit, kRingAtlas});
}
