/*
 * Edits the dances in one character's slots on a working copy, while a preview figure performs
 * them. The caller given to initDancerEdit decides which character is edited, which figure
 * performs and which of the character's two slot sets is used, so it has to be set before anything
 * else here runs. Drawing advances the figure and records where the slots lie on the screen, and
 * the key handler then uses those areas. Picking a dance and tapping a slot changes just the
 * working copy; save writes it to the character, and leaving drops it.
 */
#include "manage/dancer_edit.h"

#include "club/characters/guest.h"
#include "club/facilities/facilities.h"
#include "club/floor/lesson_marks.h"
#include "club/world_map.h"
#include "manage/cards.h"
#include "manage/dances.h"
#include "manage/stage_edit.h"
#include "manage/user_edit.h"
#include "minigames/infinite.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/popup.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "server/messages/inventory.h"
#include "social/party.h"

namespace {

base::Loaded<std::array<XIMG, 6>> imgDancerEdit = pictureSet<6>("danceredit%d.chs");
const auto& [imgBackground, imgSlot, imgArrow, imgHighlight, imgSpecialBadge, imgPreviewMarker] = imgDancerEdit;

constexpr int kSaveLesson = 29000;

constexpr XTOUCH kSlotArea{0, lcdH - 180, lcdW, 180};
constexpr ListLayout kSlots{.axis = Axis::Horizontal,
                            .x = cx - 530,
                            .y = lcdH - 85,
                            .itemSize = 134,
                            .visible = kDanceSlots,
                            .extra = -130,
                            .window = windowOver(kSlotArea)};
constexpr GridLayout kDances{.lines = {Axis::Vertical, cx + 50, cy - 160, 100, 3, -25},
                             .lanes = 6,
                             .lanePitch = 100,
                             .window = {cx - 10, cy - 215, 620, 289}};

// Touches count from 25 above the visible window to 6 below it, so a drag can begin slightly
// outside the grid.
constexpr XTOUCH kDanceArea{cx - 10, cy - 240, 620, 320};
constexpr XTOUCH kClose{lcdW - 95, 10, 80, 80};
constexpr XTOUCH kPreview = XTOUCH::centered(cx + 292, cy + 130, 130, 80);
constexpr XTOUCH kOk = XTOUCH::centered(cx + 486, cy + 130, 220, 80);

constexpr int kInfoX = cx - 450;
constexpr Color kUnavailableTint{90, 90, 90};

bool forInfiniteStage() { return xDancerEdit.caller == Screen::Infinite; }

// The avatar on the floor goes on living meanwhile, so its copy performs for it.
XSHOPNPC& performer() {
    if (forInfiniteStage()) return xInfinite.preview;
    return xDancerEdit.caller == Screen::StageEdit ? xStageEdit.preview : xUserEdit.preview;
}

void perform(Motion motion) {
    performer().anim = motion;
    performer().frame = 0;
}

// The cases here have to match those in performer(), so that the figure on show and the edited
// slots belong to the same caller. The floor and the avatar's placement share the last case.
int editedCharacterKey() {
    if (forInfiniteStage()) return xInfinite.pickedKey;
    return xDancerEdit.caller == Screen::StageEdit ? xStageEdit.chosenKey : xPlayer.mainCharacter;
}

auto& storedSlots(auto& character) { return forInfiniteStage() ? character.infiniteDances : character.dances; }

// A character may have fewer slots than the array holds, and the rest are neither shown nor
// previewed. danceSlots must not exceed the array's size, as first() requires.
std::span<int> usableSlots() {
    return std::span(xDancerEdit.slots).first(characterData(xDancerEdit.characterIndex).danceSlots);
}

bool isSpecial(int dance) { return isSpecialDance(xDancerEdit.characterIndex, dance); }

// How many more slots the dance can fill.
int usesLeft(int dance) {
    // A special dance needs no copy but fits into one slot only, so it has a single use until it
    // stands in the slots.
    if (isSpecial(dance)) return contains(xDancerEdit.slots, dance) ? 0 : 1;
    const int key = xDancerEdit.characterKey;
    return forInfiniteStage() ? getRemainDanceCountInfinite(key, dance) : getRemainDanceCount(key, dance);
}

// The search starts after the current slot and ends with it: with four slots and slot 2 playing,
// it tries 3, 0, 1 and 2. A lone dance therefore repeats, and with no dance at all the performer
// stands.
void previewNextSlot() {
    const std::span<int> slots = usableSlots();
    for (int step = 1; step <= countOf(slots); ++step) {
        const int slot = (xDancerEdit.previewSlot + step) % countOf(slots);
        if (slots[slot] == kNone) continue;
        xDancerEdit.previewSlot = slot;
        return perform(danceMotion(slots[slot]));
    }
    xDancerEdit.previewSlot = 0;
    perform(Motion::Stand);
}

void stepPerformer() {
    if (!prcSprit(performer().anim, performer().frame)) return;
    // The finished motion has to be noted before previewNextSlot replaces it, because
    // drawCurrentDance compares the two.
    xDancerEdit.lastMotion = performer().anim;
    if (xDancerEdit.previewing) previewNextSlot();
}

void drawCurrentDance() {
    constexpr int kFadeFrames = 5;
    const int dance = getDanceData(performer().anim);
    if (dance == kNone) return;

    if (xDancerEdit.previewing) {
        const int tick = prcCnt % 31;
        ScopedAlpha blink(255 * std::min(tick, 30 - tick) / 10);
        drawImg(imgPreviewMarker, kInfoX, cy - 190);
    }
    // The icon fades in when a new motion begins, with an alpha of 102 at frame 2, and stays solid
    // when the same motion repeats.
    ScopedAlpha fade(performer().anim == xDancerEdit.lastMotion ? 255 : 255 * performer().frame / kFadeFrames);
    drawScaledDanceIcon(kInfoX, cy - 80, dance, 150);
    drawCenteredGradeStars(kInfoX, cy + 20, danceData(dance).grade);
    gDrawStringBold(kInfoX, cy + 85, danceData(dance).name, Anchor::Center, 50, kWhite, kBlack);
}

// Both tables need the same length, here 21, since the index is wrapped by the length of the first
// alone.
Point arrowBob() {
    constexpr std::array kAcross{0, 0, 0, 1, 3, 4, 5, 7, 8, 8, 9, 8, 8, 7, 5, 4, 3, 2, 0, 0, 0};
    constexpr std::array kDown{0, 0, 2, 4, 7, 10, 14, 17, 19, 21, 21, 21, 19, 17, 14, 10, 7, 4, 2, 0, 0};
    const int tick = prcCnt % countOf(kAcross);
    return {kAcross[tick], kDown[tick]};
}

void drawSlots() {
    const Point bob = arrowBob();
    // Areas from the previous frame are cleared, so a place that is not drawn now cannot be
    // touched. Areas are stored by place on the screen, while the dance is looked up by the slot's
    // index.
    xDancerEdit.slotAreas.fill(kNoTouch);
    for (const auto& [index, place, x, y] : scrollList(xDancerEdit.slotList, kSlots, countOf(usableSlots()))) {
        drawButton(xDancerEdit.slotAreas[place], imgSlot, x, y);
        drawDanceIcon(x, y, xDancerEdit.slots[index]);
        if (xDancerEdit.picked == kNone) continue;

        drawImg(imgArrow, x - 35 + bob.x, y - 55 + bob.y);
        const bool explained = place == 0 && atTutoStep(kStageDancerStep);
        addTutoKeyAt({kStageDancerStep, kAvatarLesson}, {x, y},
                     explained ? "선택된 댄스를 슬롯에 추가할 수 있습니다." : kNoHint, HintSide::UpperRight);
    }
}

void drawDance(int dance, int x, int y) {
    const int left = usesLeft(dance);
    {
        ScopedTint tint(left > 0 ? kWhite : kUnavailableTint);
        drawDanceIcon(x, y, dance);
    }
    if (forInfiniteStage()) {
        gDrawStringBold(x - 40, y - 30, format("+%d", danceData(dance).score), Anchor::Left, 20, kWhite, kBlack);
    }
    if (isSpecial(dance)) drawImg(imgSpecialBadge, x + 30, y + 30);
    drawCopiesBadge(x + 30, y + 30, left, 65);
}

void drawDances() {
    ScopedClip clip(kDances.window);
    for (const auto& [index, at] : scrollGrid(xDancerEdit.danceGrid, kDances, xDancerEdit.dances.size())) {
        if (index == xDancerEdit.picked) drawImg(imgHighlight, at.x, at.y);
        drawDance(xDancerEdit.dances[index], at.x, at.y);
        if (xDancerEdit.picked == kNone && at.y < kDances.window.y + kDances.window.h) {
            addTutoKeyAt({kStageDancerStep, kAvatarLesson}, at,
                         index == 0 ? "배치하실 댄스를 선택하실 수 있습니다." : kNoHint, HintSide::LowerLeft);
        }
    }
}

void pickDance(int entry) {
    const int* dance = elementAt(xDancerEdit.dances, entry);
    if (!dance || usesLeft(*dance) < 1) return;
    xDancerEdit.picked = entry;
    // With the preview off, stepPerformer lets the picked dance repeat instead of moving on to the
    // next slot.
    xDancerEdit.previewing = false;
    perform(danceMotion(*dance));
}

// With no dance picked, the slot is emptied.
void fillSlot(int slot) {
    if (slot == kNone) return;
    // The pick is used up by the first slot it fills, so tapping that slot again empties it.
    const int* dance = elementAt(xDancerEdit.dances, std::exchange(xDancerEdit.picked, kNone));
    xDancerEdit.slots[slot] = dance ? *dance : kNone;
}

void startPreview() {
    xDancerEdit.picked = kNone;
    xDancerEdit.previewing = true;
    xDancerEdit.previewSlot = 0;
    xDancerEdit.lastMotion = performer().anim;
    perform(danceMotion(xDancerEdit.slots[0]));
}

bool hasChanges() { return xDancerEdit.slots != storedSlots(userCharacter(xDancerEdit.characterKey)); }

// The slots go into the character's record before requestSetDance, which is given just the key.
// The checks after leaveDancerEdit still read the caller from xDancerEdit, so leaving must not
// reset it.
void save() {
    const XDANCEREDIT& edit = xDancerEdit;
    if (UserCharacter* character = meetUserCharacter(edit.characterKey)) storedSlots(*character) = edit.slots;
    leaveDancerEdit();
    if (forInfiniteStage()) return;  // the deck is saved as a whole

    requestSetDance(edit.characterKey);
    if (edit.caller == Screen::StageEdit) {
        for (Stage& stage : xStage) {
            for (XSHOPNPC& dancer : stage.dancers) setStaffState(dancer, NpcState::StaffIdle, Motion::Stand);
        }
        xStageEdit.chosenKey = kNone;
        return;
    }
    if (edit.caller == Screen::UserEdit) reFreshPartyTime(true);
    standIdle(xShopNpc[kOwnerSlot]);
}

DancerEditArea touchedArea() {
    if (touchCheck(kDanceArea)) return DancerEditArea::Dances;
    return touchCheck(kSlotArea) ? DancerEditArea::Slots : DancerEditArea::None;
}

}  // namespace

void initDancerEdit(Screen caller) {
    XDANCEREDIT& edit = xDancerEdit;
    // The record is reset with its caller first, because editedCharacterKey and performer() both
    // depend on it.
    edit = {.caller = caller, .picked = kNone, .previewing = true};
    edit.characterKey = editedCharacterKey();
    const UserCharacter& character = userCharacter(edit.characterKey);
    edit.characterIndex = character.index;
    edit.slots = storedSlots(character);
    perform(Motion::Stand);

    for (const int dance : characterData(character.index).specialDances) {
        if (dance != kNone) edit.dances.add(dance);
    }
    for (const int dance : ownedDances()) edit.dances.add(dance);
}

void drawDancerEdit() {
    for (int tick = 0; tick < xGame.ticks; ++tick) stepPerformer();

    drawImg(imgBackground, cx, cy);
    setBackTarget(kClose);
    drawCharacter(xDancerEdit.characterIndex, performer().anim, performer().frame, cx - 236, cy + 80, 150);
    drawCurrentDance();
    drawDances();
    drawSlots();
    drawButtonCaption(kPreview, "미리보기", 25, kActionOutline);
    drawButtonCaption(kOk, "댄스지정완료", 30, kConfirmOutline);
    addTutoKeyAt({kSaveLesson}, kOk.center(), kNoHint, HintSide::UpperLeft);
}

void keyDancerEdit(const ScreenTouch&) {
    XDANCEREDIT& edit = xDancerEdit;
    // A press clears the area before the buttons are checked, so one that lands on a button cannot
    // feed a list afterwards. Otherwise the area stays fixed until the next press, and a drag that
    // strays out of the grid still goes to it.
    if (isPress()) edit.activeArea = DancerEditArea::None;
    if (pressed(kClose)) return hasChanges() ? openPopup(Popup::LeaveUnsaved) : leaveDancerEdit();
    if (pressed(kPreview)) return startPreview();
    if (pressed(kOk)) return save();

    if (isPress()) edit.activeArea = touchedArea();
    if (edit.activeArea == DancerEditArea::Dances) pickDance(feedGrid(edit.danceGrid));
    if (edit.activeArea == DancerEditArea::Slots) fillSlot(feedList(edit.slotList, edit.slotAreas));
}

// The performer belongs to the caller's screen, so it is put back to standing before that screen
// returns.
void leaveDancerEdit() {
    perform(Motion::Stand);
    closeScreen(Screen::DancerEdit, xDancerEdit.caller);
}

void dancerEditPictures(bool load) { loadOrFreePictures(load, {imgDancerEdit}); }
