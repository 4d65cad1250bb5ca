// Choosing the deck: its slots and presets above, the owned characters in the middle, the floor's buffs below.

#include "club/world_map.h"
#include "manage/dancer_edit.h"
#include "minigames/infinite/deck.h"
#include "minigames/infinite/pages.h"
#include "minigames/infinite/score.h"
#include "minigames/infinite/team_buffs.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/text_format.h"

namespace {

const auto& [imgPanel, imgCard, imgSlot, imgAddButton, imgInDeck, imgSelection, imgBuffBadge, imgBuffMet] =
    imgInfiniteSetting;

constexpr XTOUCH kClose{cx + 540, cy - 320, 80, 80};
constexpr XTOUCH kStart = XTOUCH::centered(cx + 450, cy + 280, 260, 90);
constexpr int kScoreX = cx + 506;

constexpr ListLayout kCards{
    .axis = Axis::Horizontal, .x = cx - 434, .y = cy + 42, .itemSize = 264, .visible = 5, .extra = -170};
constexpr Rect kCardWindow{cx - 578, cy - 146, 1166, 376};

constexpr Color kBuffedScoreColor{250, 65, 25};
constexpr Color kMetBuffColor{34, 255, 214};

// Indexed by the list's visible slots, not by card. drawCards sets the areas and
// keyInfiniteSetting reads them, so taps are tested against what was drawn last.
base::Record<std::array<XTOUCH, kCards.visible + 1>> cardAreas;

// Slots are 88 apart and 80 wide, which leaves a gap of 8 between touch areas. Slot 2, for
// example, is centred at cx - 368.
constexpr XTOUCH slotArea(int slot) { return XTOUCH::centered(cx - 544 + 88 * slot, cy - 200, 80, 80); }
constexpr XTOUCH presetTab(int preset) { return XTOUCH::centered(cx + 230 + 52 * preset, cy - 190, 45, 45); }
// Both buttons are placed from the card's centre, so drawing and tapping must pass the same point.
// At 58 to either side and 112 wide they leave 4 between them.
constexpr XTOUCH dancesButton(Point card) { return XTOUCH::centered(card.x - 58, card.y + 136, 112, 56); }
constexpr XTOUCH addButton(Point card) { return XTOUCH::centered(card.x + 58, card.y + 136, 112, 56); }

void drawDeck() {
    for (int slot = 0; slot < countOf(deckSlots()); ++slot) {
        const auto [x, y] = slotArea(slot).center();
        drawImg(imgSlot, x, y);
        // Declared after the slot's picture, so it shrinks the icon alone, and it ends with each
        // pass of the loop.
        ScopedScale scale(80);
        if (const int key = deckSlots()[slot]; key != kNone) drawCharacterIcon(x, y, userCharacter(key).index);
    }
    const Point tab = presetTab(xInfiniteSetting.preset).center();
    drawImg(imgPartyOpen_select, tab.x, tab.y);
    // The score kept in the save game is above, the score of the deck as it stands now below.
    gDrawString(kScoreX, cy - 220, setCommaNum(xSaveGame.infiniteDeckScore), Anchor::Center, 20, kTextTan);
    gDrawString(kScoreX, cy - 187, setCommaNum(infiniteDeckScore()), Anchor::Center, 35, kCardTextColor);
}

void drawBuffs() {
    constexpr int kRows = 2;
    for (int i = 0; const TeamBuff& buff : chosenFloor().buffs) {
        // Fills a column of two before moving right: buff 3 lands in column 1, row 1, at cx - 253,
        // cy + 305.
        const Point at{cx - 543 + 290 * (i / kRows), cy + 268 + 37 * (i % kRows)};
        // Tested for the picked character, not for the whole deck, so the highlights can change
        // when another card is tapped.
        const bool met = getInfiniteBuff(buff, xInfinite.pickedKey) > 0;
        drawInfiniteMissionIcon(at.x, at.y, buff, 80);
        gDrawString(at.x + 22, at.y, getInfiniteInfo(buff), Anchor::Left, 23, met ? kMetBuffColor : kWhite);
        if (met) drawImg(imgBuffMet, at.x - 16, at.y - 8);
        ++i;
    }
}

void drawDancer(CardDancer& dancer, const UserCharacter& character, int x, int y) {
    // Looks the dance up again on each call, so once danceSlot moves on, the next tick and the
    // drawing use the new dance.
    const auto motion = [&] { return danceMotion(character.infiniteDances[dancer.danceSlot]); };
    passHoldSeconds(dancer);
    // The animation advances as part of drawing, so a card that the list does not show stands
    // still. The next slot is held at 0 or above because it indexes infiniteDances, even when
    // getNextDanceSlot answers with a negative number.
    for (int tick = 0; tick < xGame.ticks; ++tick) {
        if (prcCardDancer(dancer, motion()))
            dancer.danceSlot = std::max(getNextDanceSlot(character, dancer.danceSlot), 0);
    }
    drawCharacter(character.index, motion(), dancer.frame, x, y);
}

void drawCardScore(int key, int x, int y) {
    const int percent = infiniteBuffPercent(key);
    gDrawString(x, y + 86, setCommaNum(getInfiniteScore(key)), Anchor::Center, 28,
                percent > 0 ? kBuffedScoreColor : kCardTextColor);
    if (percent <= 0) return;

    const Point badge{x + 86, y + 72};
    {
        // The braces end the rotation before the percentage is written, so the badge turns and its
        // text stays upright.
        ScopedRotation turning(2 * prcCnt % 360);
        drawImg(imgBuffBadge, badge.x, badge.y);
    }
    gDrawString(badge.x, badge.y, format("%d%%", percent), Anchor::Center, 19, kWhite);
}

void drawCard(DeckCard& card, int x, int y) {
    const UserCharacter& character = userCharacter(card.key);
    const XCHARACTERDATA& row = characterData(character.index);
    gDrawString(x, y - 149, row.name, Anchor::Center, 25, kCardTextColor);
    drawGradeStars(x - 100, y - 108, row.grade);
    drawJobIcon(x + 96, y - 149, row.job, 70);
    for (int i = 0; const int dance : scoringDances(card.key)) {
        // Two icons a row: the fourth dance, i = 3, goes to x + 97, y - 35.
        drawScaledDanceIcon(x + 62 + 35 * (i % 2), y - 70 + 35 * (i / 2), dance, 35);
        ++i;
    }
    drawDancer(card.dancer, character, x - 40, y + 38);
    drawCardScore(card.key, x, y);

    const bool inDeck = checkInfiniteSettingUse(card.key);
    const Point add = addButton({x, y}).center();
    drawImg(whole(imgAddButton).row(inDeck, 2), add.x, add.y);
    if (inDeck) drawImg(imgInDeck, x + 80, y - 108);
    if (card.key == xInfinite.pickedKey) drawImg(imgSelection, x, y);
}

void drawCards() {
    ScopedClip clip(kCardWindow);
    // Clears the areas of slots that may not be drawn this time; otherwise an old area could still
    // take a tap.
    cardAreas.fill(kNoTouch);
    for (const ListRow& row : scrollList(xInfiniteSetting.cardList, kCards, xInfiniteSetting.cards.size())) {
        drawButton(cardAreas[row.slot], imgCard, row.x, row.y);
        drawCard(xInfiniteSetting.cards[row.index], row.x, row.y);
    }
}

void tapCard(int key, Point card) {
    // The add button is tested first and returns, so adding a character does not pick its card.
    // With a full deck, or a character already in it, the tap does nothing and makes no sound.
    if (touchCheck(addButton(card))) {
        if (addToDeck(key)) playSnd(Sound::Tap);
        return;
    }
    // A tap anywhere else picks the card. The dances button does so too before it opens the
    // editor, so the picked character is the one whose card was tapped.
    xInfinite.pickedKey = key;
    if (touchCheck(dancesButton(card))) {
        openScreen(Screen::DancerEdit);
        initDancerEdit(Screen::Infinite);
    }
}

void switchPreset(int preset) {
    if (preset == xInfiniteSetting.preset) return;
    // Has to come first: settingInfiniteDeck clears the deck and the dances of all owned
    // characters, and saveInfiniteDeck stores under the preset that is still current.
    saveInfiniteDeck();
    settingInfiniteDeck(preset);
}

}  // namespace

void drawInfiniteSetting() {
    drawImg(imgPanel, cx, cy);
    setBackTarget(kClose);
    gDrawStringBold(cx + 474, cy + 284, format("%d 시작하기", chosenFloor().hearts), Anchor::Center, 35, kWhite,
                    kActionOutline);
    drawDeck();
    drawBuffs();
    drawCards();
}

void keyInfiniteSetting() {
    // Each branch that handles a press returns, so one tap does one thing, and the list gets the
    // input only when no slot, tab or button took it.
    for (int slot = 0; slot < countOf(deckSlots()); ++slot) {
        if (!pressed(slotArea(slot))) continue;
        // Takes the character out of the deck but leaves its dances equipped. On an empty slot
        // this changes nothing.
        deckSlots()[slot] = kNone;
        return;
    }
    for (int preset = 0; preset < kDeckPresets; ++preset) {
        if (pressed(presetTab(preset))) return switchPreset(preset);
    }
    if (pressed(kClose)) {
        xInfinite.state = InfiniteState::FloorList;
        return saveInfiniteDeck();
    }
    if (pressed(kStart)) return startChallenge();

    const int tapped = feedListWithin(xInfiniteSetting.cardList, cardAreas, kCardWindow);
    if (const DeckCard* card = elementAt(xInfiniteSetting.cards, tapped)) {
        // Two different indexes: tapped counts through all the cards, touchedIndex through the
        // areas on the screen. The area's centre is the point from which the card's buttons were
        // placed.
        tapCard(card->key, cardAreas[touchedIndex(cardAreas)].center());
    }
}
