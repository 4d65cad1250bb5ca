// The panel from which a character of the inventory is sold, composed or made the main one.

#include "club/counters.h"
#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "manage/character_shop.h"
#include "manage/compose.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "server/messages/inventory.h"
#include "social/party.h"

namespace {

constexpr Color kValueColor{136, 86, 45};

constexpr XTOUCH kClose{cx + 200, cy - 270, 100, 100};
constexpr XTOUCH kSell = XTOUCH::centered(cx - 116, cy + 228, 200, 50);
constexpr XTOUCH kCompose = XTOUCH::centered(cx + 116, cy + 228, 200, 50);
constexpr XTOUCH kMakeMain = XTOUCH::centered(cx - 103, cy + 150, 200, 80);

// Leads from the key of the owned character to its kind in the character table. It has to be
// called before a sale clears the key.
int pickedIndex() { return userCharacter(xCharacterShop.pickedKey).index; }

// `y` is the icon's.
void drawValue(int x, int y, Icon icon, std::string_view label, std::string_view value) {
    drawIcon(x, y, icon, IconSize::Medium);
    gDrawString(x, y + 30, label, Anchor::Center, 15, kTextTan);
    gDrawString(x, y + 53, value, Anchor::Center, 20, kValueColor);
}

// Calls draw for every slot, also where the entry is kNone. The slots lie 65 apart: at cx + 57, cx
// + 122 and cx + 187.
void drawSkills(const std::array<int, 3>& skills, void (*draw)(int x, int y, int skill)) {
    for (int i = 0; i < countOf(skills); ++i) {
        const Point at{cx + 57 + 65 * i, cy + 1};
        drawScaled(imgSkillSlot, at.x, at.y, 115);
        draw(at.x, at.y, skills[i]);
    }
}

void drawJobValues(const XCHARACTERDATA& character) {
    constexpr int kY = cy - 116;
    constexpr int kThirdX = cx + 181;
    const std::string percent = format("+%d%%", character.jobPercent);

    drawValue(cx + 59, kY, Icon::Gold, "수익금", std::to_string(character.income));
    drawValue(cx + 120, kY, Icon::Fame, "명성도", std::to_string(character.fame));
    // Gold and fame are shown for each job; the rest differs. The DJ's value has no percent sign,
    // a bartender adds its drinks, and a dancer shows its dances in place of a third value.
    switch (character.job) {
        case Job::Dj: return drawValue(kThirdX, kY, Icon::Excitement, "흥분도", std::to_string(character.jobPercent));
        // Here a ticket seller's visit rate has the icon of a bartender's sales speed; the cards have its own.
        case Job::Ticketer: return drawValue(kThirdX, kY, Icon::SalesSpeed, "방문확률", percent);
        case Job::Bartender:
            drawValue(kThirdX, kY, Icon::SalesSpeed, "판매속도", percent);
            return drawSkills(character.specialDrinks, [](int x, int y, int drink) { drawBarItem(x, y, drink, 30); });
        case Job::Dancer:
            return drawSkills(character.specialDances,
                              [](int x, int y, int dance) { drawScaledDanceIcon(x, y, dance, 55); });
    }
}

void changeMainCharacter(int key) {
    // This and the next call need the old main character, so they come before
    // xPlayer.mainCharacter changes.
    if (UserCharacter* retired = meetUserCharacter(xPlayer.mainCharacter)) retired->dances.fill(kNone);
    requestSetDance(xPlayer.mainCharacter);
    requestSetMainCharacter(key);

    xPlayer.mainCharacter = ownUser().mainCharacter = key;
    XSHOPNPC& avatar = xShopNpc[kOwnerSlot];
    avatar.userCharacterKey = key;
    avatar.face.id = userCharacter(key).index;
    // Read through the new face id, which therefore has to be set first.
    avatar.gender = characterData(avatar.face.id).gender;
    updateWorkingMainCharacter();
    if (xWorldMap.inParty) reFreshPartyTime(true);
}

// A sale or a new main character changes what the list shows, so it is set up again; the close
// button only clears the flag.
void returnToList() {
    xCharacterShop.detailOpen = false;
    initCharacterShop();
}

void offerSale(int key) {
    // A character at work is refused before the popup; the sale itself is left to
    // sellPickedCharacter.
    if (isWorking(key)) return showNotice("배치된 캐릭은 판매하실수 없습니다.");
    openPopup(Popup::SellCharacter);
}

void startComposition(int key) {
    if (isWorking(key)) return showNotice("배치된 캐릭터는 합성하실수 없습니다.");
    // The notice counts stars, of which a grade shows one more than its number: six stars are
    // grade 5.
    if (!canCompose(characterData(pickedIndex()).grade)) return showNotice("6성 캐릭터는 합성 하실수 없습니다.");
    xCharacterCompose.base = key;
    openScreen(Screen::CharacterCompose);
}

void makeMain(int key) {
    if (isWorking(key)) return showNotice("사용중인 캐릭터 입니다.");
    changeMainCharacter(key);
    showNotice("대표캐릭으로 지정되었습니다.");
    returnToList();
}

}  // namespace

void drawCharacterShopInfo() {
    const int index = pickedIndex();
    const XCHARACTERDATA& character = characterData(index);

    drawPopupBg();
    drawImg(imgCharacterShopInfoBg, cx, cy);
    setBackTarget(kClose);

    gDrawString(cx - 102, cy - 119, character.name, Anchor::Center, 25, kCardTextColor);
    drawGradeStars(cx - 165, cy - 85, character.grade);
    // The frame number is kept in xCharacterShop and moved on by the call, so the animation goes
    // on between frames.
    drawIdleCharacter(index, xCharacterShop.idleFrame, cx - 137, cy + 89);
    drawJobIcon(cx - 50, cy - 32, character.job);

    drawJobValues(character);
    drawValue(cx + 88, cy + 108, Icon::Score, "점수", std::to_string(character.pangScorePercent));
    drawValue(cx + 158, cy + 108, Icon::TimeBonus, "시간", std::to_string(character.pangSeconds));

    drawButtonCaption(kSell, "판매", 28, kCancelOutline);
    drawButtonCaption(kCompose, "합성", 28, kActionOutline);
    drawButtonCaption(kMakeMain, "대표캐릭터로 지정하기", 18, kConfirmOutline);
    addTutoKeyAt({kComposeLesson}, kCompose.center(), "합성하기 버튼을 선택해주세요.", HintSide::UpperRight);
}

void keyCharacterShopInfo() {
    const int key = xCharacterShop.pickedKey;
    if (pressed(kClose)) {
        // The character stays picked and the list is left as it was.
        xCharacterShop.detailOpen = false;
    } else if (pressed(kSell)) {
        offerSale(key);
    } else if (pressed(kCompose)) {
        startComposition(key);
    } else if (pressed(kMakeMain)) {
        makeMain(key);
    }
}

// The price depends on the grade alone. It is found through the picked key, so it can be asked for
// only while a character is picked.
int pickedCharacterSellPrice() { return tuning(Tuning::SellPriceByGrade, characterData(pickedIndex()).grade); }

void sellPickedCharacter() {
    // Paid before the removal, because the price is looked up through the key that the next line
    // sets to 0.
    earn(Currency::Gold, pickedCharacterSellPrice(), "캐릭터 판매");
    // The exchange passes on the old key and clears the pick in one step.
    outputInventoryCharacter(std::exchange(xCharacterShop.pickedKey, 0), true);
    returnToList();
}
