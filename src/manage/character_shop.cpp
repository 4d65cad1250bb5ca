/*
 * Shows owned characters as a row of cards that can be filtered by job, and handles the taps on it
 * for the player's own screen and for a friend's. initCharacterShop turns the inventory into cards
 * in three steps, listing, sorting and stacking, and each step relies on the one before. Drawing
 * hands the touch areas of tabs and cards to xCharacterShop, where the key functions read them, so
 * input answers to what was last drawn. A tap on a tab runs initCharacterShop again with the list
 * scrolled back to its start.
 */
#include "manage/character_shop.h"

#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "manage/collection.h"
#include "manage/compose.h"
#include "manage/new_marks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "server/player.h"

namespace {

base::Loaded<XIMG> imgCharacterShopBg{"charactershop_bg.chs"};
base::Loaded<XIMG> imgCharacterShopSlot{"charactershop_slot0.png"};
base::Loaded<XIMG> imgCharacterShopTab{"charactershop_tabb.chs"};
base::Loaded<XIMG> imgCharacterInfoGage{"characterinfogage.png"};  // the track above its filling

constexpr int kCloseLesson = 31000;

constexpr ListLayout kCards{Axis::Horizontal, cx - 410, cy + 90, 264, 5, -230};
constexpr Rect kCardsWindow{cx - 550, 0, 1100, lcdH};
constexpr XTOUCH kClose{cx + 515, cy - 275, 100, 100};

// One bar of a card: `value` points to the member of the character's row that is measured, and
// `full` is the amount that fills the bar, so a fameGauge of 20 against 40 asks for half of it.
struct Gauge {
    int XCHARACTERDATA::*value;
    int full;
    Icon icon;
};

constexpr Gauge kProfit{&XCHARACTERDATA::profitGauge, 200, Icon::Gold};
constexpr Gauge kFame{&XCHARACTERDATA::fameGauge, 40, Icon::Fame};
constexpr Gauge kPangTime{&XCHARACTERDATA::pangSeconds, 100, Icon::TimeBonus};
constexpr Gauge kPangScore{&XCHARACTERDATA::pangScorePercent, 200, Icon::Score};

constexpr Gauge jobGauge(Icon icon) { return {&XCHARACTERDATA::jobPercent, 200, icon}; }

struct Tab {
    std::optional<Job> job;
    // Filled from the front: drawGauges stops at the first empty place, so a gauge behind a gap
    // would not show.
    std::array<std::optional<Gauge>, 4> gauges;
};

// Indexed with the number of a CharacterTab, so the rows must keep the order of that enum.
constexpr std::array<Tab, kCharacterTabs> kTabs{{
    {std::nullopt, {kProfit, kFame, kPangTime, kPangScore}},
    {Job::Dj, {kProfit, kFame, jobGauge(Icon::Excitement)}},
    {Job::Bartender, {kProfit, kFame, jobGauge(Icon::SalesSpeed)}},
    {Job::Ticketer, {kProfit, kFame, jobGauge(Icon::VisitRate)}},
    {Job::Dancer, {kProfit, kFame, kPangScore}},
}};

const Tab& currentTab() { return kTabs[toInt(xCharacterShop.tab)]; }

int gradeOf(const CharacterCard& card) { return characterData(card.index).grade; }
bool isMain(const CharacterCard& card) { return card.key == xPlayer.mainCharacter; }

void listCards() {
    const std::optional<Job> job = currentTab().job;
    xCharacterShop.cards.clear();
    for (const auto& [key, record] : xInventoryCharacter) {
        const int index = xUserCharacterData[record].index;
        if (job && characterData(index).job != job) continue;
        xCharacterShop.cards.add(
            {.key = key, .index = index, .working = isWorking(key), .copies = 1, .isNew = checkNewCharacter(key)});
    }
}

// The main character, then the others at work, then the free ones; each group with the highest grade first.
void sortCards() {
    std::span<CharacterCard> cards = xCharacterShop.cards;
    // The tab may have filtered the main character out, and then no place is set aside for it.
    if (const int main = findIndex(cards, isMain); main != kNone) {
        std::swap(cards[0], cards[main]);
        cards = cards.subspan(1);
    }
    // Brings the workers in front of the free cards. The free ones get no set order here; the
    // second pass settles that without moving a worker.
    exchangeSort(cards, [](const CharacterCard& a, const CharacterCard& b) {
        return a.working && (!b.working || gradeOf(a) > gradeOf(b));
    });
    exchangeSort(cards, [](const CharacterCard& a, const CharacterCard& b) {
        if (a.working || b.working) return false;
        // The index breaks ties in grade, which is what brings the copies together for stackCards.
        return gradeOf(a) != gradeOf(b) ? gradeOf(a) > gradeOf(b) : a.index < b.index;
    });
}

// Sorting has put the free copies of a character side by side.
void stackCards() {
    auto& cards = xCharacterShop.cards;
    // Goes backwards so that remove(i) shifts only cards already dealt with, while the counts add
    // up to the left: three copies at places 4, 5 and 6 become 2 at place 5, then 3 at place 4,
    // under the key of the first.
    for (int i = cards.size() - 1; i > 0; --i) {
        CharacterCard& stack = cards[i - 1];
        if (stack.working || cards[i].working || stack.index != cards[i].index) continue;
        stack.copies += cards[i].copies;
        stack.isNew |= cards[i].isNew;
        cards.remove(i);
    }
}

void drawTabs() {
    const Cutout strip = imgCharacterShopTab;
    for (int tab = 0; tab < kCharacterTabs; ++tab) {
        const Cutout face = strip.cell(tab, kCharacterTabs, tab == toInt(xCharacterShop.tab), 2);
        drawButton(xCharacterShop.tabs[tab], face, cx - 280 + face.w * tab + face.w / 2, cy - 146);
    }
}

void drawGauges(const XCHARACTERDATA& character, int x, int y) {
    const Cutout bar = imgCharacterInfoGage;
    for (const std::optional<Gauge>& gauge : currentTab().gauges) {
        if (!gauge) break;
        drawImg(bar.upper(), x + 10, y, Anchor::Left);
        drawImg(bar.lower().filled(character.*gauge->value, gauge->full), x + 10, y, Anchor::Left);
        drawIcon(x, y, gauge->icon, IconSize::Small);
        y += 41;
    }
}

void drawCard(const ListRow& row) {
    CharacterCard& card = xCharacterShop.cards[row.index];
    const XCHARACTERDATA& character = characterData(card.index);
    const int x = row.x;
    const int y = row.y;

    drawButton(xCharacterShop.cardAreas[row.slot], imgCharacterShopSlot, x, y);
    gDrawString(x, y - 140, character.name, Anchor::Center, 25, kCardTextColor);
    drawGradeStars(x - 63, y - 106, character.grade);
    drawCardDancer(card.dancer, card.key, x - 35, y + 90);
    drawJobIcon(x + 52, y - 31, character.job);
    drawGauges(character, x + 24, y + 14);
    drawWorkingBadge(x - 110, y - 150, card.key);
    drawCopiesBadge(x + 109, y - 161, card.copies);
    if (card.isNew) drawNewBadge(x + 92, y - 150);

    if (!xCharacterShop.detailOpen && !card.working && character.grade == 0) {
        const bool last = row.index == xCharacterShop.cards.size() - 1;
        addTutoKeyAt({kComposeLesson}, {x, y}, last ? "합성하실 캐릭터를 선택해주세요." : kNoHint, HintSide::UpperLeft);
    }
}

bool keyTabs() {
    const int tab = pressedIndex(xCharacterShop.tabs);
    if (tab == kNone) return false;
    xCharacterShop.tab = CharacterTab{tab};
    // Reset before initCharacterShop, which may set an offset of its own for the lesson.
    xCharacterShop.list = {};
    initCharacterShop();
    return true;
}

}  // namespace

void initCharacterShop() {
    listCards();
    sortCards();
    stackCards();
    // The lesson points at the last card.
    if (!xWorldMap.visiting && atTutoStep(kComposeLesson)) {
        // Uses the number of cards after stacking, so it has to come after the three steps above.
        xCharacterShop.list.offset = 265 * (kCards.visible - xCharacterShop.cards.size()) + kCards.extra;
    }
}

void drawCharacterShop() {
    XCHARACTERSHOP& shop = xCharacterShop;
    // Off the player's own screen, neither the collection button nor the detail panel is drawn.
    const bool own = onScreen(Screen::CharacterShop);

    drawImg(imgCharacterShopBg, cx, cy);
    if (xEventCompose.characterDiscount) drawImg(imgEventCompose[1], cx - 473, cy - 225);
    // Counts each copy in the inventory, whatever the tab or the stacking.
    gDrawString(cx - 555, cy - 117, format("캐릭터수 %d/%d", xInventoryCharacter.size(), kCharacterLimit), Anchor::Left,
                20, kCardTextColor);
    setBackTarget(kClose);
    addTutoKeyAt({kCloseLesson}, kClose.center(), kNoHint, HintSide::LowerLeft);
    if (own) {
        drawButton(shop.collection, atlasFrame(kConfirmButtonFrame).lower(), cx + 470, cy - 145, "도감보기", 30,
                   kLinkOutline);
    }
    drawTabs();
    {
        ScopedClip clip(kCardsWindow);
        // drawCard sets the areas of the rows in view only; without this, a slot left empty by a
        // shorter list would still take taps where its old card stood.
        shop.cardAreas.fill(kNoTouch);
        for (const ListRow& row : scrollList(shop.list, kCards, shop.cards.size())) drawCard(row);
    }
    if (own && shop.detailOpen) drawCharacterShopInfo();
}

void keyCharacterShop(const ScreenTouch&) {
    XCHARACTERSHOP& shop = xCharacterShop;
    if (shop.detailOpen) return keyCharacterShopInfo();
    if (keyTabs()) return;

    if (pressed(kClose)) {
        closeScreen(Screen::CharacterShop);
        clearNewCharacterIcons();
    } else if (pressed(shop.collection)) {
        openCollection(Screen::CharacterShop, CollectionKind::Characters);
    } else if (const CharacterCard* card = elementAt(shop.cards, feedList(shop.list, shop.cardAreas))) {
        // The key is kept and not the place in the list, since the cards get rebuilt and a place
        // could then mean another card.
        shop.pickedKey = card->key;
        shop.detailOpen = true;
    }
}

void keyCharacterShopFriend(const ScreenTouch&) {
    if (keyTabs()) return;
    if (pressed(kClose)) return closeScreen(Screen::CharacterShopFriend);
    // Lets the list scroll and drops the answer, so a tap on a friend's card opens nothing.
    feedListTapped(xCharacterShop.list);
}

void characterShopPictures(bool load) {
    loadOrFreePictures(load, {imgCharacterShopBg, imgCharacterShopSlot, imgCharacterShopTab, imgCharacterInfoGage,
                              imgCharacterShopInfoBg});
}
