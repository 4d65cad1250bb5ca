// The three quest buttons on the club's left edge, with their badges and tickers.

#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "progress/quest_hud.h"
#include "progress/quests.h"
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

int buttonX() { return 65 - xWorldMapUi.slide; }

bool placingDancer() { return onScreen(Screen::StageEdit) && xStageEdit.chosenKey != kNone; }

void drawTicker(int x, int y, XQUESTLINE& line) {
    if (line.tickerFrame >= kTickerTicks) return;
    const SlidePose pose = slidePoseAt(line.tickerFrame);
    const int textEnd = x + pose.offset + std::min(getLabelWidth(line.ticker, kTickerTextSize), kTickerLongestText) + 55;

    ScopedClip clip(x, 0, kTickerClipWidth, lcdH);
    drawPacker(kTickerFrame, textEnd + 15, y, Anchor::Right);
    ScopedAlpha alpha(pose.textAlpha);
    gDrawString(textEnd, y, line.ticker, Anchor::Right, kTickerTextSize, kWhite);
    line.tickerFrame += xGame.ticks;
}

// Tickers run one at a time, in the order of their lines.
template <class Family>
void drawFirstTicker(const Family& family, void (*drawBar)(int x, int y, int line), int y) {
    const int row = findIndex(family.shown, [&](int line) { return family.lines[line].tickerFrame < kTickerTicks; });
    if (row != kNone) drawBar(buttonX(), y, family.shown[row]);
}

template <class Family, class Table>
bool hasReward(const Family& family, const Table& table) {
    return std::ranges::any_of(family.shown, [&](int index) {
        const XQUESTLINE& line = family.lines[index];
        return line.state != QuestState::Finished && isStepComplete(line, questStepData(table, index, line.step));
    });
}

bool hasDateReward(const QuestFamily<kMaxDateQuests>& family, const List<XQUESTSTEP, kMaxDateQuests>& table) {
    for (int index = 0; index < table.size(); ++index) {
        const XQUESTLINE& line = family.lines[index];
        if (line.state != QuestState::Finished && isStepComplete(line, table[index])) return true;
    }
    return false;
}

void drawFace(XTOUCH& touch, const Cutout& face, int y) {
    drawButton(touch, face, buttonX(), y);
    if (!inOwnClub()) drawImg(imgQuestIconClose, buttonX(), y);
}

void drawBadge(int y, Notice notice) { drawNoticeBadge(buttonX() + 33, y - 33, notice); }

template <class Family, class Table>
void drawFamilyBadge(const Family& family, const Table& table, int y) {
    if (hasReward(family, table)) {
        drawBadge(y, Notice::RewardReady);
    } else if (std::ranges::any_of(family.shown, [&](int line) { return family.lines[line].state == QuestState::New; })) {
        drawBadge(y, Notice::New);
    } else if (!family.shown.empty()) {
        drawCountBadge(buttonX() + 28, y - 33, family.shown.size());
    }
}

}  // namespace

void drawQuestBar(int x, int y, int line) { drawTicker(x, y, xQuest.lines[line]); }

void drawEventQuestBar(int x, int y, int line) { drawTicker(x, y, xEventQuest.lines[line]); }

void drawQuestList() {
    if (placingDancer()) return;
    drawFirstTicker(xQuest, drawQuestBar, kQuestY);
    drawFace(xQuestButtons.quests, atlasFrame(kQuestButtonFrame), kQuestY);
    drawFamilyBadge(xQuest, xQuestData, kQuestY);
}

void drawEventQuestList() {
    if (placingDancer() || xEventQuest.shown.empty()) return;
    drawFirstTicker(xEventQuest, drawEventQuestBar, kEventQuestY);
    drawFace(xQuestButtons.eventQuests, imgEventQuestListIcon, kEventQuestY);
    drawFamilyBadge(xEventQuest, xEventQuestData, kEventQuestY);
}

void drawMissionQuestList() {
    if (placingDancer()) return;
    drawFace(xQuestButtons.missions, imgMissionQuestListIcon, kMissionY);
    xQuestButtons.missions = XTOUCH::centered(buttonX(), kMissionY, kMissionTouchSize, kMissionTouchSize);
    if (hasReward(xMissionQuest, xMissionQuestData) || hasDateReward(xDayQuest, xDayQuestData) ||
        hasDateReward(xWeekQuest, xWeekQuestData)) {
        drawBadge(kMissionY, Notice::RewardReady);
    }
}
