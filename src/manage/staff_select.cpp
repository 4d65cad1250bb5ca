/*
 * Shows the owned characters for a job in columns and puts the tapped one to work. The screens for
 * DJ, bartender, ticketer and dancer share one body of code and differ by their Choice record. An
 * init function fills the candidates, drawing sets the button areas, and the key function reads
 * those areas through picked, which stores the tapped key. The DJ, bartender and ticketer are then
 * seated at once, or a popup is opened when somebody would be replaced. A dancer is handed to the
 * stage editor instead.
 */
#include "manage/staff_select.h"

#include <functional>

#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/lesson_marks.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "manage/beat_box_screens.h"
#include "manage/cards.h"
#include "manage/interior_shop.h"
#include "manage/staff_candidates.h"
#include "manage/stage_edit.h"
#include "progress/tutorial.h"
#include "runtime/tables/characters.h"
#include "server/messages/staff.h"

namespace {

constexpr int kExcitementLesson = 16006;

constexpr int kValueSize = 20;
constexpr int kSpecialSpacing = 54;
constexpr int kSpecialPercent = 35;

// What tells the four screens apart.
struct Choice {
    Screen screen;
    Job job;
    Icon talentIcon;
    // Receives exactly one int, the talent that drawCard chooses: 15 becomes "15%", "+15%" or
    // "15".
    const char* talentFormat;
    std::string_view action;  // on the button; a DJ's has the price of a performance
    // The tutorial step during which the buttons of free candidates are pointed out.
    int lessonStep;
    std::string_view lessonHint;
    XIMG background;
    XIMG slot;

    // Where the close button leads. The open functions overwrite it; the dancer choice has none
    // here and keeps the value from its initializer.
    Screen caller = Screen::Floor;
    // Owned character keys in column order, so a column's index is also an index into this list.
    Candidates candidates;
    // Outlives the tap, because the change functions read it later, possibly after a popup.
    int pickedKey = kNone;
    Columns columns;
    XTOUCH close;
    XTOUCH link;
};

// There is no action text, because drawCandidate gives a free DJ a button with the price in notes.
base::Record<Choice> xDjSelect{Choice{.screen = Screen::DjSelect,
                                      .job = Job::Dj,
                                      .talentIcon = Icon::Excitement,
                                      .talentFormat = "%d%%",
                                      .lessonStep = 6002,
                                      .lessonHint = "원하는 DJ를 선택하시면\n해당 DJ를 배치하실 수 있습니다.",
                                      .background = {"djselectbg.chs"},
                                      .slot = {"djselectslot0.png"}}};

base::Record<Choice> xBarTenderSelect{Choice{.screen = Screen::BartenderSelect,
                                             .job = Job::Bartender,
                                             .talentIcon = Icon::SalesSpeed,
                                             .talentFormat = "+%d%%",
                                             .action = "바텐더 배치",
                                             .lessonStep = 20002,
                                             .lessonHint = "원하는 바텐더를 바에\n배치하실 수 있습니다.",
                                             .background = {"bartenderselectbg.chs"},
                                             .slot = {"bartenderselectslot0.png"}}};

base::Record<Choice> xTicketerSelect{
    Choice{.screen = Screen::TicketerSelect,
           .job = Job::Ticketer,
           .talentIcon = Icon::VisitRate,
           .talentFormat = "+%d%%",
           .action = "티케터 배치",
           .lessonStep = 4002,
           .lessonHint = "원하는 티케터를 선택하시면\n해당 티케터를 배치하실 수 있습니다.",
           .background = {"ticketerselectbg.png"},
           .slot = {"ticketerselectslot0.png"}}};

base::Record<Choice> xDancerSelect{Choice{.screen = Screen::DancerSelect,
                                          .job = Job::Dancer,
                                          .talentIcon = Icon::Score,
                                          .talentFormat = "%d",
                                          .action = "댄서 배치",
                                          .lessonStep = 27002,
                                          .lessonHint = "원하는 댄서를 스테이지에\n배치하실 수 있습니다.",
                                          .background = {"dancerselectbg.chs"},
                                          .slot = {"dancerselectslot0.png"},
                                          .caller = Screen::StageEdit}};

// Index into xBar of the bar that the choice was opened for. It is kept until barTenderChange,
// which has no parameter to receive it.
base::Record<int> barToStaff = 0;

// Run this whenever the choice is shown anew, since who is at work may have changed. The columns
// are reset along with the list, so that no scroll position or button of the old list is applied
// to the new one.
void refill(Choice& choice) {
    choice.candidates = listCandidates(choice.job);
    choice.columns = {};
}

void loadOrFree(Choice& choice, bool load) { loadOrFreePictures(load, {choice.background, choice.slot}); }

// `drop` is measured from the column's anchor: positive is below it, negative above.
void drawValue(const ListRow& column, int drop, Icon icon, std::string_view text) {
    drawIcon(column.x + 37, column.y + drop, icon, IconSize::Tiny);
    gDrawString(column.x + 50, column.y + drop, text, Anchor::Left, kValueSize, kTextBrown);
}

void drawDjValues(const ListRow& column, const XCHARACTERDATA& dj) {
    drawValue(column, -6, Icon::Exp, format("%d", dj.performanceExp));
    drawIconString(Icon::Time, IconSize::Small, setTimeNum2(dj.performanceSeconds), column.x + 25, column.y + 94,
                   Anchor::Center, 23);
    if (atTutoStep(kExcitementLesson)) {
        // The columns on show all get the pointer, but the text appears at the first alone, so
        // that it is not repeated.
        addTutoShow({column.x + 60, column.y - 60},
                    column.index == 0 ? "음악이 재생중인 상태에서\nDJ가 증가시키는 흥분도 수치 입니다." : kNoHint,
                    HintSide::UpperRight);
    }
}

void drawSpecialDrinks(const ListRow& column, const XCHARACTERDATA& bartender) {
    // The drinks stand in a row from left to right: three of them are drawn at -56, -2 and 52 from
    // the column's x.
    for (int x = column.x - 56; const int drink : bartender.specialDrinks) {
        drawBarItem(x, column.y + 91, drink, kSpecialPercent);
        x += kSpecialSpacing;
    }
}

// `character` is a row of the character table, not the key of an owned character; drawCandidate
// translates between the two.
void drawCard(const Choice& choice, const ListRow& column, int character) {
    const XCHARACTERDATA& data = characterData(character);
    drawImg(choice.slot, column.x, column.y);
    gDrawString(column.x, column.y - 169, data.name, Anchor::Center, 25, kTextBrown);
    drawGradeStars(column.x - 63, column.y - 139, data.grade);
    drawAtWork(character, column.x - 33, column.y + 45);

    // A dancer's talent is kept in a field of its own, the score percentage; the other jobs share
    // jobPercent.
    const int talent = choice.job == Job::Dancer ? data.pangScorePercent : data.jobPercent;
    drawValue(column, -60, choice.talentIcon, format(choice.talentFormat, talent));
    // A DJ's gold is worked out for a performance, while the other jobs show their plain income.
    drawValue(column, -33, Icon::Gold, format("%d", choice.job == Job::Dj ? performanceGold(data) : data.income));
    if (choice.job == Job::Dj) drawDjValues(column, data);
    if (choice.job == Job::Bartender) drawSpecialDrinks(column, data);
}

void drawCandidate(const Choice& choice, const ListRow& column, XTOUCH& button) {
    const int key = choice.candidates[column.index];
    const int character = userCharacter(key).index;
    drawCard(choice, column, character);
    // Somebody at work gets a label in place of the action and, by the early return, no tutorial
    // pointer. picked refuses the same characters.
    if (isWorking(key)) {
        return drawColumnButton(button, column, key == xPlayer.mainCharacter ? "메인캐릭터" : "배치중", false);
    }

    if (choice.job == Job::Dj) {
        drawNotesButton(button, column, characterData(character).performanceNotes);
    } else {
        drawColumnButton(button, column, choice.action);
    }
    if (atTutoStep(choice.lessonStep)) {
        // Those at work lead the list, so with two of them the first free candidate is in column
        // 2. That one gets the hint's text, and the free ones after it just the pointer.
        const bool first = column.index == findIndex(choice.candidates, std::not_fn(isWorking));
        addTutoKey(button.center(), first ? choice.lessonHint : kNoHint, HintSide::UpperRight);
    }
}

// Besides drawing, this places the close, link and column buttons that picked tests, so their
// areas follow what was last drawn.
void drawChoice(Choice& choice) {
    XTOUCH link = kTallWindowLink;
    if (choice.job == Job::Dancer) link.y += 3;

    drawPopupBg();
    drawImg(choice.background, cx, cy);
    drawCloseArea(choice.close, kTallWindowClose);
    drawLink(choice.link, link, choice.job == Job::Dj ? "재생목록" : "캐릭터뽑기");
    drawColumns(choice.columns, kTallColumns, choice.candidates.size(),
                [&](const ListRow& column, XTOUCH& button) { drawCandidate(choice, column, button); });
}

void followLink(const Choice& choice) {
    // The pictures are let go by hand, because this way out opens another screen without calling
    // closeScreen.
    freeLoadImg(choice.screen, false);
    if (choice.job == Job::Dj) return openScreen(Screen::MusicPlayer);
    openInteriorShop(choice.screen, ShopTab::Draws, 0, Screen::CashShop);
}

// Handles the two buttons and the list. True when somebody who is free was picked.
bool picked(Choice& choice) {
    // The two buttons are tested before the list, so a tap on them is not taken for a column.
    if (pressed(choice.close)) {
        closeScreen(choice.screen, choice.caller);
    } else if (pressed(choice.link)) {
        followLink(choice);
    } else if (const int row = tappedColumn(choice.columns, kTallColumns); row != kNone) {
        // The key is stored even for somebody at work, so pickedKey may be acted upon only after a
        // true result.
        choice.pickedKey = choice.candidates[row];
        return !isWorking(choice.pickedKey);
    }
    return false;
}

// Puts the character in place and starts the facility afresh: it is idle, and the event box of
// whoever stood there before is emptied.
void takeOver(StaffedFacility& facility, NpcType type, int characterKey) {
    hireStaff(facility.staff, type, characterKey);
    facility.state = FacilityState::Idle;
    facility.staff.eventBox = {};
}

}  // namespace

// The caller is stored before the screen opens, and the list is filled here at once.
void openDjSelect(Screen caller) {
    xDjSelect.caller = caller;
    openScreen(Screen::DjSelect);
    initDjSelect();
}

void initDjSelect() { refill(xDjSelect); }
void djSelectPictures(bool load) { loadOrFree(xDjSelect, load); }

void drawDjSelect() {
    drawChoice(xDjSelect);
    if (atTutoStep(kBackToFloorStep)) addTutoKey(xDjSelect.close.center(), kNoHint, HintSide::LowerLeft);
}

void keyDjSelect(const ScreenTouch&) {
    if (!picked(xDjSelect)) return;
    // A performance that is running would be cut off, so the popup comes first; in the other
    // states the DJ changes directly.
    xDjBooth.state == FacilityState::Running ? openPopup(Popup::ChangeDj) : djBoothChange();
}

void seatDj(int characterKey) {
    requestDjChange(xDjBooth.key, characterKey);
    takeOver(xDjBooth, NpcType::Dj, characterKey);
    // Has to follow takeOver, because the length is looked up through the face that hiring has
    // just set. Read earlier, it would be the previous DJ's.
    xDjBooth.secondsLeft = characterData(xDjBooth.staff.face.id).performanceSeconds;
}

void djBoothChange() {
    seatDj(xDjSelect.pickedKey);
    // The choice is closed just when it is the current screen, so the DJ can also be seated from
    // elsewhere.
    if (onScreen(Screen::DjSelect)) closeScreen(Screen::DjSelect);
}

// A DJ counts when free and affordable: with 10 notes in hand, a price of 10 still passes. Failing
// that, the boxes are searched from the last to the first, and if none is idle nothing opens.
void guideToNotes() {
    const bool cheaperDj = std::ranges::any_of(listCandidates(Job::Dj), [](int key) {
        return !isWorking(key) && characterData(userCharacter(key).index).performanceNotes <= xPlayer.beat;
    });
    if (cheaperDj) return openDjSelect(Screen::Floor);
    for (int box = xBeatBox.boxes.size() - 1; box >= 0; --box) {
        if (xBeatBox.boxes[box].state == FacilityState::Idle) return openBeatBoxShop(box);
    }
}

void openBarTenderSelect(Screen caller, int bar) {
    xBarTenderSelect.caller = caller;
    barToStaff = bar;
    openScreen(Screen::BartenderSelect);
}

void initBarTenderSelect() { refill(xBarTenderSelect); }
void bartenderSelectPictures(bool load) { loadOrFree(xBarTenderSelect, load); }
void drawBartenderSelect() { drawChoice(xBarTenderSelect); }

void keyBarTenderSelect(const ScreenTouch&) {
    if (!picked(xBarTenderSelect)) return;
    // As with the DJ, a bar that is running asks first.
    xBar[barToStaff].state == FacilityState::Running ? openPopup(Popup::ChangeBartender) : barTenderChange();
}

void barTenderChange() {
    // After this the facility is idle, whatever it was doing before.
    takeOver(xBar[barToStaff], NpcType::Bartender, xBarTenderSelect.pickedKey);
    requestSetStaff(xBar[barToStaff].key, xBarTenderSelect.pickedKey);
    // The way on is the bar's shop and not the caller, so closeScreen is not used and the pictures
    // are freed here.
    freeLoadImg(Screen::BartenderSelect, false);
    openBarShop(barToStaff);
}

void openTicketerSelect(Screen caller) {
    xTicketerSelect.caller = caller;
    openScreen(Screen::TicketerSelect);
}

void initTicketerSelect() { refill(xTicketerSelect); }
void ticketerSelectPictures(bool load) { loadOrFree(xTicketerSelect, load); }
void drawTicketerSelect() { drawChoice(xTicketerSelect); }

void keyTicketerSelect(const ScreenTouch&) {
    if (!picked(xTicketerSelect)) return;
    // The booth asks whenever somebody sits in it, not by its state as the DJ booth and the bar
    // do.
    xTicketBooth.staffed() ? openPopup(Popup::ChangeTicketer) : ticketerChange();
}

// Unlike takeOver, this leaves the booth's state and event box as they are.
void seatTicketer(int characterKey) {
    hireStaff(xTicketBooth.staff, NpcType::Ticketer, characterKey);
    requestSetStaff(xTicketBooth.key, characterKey);
}

void ticketerChange() {
    // Checked again because a popup may lie between the tap and this call; a character already at
    // work is not seated twice.
    if (isWorking(xTicketerSelect.pickedKey)) return;
    seatTicketer(xTicketerSelect.pickedKey);
    closeScreen(Screen::TicketerSelect);
}

void initDancerSelect() { refill(xDancerSelect); }
void dancerSelectPictures(bool load) { loadOrFree(xDancerSelect, load); }
void drawDancerSelect() { drawChoice(xDancerSelect); }
// initStageEdit reads this when it adds a dancer, so it must be called while the pick is still the
// current one.
int pickedDancerKey() { return xDancerSelect.pickedKey; }

void keyDancerSelect(const ScreenTouch&) {
    if (!picked(xDancerSelect)) return;
    // Turns the pick into the dancer in hand before the editor comes back, so that the editor
    // appears with the ring and not with its menu.
    initStageEdit(true);
    closeScreen(Screen::DancerSelect, Screen::StageEdit);
}
