// The player gives their main character a dance for each colour of block.

#include <cstdlib>

#include "club/world_map.h"
#include "manage/cards.h"
#include "manage/dances.h"
#include "minigames/pang/lobby_parts.h"
#include "minigames/pang/pictures.h"
#include "minigames/pang/score.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/scroll.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "server/messages/pang.h"

namespace {

base::Loaded<XIMG> imgPangEditBg{"pangeditbg.png"};
base::Loaded<std::array<XIMG, 3>> imgPangEdit = pictureSet<3>("pangedit%d.png");
// Names for pictures 0, 1 and 2 of the set.
const auto& [imgArrow, imgEntryStates, imgSpecialBadge] = imgPangEdit;

constexpr XTOUCH kOk{cx + 546, cy - 345, 100, 100};
constexpr int kPitch = 84;
// Four pixels less than the pitch, so the touch areas of neighbouring slots do not overlap.
constexpr int kSlotSize = 80;
constexpr Point kFirstSlot{cx + 218, cy - 84};
// Takes its x and its pitch from the slots, so that the entries line up beneath them.
constexpr GridLayout kList{.lines = {.x = kFirstSlot.x, .y = cy + 45, .itemSize = kPitch, .visible = 4, .extra = -40},
                           .lanes = 5,
                           .lanePitch = kPitch,
                           .window = {cx + 170, cy - 5, 432, 316}};

constexpr int kEntryTouch = 60;  // the icon, not the gap around it

constexpr Color kValueOutline{38, 17, 63};
constexpr int kHeartPulseTicks = 50;

const UserCharacter& edited() { return userCharacter(xPlayer.mainCharacter); }

bool isInSlot(int dance) { return contains(edited().pangDances, dance); }

// Outside the couple lobby it is nobody's, and has no dances.
int partnerCharacter() {
    // The partner matters only if the panel was opened from the couple lobby; from elsewhere the
    // result is kNone even if a partner is selected.
    const PangPartners partners = selectedPangPartners(PangMode::Couple);
    return xPangEdit.caller == Screen::PangLobby && !partners.empty() ? partners[0].characterKey : kNone;
}

void drawDance(Point at, int dance) {
    drawScaledDanceIcon(at.x, at.y, dance, 89);
    gDrawStringBold(at.x + 38, at.y - 27, format("+%d", danceData(dance).score), Anchor::Right, 18, kWhite,
                    kValueOutline);
}

void drawSlots() {
    for (int color = 0; color < kPangDanceSlots; ++color) {
        const Point at{kFirstSlot.x + kPitch * color, kFirstSlot.y};
        // The touch areas are stored while drawing, and keyPangEdit tests against them.
        xPangEdit.slots[color] = XTOUCH::centered(at.x, at.y, kSlotSize, kSlotSize);
        if (const int dance = edited().pangDances[color]; dance != kNone) drawDance(at, dance);
        if (sharesPangDance(partnerCharacter(), color)) drawPangLobbyHeartAny(at);
        // While a dance is picked each slot gets a bouncing arrow, since any of them can take it.
        if (xPangEdit.picked != kNone) drawImg(imgArrow, at.x, at.y - 58 + tutoBounce() / 3);
    }
}

// The heart has the colour for which the partner dances it.
void drawEntry(const GridCell& entry) {
    const auto [x, y] = entry.at;
    const int dance = xPangEdit.dances[entry.index];
    drawDance(entry.at, dance);
    if (isSpecialDance(edited().index, dance)) drawImg(imgSpecialBadge, x + 27, y + 12);
    // The upper half of the picture marks a dance that has a slot, the lower half the picked one.
    if (isInSlot(dance)) drawImg(whole(imgEntryStates).upper(), x, y);
    if (entry.index == xPangEdit.picked) drawImg(whole(imgEntryStates).lower(), x, y);
    // A dance's place among the partner's dances is also its colour.
    if (const int color = indexOf(userCharacter(partnerCharacter()).pangDances, dance); color != kNone) {
        // The size pulses between 42 and 54 percent: the count 0 of 50 gives 42 + 25 / 2 = 54, and
        // 25 gives 42.
        drawScaled(pangColorHeart(color), x - 25, y - 25,
                   42 + std::abs(prcCnt % kHeartPulseTicks - kHeartPulseTicks / 2) / 2);
    }
}

void guideToFirstDance() {
    if (!atTutoStep(kSetDanceStep)) return;
    // Whatever dance slot 0 holds, the goal is met. Otherwise the hint points at that slot once a
    // dance is picked, and before that at a dance to pick.
    if (edited().pangDances[0] != kNone) return meetTutoGoal(kSetDanceStep);
    if (xPangEdit.picked != kNone) return addTutoKey(kFirstSlot, kNoHint, HintSide::UpperLeft);

    const GridCells& entries = xPangEdit.list.cells;
    // Searches the cells that scrollGrid laid out for this frame, so this has to run after the
    // list is drawn.
    const int free = findIndex(entries, [](const GridCell& entry) { return !isInSlot(xPangEdit.dances[entry.index]); });
    if (free != kNone) addTutoKey(entries[free].at, kNoHint, HintSide::UpperLeft);
}

// Empties the slot when nothing is picked.
void fillSlot(int color) {
    // The pick is cleared in the same step that uses it, so a second tap on the slot empties it.
    // With kNone there is no element, and the pointer is null.
    const int* dance = elementAt(xPangEdit.dances, std::exchange(xPangEdit.picked, kNone));
    if (UserCharacter* character = meetUserCharacter(xPlayer.mainCharacter)) {
        character->pangDances[color] = dance ? *dance : kNone;
    }
}

int tappedEntry() {
    const int tapped = feedGrid(xPangEdit.list);
    const GridCells& cells = xPangEdit.list.cells;
    // The tapped index counts through all the dances, while cells holds those laid out, so its
    // place has to be looked up.
    const int place = findIndex(cells, [&](const GridCell& cell) { return cell.index == tapped; });
    if (place == kNone) return kNone;
    const Point at = cells[place].at;
    // The entries stand 84 pixels apart, but only the middle 60 count as a tap.
    return touchCheck(XTOUCH::centered(at.x, at.y, kEntryTouch, kEntryTouch)) ? tapped : kNone;
}

}  // namespace

void initPangEdit() {
    // The pick is a position in the list of dances, so it must not outlive the list that is
    // rebuilt here.
    xPangEdit.picked = kNone;
    xPangEdit.dances.clear();
    // The character's special dances lead the list, and the owned ones follow.
    for (const int dance : characterData(edited().index).specialDances) {
        if (dance != kNone) xPangEdit.dances.add(dance);
    }
    for (const int dance : ownedDances()) xPangEdit.dances.add(dance);
}

void drawPangEdit() {
    // The lobby that opened the panel is drawn first, as its background.
    xPangEdit.caller == Screen::PangLobby ? drawPangLobby() : drawPangLobbyFriend();
    drawImg(imgPangEditBg, lcdW, cy, Anchor::Right);
    forgetWheelLists();  // the panel covers the lobby's list of friends
    setCloseArea(xPangEdit.ok, kOk);
    drawSlots();

    // Holds to the end of the function, so the slots, which lie outside this window, are drawn
    // before it.
    ScopedClip clip(kList.window);
    for (const GridCell& entry : scrollGrid(xPangEdit.list, kList, xPangEdit.dances.size())) drawEntry(entry);
    guideToFirstDance();
}

void keyPangEdit(const ScreenTouch&) {
    // Slots are tested first, then the button. tappedEntry comes last because it also feeds the
    // scrolling list, which a press on either of the others leaves alone.
    if (const int slot = pressedIndex(xPangEdit.slots); slot != kNone) {
        fillSlot(slot);
    } else if (pressed(xPangEdit.ok)) {
        closeScreen(Screen::PangEdit, xPangEdit.caller);
        // Filling a slot changes the character at once; this screen sends the result only here,
        // after the last change.
        requestSetDancePang(edited());
    } else if (const int tapped = tappedEntry(); tapped != kNone) {
        playSnd(Sound::Tap);
        // A dance that already has a slot cannot be picked, which keeps it from serving two
        // colours.
        if (!isInSlot(xPangEdit.dances[tapped])) xPangEdit.picked = tapped;
    }
}

void pangEditPictures(bool load) { loadOrFreePictures(load, {imgPangEditBg, imgPangEdit}); }
