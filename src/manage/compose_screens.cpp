// The two composition screens, from choosing the materials to the reveal.

#include "club/counters.h"
#include "manage/cards.h"
#include "manage/character_shop.h"
#include "manage/compose.h"
#include "manage/dance_list.h"
#include "manage/draws.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/text.h"
#include "server/player.h"

namespace {

base::Loaded<XIMG> imgCharacterComposeBg{"composebg0.chs"};
base::Loaded<XIMG> imgDanceComposeBg{"composebg1.chs"};

constexpr Atlas kComposeAtlas{8};
constexpr int kCandidateFrame = 8100;
constexpr int kChosenFrame = 8101;

constexpr int kBaseX = cx - 459;
constexpr Color kNameColor{134, 83, 42};
constexpr Color kPromptColor{254, 232, 181};

constexpr XTOUCH kCharacterBack{cx + 510, cy - 290, 100, 100};
constexpr XTOUCH kDanceBack{cx + 510, cy - 280, 100, 100};

// What sets one pay button apart from another. `price` is the middle of the price line, with the
// caption placed above it, and `question` is the popup that asks before anything is paid.
struct PayButton {
    int frame;  // greyed above, active below
    std::string_view caption;
    int captionSize;
    Color outline;
    XTOUCH area;
    Point price;
    Point discount;
    Popup question;
};

// The buttons share the column and a width of 240, so they reach from cx - 579 to cx - 339.
constexpr XTOUCH payArea(int y, int height) { return XTOUCH::centered(kBaseX, y, 240, height); }

constexpr PayButton kGoldButton{.frame = 8102,
                                .caption = "일반합성",
                                .captionSize = 23,
                                .outline = kActionOutline,
                                .area = payArea(cy + 187, 76),
                                .price = {cx - 489, cy + 201},
                                .discount = {cx - 584, cy + 149},
                                .question = Popup::ComposeCharacter};
constexpr PayButton kPopButton{.frame = 8103,
                               .caption = "프리미엄 합성",
                               .captionSize = 23,
                               .outline = {120, 30, 150},
                               .area = payArea(cy + 267, 76),
                               .price = {cx - 489, cy + 281},
                               .discount = {cx - 584, cy + 229},
                               .question = Popup::ComposeCharacterForPop};
constexpr PayButton kDanceButton{.frame = 8104,
                                 .caption = "합성하기",
                                 .captionSize = 30,
                                 .outline = kActionOutline,
                                 .area = payArea(cy + 239, 88),
                                 .price = {kBaseX, cy + 256},
                                 .discount = {cx - 549, cy + 201},
                                 .question = Popup::ComposeDance};

// Draws the button greyed until all four materials are chosen. Being able to pay plays no part in
// its look; keyPayButton asks for that on the tap.
void drawPayButton(const XCOMPOSE& compose, const PayButton& button, const ComposeOffer& offer, bool onSale) {
    const bool ready = compose.chosen.full();
    const Color outline = ready ? button.outline : kDisabledOutline;
    const Point middle = button.area.center();
    const auto [x, y] = button.price;

    drawImg(atlasFrame(button.frame).row(ready, 2), middle.x, middle.y);
    // The caption moves up with its size: 23 puts it 31 above the price, 30 puts it 38 above.
    gDrawStringBold(x, y - 8 - button.captionSize, button.caption, Anchor::Center, button.captionSize, kWhite, outline);
    drawIconStringBold(iconOf(offer.price.currency), IconSize::Small, setCommaNum(offer.price.amount), x, y,
                       Anchor::Center, 22, kWhite, outline);
    if (!onSale) return;
    drawImg(imgEventCompose[2], button.discount.x, button.discount.y);
    gDrawString(button.discount.x, button.discount.y, format("%d%%", offer.discount), Anchor::Center, 20, kWhite);
}

// True means the tap belonged to the button, even if it opened no popup for want of materials or
// money, so the caller does not pass it on to the grid.
bool keyPayButton(const XCOMPOSE& compose, const PayButton& button, const ComposeOffer& offer) {
    if (!pressed(button.area)) return false;
    if (compose.chosen.full() && canPay(offer.price.currency, offer.price.amount)) openPopup(button.question);
    return true;
}

// `firstY` is that of the upper row.
void drawCandidates(XCOMPOSE& compose, std::string_view prompt, int firstY, void (*drawFace)(int id, Point at)) {
    // Two rows 210 apart. The window starts 110 above the upper one and ends 110 below the lower
    // one: 110 + 210 + 110 = 430.
    const GridLayout layout{.lines = {Axis::Horizontal, cx - 216, firstY, 182, 5, -48},
                            .lanes = 2,
                            .lanePitch = 210,
                            .window = {cx - 314, firstY - 110, 875, 430}};
    gDrawString(cx - 305, cy - 168, prompt, Anchor::Left, 25, kPromptColor);

    ScopedClip clip(layout.window);
    for (const auto& [index, at] : scrollGrid(compose.grid, layout, compose.candidates.size())) {
        drawPacker(kCandidateFrame, at.x, at.y);
        drawFace(compose.candidates[index], at);
        // `chosen` holds places and not ids, so of two copies of one dance only the one tapped is
        // marked. Drawn last to lie over the face.
        if (contains(compose.chosen, index)) drawPacker(kChosenFrame, at.x, at.y);
    }
}

void drawCharacterFace(int key, Point at) {
    // The id is the key of an owned character, which leads to its row in the table; the id in
    // drawDanceFace is already the row.
    const int index = userCharacter(key).index;
    gDrawString(at.x, at.y - 80, characterData(index).name, Anchor::Center, 18, kNameColor);
    drawCharacterIcon(at.x, at.y + 10, index);
}

void drawDanceFace(int dance, Point at) {
    gDrawString(at.x, at.y - 80, danceData(dance).name, Anchor::Center, 25, kNameColor);
    drawDanceIcon(at.x, at.y - 8, dance);
    drawDanceScore(at.x, at.y + 69, dance);
}

// Guides the lesson: targets lie on the cells not yet chosen, and with four chosen on the gold
// button too. It reads the cells of the grid, so it runs after drawCandidates has laid them out.
void addLessonTargets(const XCOMPOSE& compose) {
    std::string_view hint =
        compose.chosen.full() ? kNoHint : "합성재료 4개를 선택해주세요.\n재료로 사용된 캐릭터를 합성후에 사라집니다.";
    for (const auto& [index, at] : compose.grid.cells) {
        // std::exchange hands the hint to the first unchosen cell and leaves kNoHint for the rest,
        // so the text is given once.
        if (!contains(compose.chosen, index)) addTutoKey(at, std::exchange(hint, kNoHint), HintSide::UpperRight);
    }
    if (compose.chosen.full()) {
        addTutoKey(kGoldButton.area.center(), "합성하기 버튼을 선택하시면 합성이 시작됩니다.", HintSide::UpperRight);
    }
}

void drawCharacterChoice() {
    XCOMPOSE& compose = xCharacterCompose;
    const int index = userCharacter(compose.base).index;
    const XCHARACTERDATA& base = characterData(index);

    drawImg(imgCharacterComposeBg, cx, cy);
    setBackTarget(kCharacterBack);
    gDrawString(kBaseX, cy - 166, base.name, Anchor::Center, 25, kNameColor);
    drawGradeStars(kBaseX - 63, cy - 132, base.grade);
    drawIdleCharacter(index, compose.idleFrame, cx - 464, cy + 85, 120);
    drawJobIcon(kBaseX + 73, cy + 98, base.job);

    // The offers are worked out on each draw, so price and discount follow the event while the
    // screen is open.
    drawPayButton(compose, kGoldButton, characterComposeOffer(Currency::Gold), xEventCompose.characterDiscount);
    drawPayButton(compose, kPopButton, characterComposeOffer(Currency::Pop), xEventCompose.characterDiscount);
    for (const PayButton& button : {kGoldButton, kPopButton}) {
        drawJobIcon(kBaseX + 80, button.area.center().y - 2, base.job);
    }
    drawCandidates(compose, format("합성재료로 사용하실 캐릭터를 넣어주세요(%d/4)", compose.chosen.size()), cy - 25,
                   drawCharacterFace);
    if (atTutoStep(kComposeLesson)) addLessonTargets(compose);
}

void drawDanceChoice() {
    XCOMPOSE& compose = xDanceCompose;
    drawImg(imgDanceComposeBg, cx, cy);
    setBackTarget(kDanceBack);
    gDrawString(kBaseX, cy - 174, danceData(compose.base).name, Anchor::Center, 25, kNameColor);
    drawDanceIcon(kBaseX, cy - 114, compose.base);
    // A dance has no figure of its own, so the main character stands here.
    drawIdleCharacter(userCharacter(xPlayer.mainCharacter).index, compose.idleFrame, cx - 469, cy + 145);

    drawPayButton(compose, kDanceButton, danceComposeOffer(), xEventCompose.danceDiscount);
    drawCandidates(compose, format("합성재료로 사용하실 댄스를 넣어주세요(%d/4)", compose.chosen.size()), cy - 21,
                   drawDanceFace);
}

// Both screens run through the same states and differ only in the two functions passed in: one
// draws the choice, the other the reveal. The mixing show is the same for both.
void drawByState(const XCOMPOSE& compose, void (*drawChoice)(), void (*reveal)(bool waitingOnly)) {
    switch (compose.state) {
        case ComposeState::Choosing: return drawChoice();
        case ComposeState::Mixing: return drawNewRead();
        // The reveal is drawn in its waiting form, with the connection notice over it.
        case ComposeState::Waiting: reveal(true); return drawConecting();
        case ComposeState::Result: return reveal(false);
    }
}

// There is no way out between paying and the result.
bool pressedExit(const XCOMPOSE& compose, const XTOUCH& back, const XTOUCH& confirm) {
    // Back and confirm each count in one state only, so a tap where the other button would be does
    // not leave the screen.
    if (compose.state == ComposeState::Choosing) return pressed(back);
    return compose.state == ComposeState::Result && pressed(confirm);
}

}  // namespace

void drawCharacterCompose() { drawByState(xCharacterCompose, drawCharacterChoice, newCharacter); }

void drawDanceCompose() { drawByState(xDanceCompose, drawDanceChoice, newDance); }

void keyCharacterCompose(const ScreenTouch&) {
    XCOMPOSE& compose = xCharacterCompose;
    if (pressedExit(compose, kCharacterBack, xNewCharacter.confirm)) {
        // Backing out returns to the shop with the detail panel open; after a result the base is
        // used up, so the list shows without the panel.
        xCharacterShop.detailOpen = compose.state == ComposeState::Choosing;
        return closeScreen(Screen::CharacterCompose, Screen::CharacterShop);
    }
    // Mixing, Waiting and a Result not yet confirmed ignore the tap.
    if (compose.state != ComposeState::Choosing) return;
    if (keyPayButton(compose, kGoldButton, characterComposeOffer(Currency::Gold))) return;
    if (keyPayButton(compose, kPopButton, characterComposeOffer(Currency::Pop))) return;
    // Reached only if no button took the tap. toggle ignores a place out of range, so a miss needs
    // no test here.
    compose.toggle(feedGrid(compose.grid));
}

void keyDanceCompose(const ScreenTouch&) {
    XCOMPOSE& compose = xDanceCompose;
    const bool choosing = compose.state == ComposeState::Choosing;
    if (pressedExit(compose, kDanceBack, xNewDance.confirm)) {
        xDanceList.detailOpen = choosing;
        closeScreen(Screen::DanceCompose, Screen::DanceList);
    } else if (choosing && !keyPayButton(compose, kDanceButton, danceComposeOffer())) {
        // The condition above also handles the pay button, and && keeps it from being tried in any
        // state but Choosing.
        compose.toggle(feedGrid(compose.grid));
    }
}

void characterComposePictures(bool load) {
    // The background of the mixing show is loaded along, since the show runs on this same screen.
    loadOrFreePictures(load, {imgCharacterComposeBg, imgNewDancerReadBg, kComposeAtlas});
}

void danceComposePictures(bool load) {
    loadOrFreePictures(load, {imgDanceComposeBg, imgNewDancerReadBg, kComposeAtlas});
}
