// The daily quests, the weekly quests and the missions, each under a tab.

#include "club/hud/widgets.h"
#include "progress/quest_hud.h"
#include "progress/quest_screens.h"
#include "progress/rewards.h"
#include "runtime/button.h"
#include "runtime/sound.h"
#include "runtime/text.h"

namespace {

constexpr int kGoButtonFrame = 19;
constexpr int kRewardButtonFrame = 20;

constexpr Point kFirstTab{cx - 490, cy - 182};
constexpr int kTabSpacing = 190;

// The clip holds a little over four of the five rows, so the list scrolls on until its last row lies inside it.
constexpr ListLayout kList{.x = cx, .y = cy - 82, .itemSize = 108, .visible = 5, .extra = -96};
constexpr Rect kListArea{0, cy - 146, lcdW, 455};

base::Loaded<XIMG> imgMissionTab{"missiontab.png"};  // a column for each tab, the chosen look below
base::Loaded<XIMG> imgMissionPage{"mission0.png"};
base::Loaded<XIMG> imgMissionRow{"mission1.png"};
base::Loaded<XIMG> imgMissionGauge{"mission2.png"};
base::Loaded<XIMG> imgMissionDone{"mission3.png"};

// Each tab has its own list in here, so it keeps its scroll position while another is shown.
// openMissionQuestInfo resets all of it.
XMISSIONQUESTINFO& info = xMissionQuestInfo;

void drawTabs() {
    for (int tab = 0; tab < countOf(kMissionTabs); ++tab) {
        const int x = kFirstTab.x + kTabSpacing * tab;
        // The comparison serves as the row number: 1, the lower picture, for the chosen tab and 0
        // for the rest.
        const Cutout face = whole(imgMissionTab).cell(tab, countOf(kMissionTabs), tab == info.tab, 2);
        drawButton(info.tabs[tab], face, x, kFirstTab.y);
        if (hasQuestReward(kMissionTabs[tab])) drawNoticeBadge(x + 74, kFirstTab.y - 24, Notice::RewardReady);
    }
}

bool isFinished(Quest quest) { return quest.line().state == QuestState::Finished; }

void drawRow(Quest quest, int x, int y) {
    // A finished mission is past its last step, which has nothing to show; it goes on showing that step, reached.
    const bool pastItsEnd = quest.kind == QuestKind::Mission && isFinished(quest);
    const XQUESTSTEP& step = quest.stepAt(quest.line().step - (pastItsEnd ? 1 : 0));
    const QuestCondition* first = elementAt(step.conditions, 0);
    const int buttonX = x + 508;
    // Drawn before the return below, so a finished line without conditions still shows its mark.
    if (isFinished(quest)) drawImg(imgMissionDone, buttonX, y);
    if (!first) return;  // of a line that the table gives no steps

    const QuestCondition& condition = *first;
    // The line's own progress does not belong to the step before it, so a mission past its end
    // shows the target as its progress: 5 of 5 for a target of 5. Only a step's first condition
    // and first reward appear in a row.
    const int progress = pastItsEnd ? condition.target : quest.line().progress[0];

    drawQuestIcon(x - 530, y, step.icon);
    gDrawString(x - 470, y - 22, getQuestInfo(condition), Anchor::Left, 30, kTextBrown);
    const Cutout gauge = imgMissionGauge;
    // Hanging the filled part by its left edge keeps that end in place as it grows, while the text
    // is centred on the full gauge.
    drawImg(gauge.filled(progress, condition.target), x - 140 - gauge.w / 2, y + 19, Anchor::Left);
    gDrawString(x - 140, y + 19, progressText(progress, condition), Anchor::Center, 25, kWhite);
    drawIconGiftType(x + 330, y - 15, step.rewards[0], IconSize::Full);
    gDrawString(x + 330, y + 32, setGiftTypeText(step.rewards[0]), Anchor::Center, 28, kQuestRewardColor);

    if (isFinished(quest)) return;
    if (quest.complete()) {
        drawPacker(kRewardButtonFrame, buttonX, y);
        gDrawStringBold(buttonX, y - 2, "보상 받기", Anchor::Center, 25, kWhite, kQuestAmberOutline);
    } else {
        drawGoButton(kGoButtonFrame, condition, buttonX, y);
    }
}

// The whole row is the button, so this repeats the choice drawRow makes: nothing for a finished
// quest, the result for a complete one, else the link of its first condition.
void tapQuest(Quest quest) {
    if (isFinished(quest)) return;
    playSnd(Sound::Tap);
    if (quest.complete()) return setQuestResult(quest);
    if (const QuestCondition* first = elementAt(quest.step().conditions, 0)) {
        getQuestLink(first->code, first->parameter, true);
    }
}

}  // namespace

void openMissionQuestInfo() {
    info = {};
    openScreen(Screen::MissionQuestInfo);
}

void drawMissionQuestInfo() {
    drawPopupBg();
    drawImg(imgMissionPage, cx, cy);
    setCloseArea(info.close, kQuestCloseArea);
    drawTabs();

    const Quests shown = shownQuests(kMissionTabs[info.tab]);
    ScopedClip clip(kListArea);
    // Slots that the current tab does not fill would otherwise keep the touch areas of a longer
    // list drawn earlier.
    info.rows.fill(kNoTouch);
    for (const ListRow& row : scrollList(info.lists[info.tab], kList, shown.size())) {
        drawButton(info.rows[row.slot], imgMissionRow, row.x, row.y);
        drawRow(shown[row.index], row.x, row.y);
    }
}

void keyMissionQuestInfo(const ScreenTouch&) {
    if (pressed(info.close)) return closeScreen(Screen::MissionQuestInfo);
    if (const int tab = pressedIndex(info.tabs); tab != kNone) {
        info.tab = tab;
        // Returns before the list is fed, because info.rows still holds the areas drawn for the
        // former tab.
        return;
    }
    const Quests shown = shownQuests(kMissionTabs[info.tab]);
    const int row = feedListWithin(info.lists[info.tab], info.rows, kListArea);
    // The quests are gathered anew here, so a row found from the last drawing is checked against
    // the present list.
    if (inRange(row, shown)) tapQuest(shown[row]);
}

void missionQuestInfoPictures(bool load) {
    loadOrFreePictures(load, {imgMissionTab, imgMissionPage, imgMissionRow, imgMissionGauge, imgMissionDone});
}
