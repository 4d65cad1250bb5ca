// The screen of the story lines, and that of the event lines, which sells nothing but is otherwise the same.

#include "progress/quest_screens.h"

#include "club/counters.h"
#include "club/hud/widgets.h"
#include "progress/quest_hud.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/popup.h"
#include "runtime/text.h"
#include "server/messages/quests.h"

namespace {

constexpr int kFinishButtonFrame = 11;
constexpr int kGoButtonFrame = 12;
constexpr int kRewardButtonFrame = 13;
constexpr int kFirstIconFrame = 1030;
constexpr int kSelectionFrame = 1040;
constexpr int kRowFrame = 4080;
constexpr int kMarkOfTwoFrame = 4081;  // one cell for each count of met conditions, short of all
constexpr int kMarkOfThreeFrame = 4082;

// The clip holds a little over five of the six rows, so the list scrolls on until its last row lies inside it.
constexpr ListLayout kList{.x = cx - 547, .y = cy - 110, .itemSize = 92, .visible = 6, .extra = -80};
// Serves both as the clip for drawing and as the bounds for list touches, so the hidden part of a
// row cut off at the edge takes no press.
constexpr Rect kListArea{0, cy - 165, cx - 480, 482};
// Smaller than the row distance of 92, which leaves 12 pixels between the touch areas of
// neighbouring rows.
constexpr int kRowTouchSize = 80;

constexpr int kHeadX = cx - 279;
constexpr int kCharactersInLine = 41;
constexpr int kTextLineHeight = 24;

constexpr int kFirstConditionY = cy - 57;
constexpr int kConditionHeight = 90;
constexpr int kConditionCharactersInLine = 22;
constexpr int kConditionLineHeight = 28;

constexpr Point kRewardButton{cx + 490, cy + 259};

base::Loaded<XIMG> imgQuestPage{"questinfo0.chs"};
base::Loaded<XIMG> imgEventQuestPage{"eventquestinfo0.chs"};
base::Loaded<XIMG> imgConditionRow{"questinfo1.chs"};
base::Loaded<XIMG> imgRewardGlow{"questinfo2.chs"};
base::Loaded<std::array<XIMG, kEventQuestLines>> imgEventQuestIcon =
    pictureSet<kEventQuestLines>("eventquesticon%d.chs");

// Everything in which the two screens differ. The record and the picture are held by reference, so
// even a constant page lets the functions below write to its record.
struct Page {
    QuestKind kind;
    Screen screen;
    XQUESTINFO& info;
    XIMG& picture;
    void (*drawLineIcon)(int x, int y, int line);

    // The selection is a row among the shown lines, while a Quest needs the index of its line, so
    // the board's shown list translates one into the other. A row outside that list gives no
    // quest, and callers must test for it.
    std::optional<Quest> selected() const {
        const int* index = elementAt(questBoard(kind).shown, info.selected);
        return index ? std::optional(Quest{kind, *index}) : std::nullopt;
    }
};

// These icons are not among those that pagePictures loads; each goes through loadImg when its row
// is drawn.
void drawEventQuestIcon(int x, int y, int line) { drawImg(loadImg(imgEventQuestIcon[line]), x, y); }

constexpr Page kStoryPage{QuestKind::Story, Screen::QuestInfo, xQuestInfo, imgQuestPage, drawQuestIcon};
constexpr Page kEventPage{QuestKind::Event, Screen::EventQuestInfo, xEventQuestInfo, imgEventQuestPage,
                          drawEventQuestIcon};

bool isNew(Quest quest) { return quest.line().state == QuestState::New; }

// By the progress itself: the line's own marks follow only in the next tick.
bool isMet(Quest quest, int condition) {
    return quest.line().progress[condition] >= quest.step().conditions[condition].target;
}

// Replacing the whole record also resets the scroll position and drops the touch areas of the last
// visit.
void openPage(const Page& page) {
    const Quests shown = shownQuests(page.kind);
    const int complete = findIndex(shown, [](Quest quest) { return quest.complete(); });
    // If no line is complete and the third is the first new one, row 2 is picked. If there is
    // neither, the search gives kNone and the maximum turns it into row 0.
    page.info = {.selected = std::max(complete != kNone ? complete : findIndex(shown, isNew), 0)};
    openScreen(page.screen);
}

// One badge at most, by rank: a waiting reward hides the new mark, which hides the count of met
// conditions. A step with a single condition has no partial count to show.
void drawRowBadge(Quest quest, int x, int y) {
    const int conditions = quest.step().conditions.size();
    if (quest.complete()) {
        drawNoticeBadge(x, y, Notice::RewardReady);
    } else if (isNew(quest)) {
        drawNoticeBadge(x, y, Notice::New);
    } else if (conditions > 1) {
        // Each frame is cut into as many cells as the step has conditions, and the met count picks
        // the cell: one of three met takes cell 1 of the second frame.
        const Cutout marks = atlasFrame(conditions == 2 ? kMarkOfTwoFrame : kMarkOfThreeFrame);
        drawImg(marks.row(quest.line().metCount, conditions), x, y);
    }
}

void drawLines(const Page& page) {
    const Quests shown = shownQuests(page.kind);
    ScopedClip clip(kListArea);
    // Only rows in view get an area below, so without this reset a slot that is no longer filled
    // would keep reacting at its old place.
    page.info.rows.fill(kNoTouch);
    for (const ListRow& row : scrollList(page.info.list, kList, shown.size())) {
        // Drawn before the row's frame, so that the selection lies beneath it.
        if (row.index == page.info.selected) drawPacker(kSelectionFrame, row.x, row.y);
        drawPacker(kRowFrame, row.x, row.y);
        // The icon goes by the line's own index, not by its row, which shifts as other lines
        // appear or vanish.
        page.drawLineIcon(row.x, row.y, shown[row.index].index);
        drawRowBadge(shown[row.index], row.x + 30, row.y - 26);
        // Areas are stored by slot, the place within the view, because the array has room for
        // seven slots and not for every line.
        page.info.rows[row.slot] = XTOUCH::centered(row.x, row.y, kRowTouchSize, kRowTouchSize);
    }
}

// The area handed in is one of the record's finish buttons; keyButtons finds the pressed condition
// by its place in that array.
void drawFinishButton(XTOUCH& touch, int price, int y) {
    constexpr int kX = cx + 373;
    drawButton(touch, atlasFrame(kFinishButtonFrame), kX, y);
    drawIconStringBold(Icon::Pop, IconSize::Tiny, format("%d즉시완료", price), kX, y - 2, Anchor::Center, 20, kWhite,
                       kQuestAmberOutline);
}

void drawCondition(const Page& page, Quest quest, int index) {
    const QuestCondition& condition = quest.step().conditions[index];
    const int y = kFirstConditionY + kConditionHeight * index;
    const bool met = isMet(quest, index);
    drawImg(imgConditionRow, cx + 66, y);
    gDrawString(cx - 341, y - 3, progressText(quest.line().progress[index], condition), Anchor::Center, 25, kWhite);

    const TextLines lines = wrapText(getQuestInfo(condition), kConditionCharactersInLine);
    for (int i = 0; i < lines.size(); ++i) {
        // Centres the block of lines on y: one line lies on y itself, two lie at y - 14 and y +
        // 14, three at y - 28, y and y + 28.
        const int lineY = y + kConditionLineHeight * (2 * i + 1 - lines.size()) / 2;
        gDrawString(cx - 191, lineY, lines[i], Anchor::Left, 25, kTextBrown);
    }
    // A met condition needs no buttons, and its touch areas keep the empty value that drawPage
    // gave them.
    if (met) return;

    // Buying a condition is offered on the story page alone, and not for a tutorial condition.
    if (page.kind == QuestKind::Story && condition.code != QuestCode::Tutorial) {
        drawFinishButton(page.info.finishButtons[index], condition.finishPrice, y);
    }
    drawGoButton(kGoButtonFrame, condition, cx + 514, y);
    // Set for a dim button too. Pressing that one is harmless, because getQuestLink returns
    // without acting when there is no link.
    page.info.goButtons[index] = touchArea(atlasFrame(kGoButtonFrame).upper(), cx + 514, y);
}

void drawRewards(const XQUESTSTEP& step) {
    const List<Reward, 3> rewards = rewardsOf(step);
    for (int i = 0; i < rewards.size(); ++i) {
        // Spaces the rewards 180 apart, centred on cx + 30: one lies at cx + 30, two at cx - 60
        // and cx + 120.
        const int x = cx - 90 * rewards.size() + 120 + 180 * i;
        drawIconGiftType(x, cy + 240, rewards[i], IconSize::Full);
        gDrawString(x, cy + 297, setGiftTypeText(rewards[i]), Anchor::Center, 25, kQuestRewardColor);
    }
}

// The touch area is set only in the complete state; otherwise it stays empty and the picture is a
// mere label.
void drawRewardButton(XTOUCH& touch, bool complete) {
    const auto [x, y] = kRewardButton;
    const Cutout faces = atlasFrame(kRewardButtonFrame);
    if (complete) {
        drawImg(imgRewardGlow, x, y);
        drawButton(touch, faces.lower(), x, y, "보상 받기", 30, kQuestAmberOutline);
    } else {
        drawImg(faces.upper(), x, y);
        gDrawString(x, y, "퀘스트 완료시\n획득 가능", Anchor::Center, 25, kWhite);
    }
}

void drawPage(const Page& page) {
    drawPopupBg();
    drawImg(page.picture, cx, cy);
    setCloseArea(page.info.close, kQuestCloseArea);
    drawLines(page);

    // Cleared before the early return, so that no button of an earlier selection stays pressable
    // when no quest is selected or its conditions are met.
    page.info.finishButtons.fill(kNoTouch);
    page.info.goButtons.fill(kNoTouch);
    page.info.reward = kNoTouch;
    const std::optional<Quest> quest = page.selected();
    if (!quest) return;

    const XQUESTSTEP& step = quest->step();
    gDrawString(kHeadX, cy - 202, step.title, Anchor::Left, 30, kQuestTitleColor);
    drawQuestText(kHeadX, cy - 170, step.firstText, kCharactersInLine, 25);
    for (int i = 0; i < step.conditions.size(); ++i) drawCondition(page, *quest, i);
    drawRewards(step);
    drawRewardButton(page.info.reward, quest->complete());
}

// Runs when the page is closed by its close button, so the new badges stay visible while the
// player looks at the list. Each line is changed locally at once, and one request is sent for
// each.
void markSeen(QuestKind kind) {
    for (const Quest quest : shownQuests(kind)) {
        if (!isNew(quest)) continue;
        quest.line().state = QuestState::Running;
        requestQuestUpdate(quest);
    }
}

// Writes to the story record directly, since finish buttons exist on that page alone. The picked
// condition and the price in the popup are what finishQuestNow works from later.
void offerFinish(Quest quest, int condition) {
    // Progress may have reached the target since the button was drawn.
    if (isMet(quest, condition)) return;
    xQuestInfo.condition = condition;
    const int price = quest.step().conditions[condition].finishPrice;
    if (canPay(Currency::Pop, price)) openPopup(Popup::FinishQuest, price);
}

// Returns whether a button took the press, so that keyPage does not feed the same touch to the
// list. The tests use the areas left by the last draw.
bool keyButtons(const Page& page, Quest quest) {
    if (quest.complete() && pressed(page.info.reward)) {
        // The quest was passed by value, so it outlives the page that is closed here.
        closeScreen(page.screen);
        setQuestResult(quest);
    } else if (const int bought = pressedIndex(page.info.finishButtons); bought != kNone) {
        offerFinish(quest, bought);
    } else if (const int followed = pressedIndex(page.info.goButtons); followed != kNone) {
        const QuestCondition& condition = quest.step().conditions[followed];
        getQuestLink(condition.code, condition.parameter, true);
    } else {
        return false;
    }
    return true;
}

// The order decides who gets a touch: the close button, then the selected quest's buttons, then
// the list.
void keyPage(const Page& page) {
    if (pressed(page.info.close)) {
        closeScreen(page.screen);
        markSeen(page.kind);
        return;
    }
    // The quest is tested first, so an empty selection is never dereferenced and the touch goes on
    // to the list.
    if (const std::optional<Quest> quest = page.selected(); quest && keyButtons(page, *quest)) return;
    if (const int row = feedListWithin(page.info.list, page.info.rows, kListArea); row != kNone) {
        page.info.selected = row;
    }
}

// The condition row and the glow belong to both pages, so each page loads and frees them along
// with its own picture.
void pagePictures(const Page& page, bool load) {
    loadOrFreePictures(load, {page.picture, imgConditionRow, imgRewardGlow});
}

}  // namespace

void openQuestInfo() { openPage(kStoryPage); }
void drawQuestInfo() { drawPage(kStoryPage); }
void keyQuestInfo(const ScreenTouch&) { keyPage(kStoryPage); }
void questInfoPictures(bool load) { pagePictures(kStoryPage, load); }

void openEventQuestInfo() { openPage(kEventPage); }
void drawEventQuestInfo() { drawPage(kEventPage); }
void keyEventQuestInfo(const ScreenTouch&) { keyPage(kEventPage); }
void eventQuestInfoPictures(bool load) { pagePictures(kEventPage, load); }

void finishQuestNow() {
    // A reply may have met the condition while the question was open.
    const std::optional<Quest> quest = kStoryPage.selected();
    const int condition = xQuestInfo.condition;
    // Also keeps a repeated call from charging twice, because the progress set below makes the
    // condition count as met.
    if (!quest || isMet(*quest, condition)) return;

    // Charges the price that the popup was opened with, not one looked up anew, so the player pays
    // what the question showed.
    pay(Currency::Pop, xPopup.extra, "퀘스트 즉시 완료");
    // Raised without waiting for the server's reply, so the page shows the condition as met from
    // the next draw.
    quest->line().progress[condition] = quest->step().conditions[condition].target;
    requestQuestFastCash(*quest, condition);
}

void drawQuestIcon(int x, int y, int icon) { drawPacker(kFirstIconFrame + icon, x, y); }

void drawQuestText(int x, int y, std::string_view text, int charactersInLine, int size) {
    const TextLines lines = wrapText(text, charactersInLine);
    for (int i = 0; i < lines.size(); ++i) {
        gDrawString(x, y + kTextLineHeight * i, lines[i], Anchor::Left, size, kQuestTextColor);
    }
}

// Asks getQuestLink without following the link. The answer, 0 or 1, picks the cell of the two in
// the frame as well as the caption's outline.
void drawGoButton(int frame, const QuestCondition& condition, int x, int y) {
    const bool lit = getQuestLink(condition.code, condition.parameter, false);
    drawImg(atlasFrame(frame).row(lit, 2), x, y);
    gDrawStringBold(x, y - 2, "바로가기", Anchor::Center, 22, kWhite, lit ? kConfirmOutline : kDisabledOutline);
}

std::string progressText(int progress, const QuestCondition& condition) {
    return format("%d/%d", progress, condition.target);
}

// Closes the gaps and keeps the order: a step whose second slot is empty gives two rewards at
// places 0 and 1, which lets callers centre them by the size of the list.
List<Reward, 3> rewardsOf(const XQUESTSTEP& step) {
    List<Reward, 3> rewards;
    for (const Reward reward : step.rewards) {
        if (reward.kind != RewardKind::None) rewards.add(reward);
    }
    return rewards;
}
