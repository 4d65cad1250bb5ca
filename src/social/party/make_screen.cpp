// Choosing the concept and the level of a new party, and claiming the reward for a cleared one.

#include "club/counters.h"
#include "club/effects/particles.h"
#include "club/effects/rays.h"
#include "club/floor/lesson_marks.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "progress/rewards.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/names.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "runtime/text.h"
#include "runtime/text_input.h"
#include "server/messages/party_rooms.h"
#include "social/party_rooms.h"

namespace {

constexpr int kWindowY = cy + 30;
constexpr int kHeaderY = 116;
constexpr int kTabsY = 202;
constexpr int kTabWidth = 180;
constexpr XTOUCH kNameBox = XTOUCH::centered(cx - 50, kHeaderY, 540, 54);
constexpr XTOUCH kPasswordToggle{cx + 250, kHeaderY - 30, 210, 60};
constexpr XTOUCH kCardsArea{cx - 536, 288, 1072, 404};
// Four cards 264 apart have their middles from cx - 396 to cx + 396, even about the screen's
// middle; y is the middle of kCardsArea, 288 + 404 / 2.
constexpr ListLayout kCards{.axis = Axis::Horizontal, .x = cx - 396, .y = 490, .itemSize = 264, .visible = 4};
constexpr int kRewardAbove = 74;  // the card's middle

base::Loaded<std::array<XIMG, 6>> imgPartyMake = pictureSet<6>("partymake%d.png");
const auto& [imgWindow, imgTabs, imgCard, imgCardButton, imgCardCover, imgCardMarks] = imgPartyMake;

// The values are picture rows: drawTabs passes them straight to cell(), so they must keep the
// order of the art.
enum class TabLook { Idle = 0, Selected = 1, OutOfReach = 2 };

// Touch areas that drawing fills in and keyPartyMake reads, so a tap is tested against what the
// last frame showed.
struct Controls {
    XTOUCH close;
    std::array<XTOUCH, kPartyConceptCount> tabs;
    XDRAGSCROLL list;
    // Indexed by the card's slot on screen, not by its level. There is one more than the visible
    // four because a half-scrolled list shows parts of five cards.
    std::array<XTOUCH, kCards.visible + 1> cards, openButtons, infoButtons;
};

base::Record<Controls> controls;

int conceptIndex() { return toInt(xPartyTime.partyConcept); }
// Levels count from 0, so the number cleared is also the next one to clear: with 3 cleared, levels
// 0 to 2 are done and this gives 3. Once the last level is claimed it matches no card.
int levelToClear() { return xPartyTime.clearedLevels[conceptIndex()]; }
// A level won but not yet claimed is still the level to clear; claimReward is what moves the count
// on.
bool rewardWaits(int level) { return level == levelToClear() && xPartyTime.rewardPending[conceptIndex()]; }
bool furnishedFor(int level) { return level <= getPartyConceptLv(xPartyTime.partyConcept); }

void drawTabs() {
    for (int i = 0; i < kPartyConceptCount; ++i) {
        // Doubling the index keeps half a tab's pitch in whole numbers: four tabs would stand at
        // cx - 270, cx - 90, cx + 90 and cx + 270.
        const int x = cx + (2 * i + 1 - kPartyConceptCount) * kTabWidth / 2;
        TabLook look = getPartyConceptLv(PartyConcept{i}) == kNone ? TabLook::OutOfReach : TabLook::Idle;
        // Comes last so that the chosen tab looks selected even when its concept is out of reach.
        if (i == conceptIndex()) look = TabLook::Selected;
        drawButton(controls.tabs[i], whole(imgTabs).cell(i, kPartyConceptCount, toInt(look), 3), x, kTabsY);
        gDrawString(x, kTabsY + 56, setCommaNum(xInteriorTotals.conceptScores[i]), Anchor::Center, 24, kTextBrown);
    }
}

void drawReward(int level, Reward reward, Point at) {
    const bool next = level == levelToClear();
    if (next && !rewardWaits(level) && furnishedFor(level)) {
        drawRays(at);
        // A sparkle starts on every tenth count, and only while the card's middle is inside the
        // list, so a card scrolled past the edge throws none.
        if (gameCnt % 10 == 0 && at.x > kCardsArea.x && at.x < kCardsArea.x + kCardsArea.w) {
            makeBlinkEff({at.x + ranDom(-50, 50), at.y + ranDom(-50, 50)}, Twinkle::Falling);
        }
    }
    drawImg(whole(imgCardMarks).column(rewardWaits(level), 2), at.x, at.y);
    if (!next) return;
    const std::string amount = format(" %s", rewardText(reward).c_str());
    // Centres icon and label as a pair. A label 60 wide runs from at.x - 12 to at.x + 48 with the
    // icon's middle at at.x - 30, which balances for an icon 36 wide.
    const int left = at.x + 18 - getLabelWidth(amount, 26) / 2;
    drawIconGiftType(left - 18, at.y + 78, reward, IconSize::Small);
    gDrawString(left, at.y + 78, amount, Anchor::Left, 26, kTextBrown);
}

// Why the level cannot be opened yet, or nothing. A cleared level's reward can be claimed even under the cover.
std::string obstacleTo(int level, const XPARTYDATA& rules) {
    // The concept score is tested first, so a level blocked on both counts reports the score.
    // Levels already cleared pass the second test and can be opened again.
    if (!furnishedFor(level)) {
        return format("%s 컨셉 점수\n%s 이상", getPartyConceptName(conceptIndex()),
                      setCommaNum(rules.requiredConceptScore).c_str());
    }
    return level > levelToClear() ? "이전 레벨 파티\n클리어시 오픈" : "";
}

void drawCard(const ListRow& card) {
    const auto [level, slot, x, y] = card;
    const XPARTYDATA& rules = partyData(xPartyTime.partyConcept, level);
    drawButton(controls.cards[slot], imgCard, x, y);
    drawReward(level, rules.clearReward, {x, y - kRewardAbove});
    gDrawString(x + 14, y + 50, setTimeNum2(rules.seconds), Anchor::Center, 24, kTextBrown);
    gDrawString(x + 14, y + 92, format("%d점", rules.targetScore), Anchor::Center, 24);

    drawButton(controls.openButtons[slot], whole(imgCardButton).row(rewardWaits(level), 2), x, y + 152);
    if (!rewardWaits(level)) {
        drawIconStringBold(Icon::Heart, IconSize::Small, format("%d", rules.openHearts), x - 84, y + 150, Anchor::Left,
                           28, kWhite, kConfirmOutline);
    }
    if (level == 0) {
        addTutoKeyAt({kOpenPartyLesson}, {x, y + 152}, "다양한 컨셉의 파티를 선택하실 수 있습니다.",
                     HintSide::UpperRight);
    }

    // The cover goes over the finished card and its button; the title is drawn after it, in white,
    // to stay readable on top.
    const std::string obstacle = obstacleTo(level, rules);
    if (!obstacle.empty()) {
        drawImg(imgCardCover, x, y);
        gDrawString(x, y - 6, obstacle, Anchor::Center, 26, kWhite);
    }
    gDrawString(x, y - 169, format("파티 Lv.%d", level + 1), Anchor::Center, 28,
                obstacle.empty() ? kTextBrown : kWhite);
    // Slots pass from one level to another as the list scrolls, so the area is emptied first.
    // Otherwise a card with a waiting reward, which has no info button, would keep the area of the
    // card before it.
    controls.infoButtons[slot] = kNoTouch;
    if (!rewardWaits(level)) drawButton(controls.infoButtons[slot], imgGachaInfoIcon, x + 88, y - 112);
}

// The count and the flag change together: were the flag left set, the next level would at once
// look won as well.
void claimReward() {
    ++xPartyTime.clearedLevels[conceptIndex()];
    xPartyTime.rewardPending[conceptIndex()] = false;
    requestPartyClearGift(xPartyTime.partyConcept);
    showNotice("선물함으로 보상이 지급되었습니다.");
}

// partyRules() takes no level, so tapCard has to store it in xPartyTime first. Short of hearts,
// nothing is paid, sent or counted for quests.
void openParty(int level) {
    if (!canPay(Currency::Hearts, partyRules().openHearts)) return;
    pay(Currency::Hearts, partyRules().openHearts, "파티 개설");
    xWorldMap.connecting = true;
    requestPartyMake();
    setQuest(QuestCode::OpenPartyOfLevel, level, 1);
    setQuest(QuestCode::OpenParty, kNone, 1);
    setQuest(QuestCode::OpenPartyOfConcept, conceptIndex(), 1);
}

void tapCard(int level) {
    // The list reports a level, but the buttons are kept by slot, so the slot is looked up again
    // from the touch.
    const int slot = touchedIndex(controls.cards);
    xPartyTime.level = level;
    if (releasedQuietly(controls.infoButtons[slot])) return setGiftInfo(level, xPartyTime.partyConcept);
    if (!releasedQuietly(controls.openButtons[slot])) return;
    // One button both claims and opens. Returning here keeps a single tap from claiming the reward
    // and then paying for a new party.
    if (rewardWaits(level)) return claimReward();
    if (obstacleTo(level, partyRules()).empty()) openParty(level);
}

void togglePassword() {
    // The exchange clears the password and tells whether there was one: a set password is simply
    // dropped, and only an open party goes on to ask for a new one.
    if (std::exchange(xPartyMake.password, kNoPassword).view() != kNoPassword) return;
    xPartyMake.askingPassword = true;
    initPartyPass(PartyDoor::Making);
}

}  // namespace

// Walks down from the highest level to the first whose requirement the score meets: with
// requirements 0, 100 and 300, a score of 150 gives level 1. Below the first requirement it ends
// at -1, so furnishedFor refuses each level.
int getPartyConceptLv(PartyConcept partyConcept) {
    const int score = xInteriorTotals.conceptScores[toInt(partyConcept)];
    int level = kPartyLevelCount - 1;
    while (level >= 0 && partyData(partyConcept, level).requiredConceptScore > score) --level;
    return level;
}

void initPartyMake() {
    initNewRead();
    xPartyTime.partyConcept = PartyConcept::Free;
    xPartyMake = {.name = format("%s님의 파티입니다.", xPlayer.nickname.c_str()), .password = kNoPassword};
    controls.list = {};
}

void drawPartyMake() {
    drawPopupBg();
    drawImg(imgWindow, cx, kWindowY);
    drawCloseButton(controls.close, cx + 530, kHeaderY);
    gDrawString(kNameBox.x + 26, kHeaderY, xPartyMake.name, Anchor::Left, 26, kWhite);
    if (xPartyMake.password.view() != kNoPassword) drawImg(imgPartyOpen_select, kPasswordToggle.x + 32, kHeaderY - 3);
    drawTabs();
    {
        ScopedClip clip(kCardsArea.x, kCardsArea.y, kCardsArea.w, kCardsArea.h);
        // Slots that get no card this frame must not answer taps with an area left from an earlier
        // one.
        controls.cards.fill(kNoTouch);
        for (const ListRow& card : scrollList(controls.list, kCards, kPartyLevelCount)) drawCard(card);
    }
    if (xPartyMake.askingPassword) drawPartyPass();
}

void keyPartyMake(const ScreenTouch& touch) {
    // While the password is being asked for, its dialog takes all touches and nothing beneath it
    // reacts.
    if (xPartyMake.askingPassword) return keyPartyPass(touch);
    if (pressed(controls.close)) return closeScreen(Screen::PartyMake, Screen::PartyList);
    if (pressed(kNameBox)) return setTextField(TextInput::NewPartyName);
    if (pressed(kPasswordToggle)) return togglePassword();
    if (const int tab = pressedIndex(controls.tabs); tab != kNone) {
        xPartyTime.partyConcept = PartyConcept{tab};
        return;
    }
    // Cards at the ends reach beyond the clipped strip, so a tap counts only when it also falls
    // inside kCardsArea.
    if (const int level = feedList(controls.list, controls.cards); level != kNone && touchCheck(kCardsArea))
        tapCard(level);
}

void partyMakePictures(bool load) { loadOrFreePictures(load, {imgPartyMake, Atlas{8}}); }

void setPartyMakeName(std::string_view name) { xPartyMake.name = name; }
