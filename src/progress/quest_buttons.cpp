// The three quest buttons on the club's left edge, with their badges and tickers.

#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "progress/quest_hud.h"
#include "progress/quest_screens.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/text.h"

namespace {

constexpr int kTickerFrame = 4084;
constexpr int kQuestButtonFrame = 4085;

constexpr int kQuestY = 280;
constexpr int kMissionY = 380;
constexpr int kEventQuestY = 480;
constexpr int kMissionTouchSize = 80;

constexpr int kTickerTicks = 150;
constexpr int kTickerTextSize = 20;
constexpr int kTickerLongestText = 500;  // pixels
constexpr int kTickerClipWidth = 600;

// slide moves the three buttons to the left together, since the buttons, badges and tickers here
// take their x from this.
int buttonX() { return 65 - xWorldMapUi.slide; }

bool placingDancer() { return onScreen(Screen::StageEdit) && xStageEdit.chosenKey != kNone; }

// The ticker of a line, which slides out from behind its button.
void drawQuestBar(int x, int y, XQUESTLINE& line) {
    const SlidePose pose = slidePoseAt(line.tickerFrame);
    // The text is anchored at its right end and counted as at most 500 wide, so a much longer one
    // loses its beginning at the clip, not its end. At offset 0 the bar then ends at 500 + 55 + 15
    // = 570, inside the clip of 600.
    const int textEnd =
        x + pose.offset + std::min(getLabelWidth(line.ticker, kTickerTextSize), kTickerLongestText) + 55;

    ScopedClip clip(x, 0, kTickerClipWidth, lcdH);
    drawPacker(kTickerFrame, textEnd + 15, y, Anchor::Right);
    ScopedAlpha alpha(pose.textAlpha);
    gDrawString(textEnd, y, line.ticker, Anchor::Right, kTickerTextSize, kWhite);
    // Only the ticker being drawn grows older, so the others wait at their present frame.
    line.tickerFrame += xGame.ticks;
}

// Tickers run one at a time, in the order of their lines.
void drawFirstTicker(QuestKind kind, int y) {
    const Quests shown = shownQuests(kind);
    // A ticker starts when its frame is set to 0 and is over at 150. An earlier line that starts
    // anew takes the place of a later one, which goes on afterwards from where it stopped.
    const int row = findIndex(shown, [](Quest quest) { return quest.line().tickerFrame < kTickerTicks; });
    if (row != kNone) drawQuestBar(buttonX(), y, shown[row].line());
}

void drawFace(XTOUCH& touch, const Cutout& face, int y) {
    drawButton(touch, face, buttonX(), y);
    if (!inOwnClub()) drawImg(imgQuestIconClose, buttonX(), y);
}

void drawBadge(int y, Notice notice) { drawNoticeBadge(buttonX() + 33, y - 33, notice); }

void drawFamilyButton(QuestKind kind, XTOUCH& touch, const Cutout& face, int y) {
    // Comes before the face, which then covers the ticker's start.
    drawFirstTicker(kind, y);
    drawFace(touch, face, y);
    const Quests shown = shownQuests(kind);
    // One badge at most: a waiting reward outranks a new quest, and the plain count shows only
    // without either.
    if (hasQuestReward(kind)) {
        drawBadge(y, Notice::RewardReady);
    } else if (std::ranges::any_of(shown, [](Quest quest) { return quest.line().state == QuestState::New; })) {
        drawBadge(y, Notice::New);
    } else if (!shown.empty()) {
        drawCountBadge(buttonX() + 28, y - 33, shown.size());
    }
}

}  // namespace

void drawQuestList() {
    if (placingDancer()) return;
    drawFamilyButton(QuestKind::Story, xQuestButtons.quests, atlasFrame(kQuestButtonFrame), kQuestY);
}

void drawEventQuestList() {
    if (placingDancer() || xEventQuest.shown.empty()) return;
    drawFamilyButton(QuestKind::Event, xQuestButtons.eventQuests, imgEventQuestListIcon, kEventQuestY);
}

void drawMissionQuestList() {
    if (placingDancer()) return;
    drawFace(xQuestButtons.missions, imgMissionQuestListIcon, kMissionY);
    // Has to follow drawFace, which sets the touch area by the picture; here it becomes a fixed
    // square of 80.
    xQuestButtons.missions = XTOUCH::centered(buttonX(), kMissionY, kMissionTouchSize, kMissionTouchSize);
    if (std::ranges::any_of(kMissionTabs, hasQuestReward)) drawBadge(kMissionY, Notice::RewardReady);
}
