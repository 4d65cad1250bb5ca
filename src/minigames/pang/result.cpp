// The panel at the end of a round.

#include "club/inventory.h"
#include "minigames/pang.h"
#include "minigames/pang/pictures.h"
#include "minigames/pang/round.h"
#include "runtime/button.h"
#include "runtime/save.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"

namespace {

constexpr int kFirstPanelFrame = 3021;  // one for each mode
constexpr Color kPhotoBackdrop{242, 226, 192};
constexpr int kPhotoPercent = 64;

constexpr XTOUCH kExit{cx + 305, cy - 300, 100, 100};
constexpr XTOUCH kReplay{cx - 20, cy + 230, 200, 80};

// They show through the panel's windows.
void drawPhotos() {
    gSetColor(kPhotoBackdrop);
    fillRect(cx - 350, cy - 250, 700, 500);
    drawScaledPhoto(cx - 145, cy - 151, xPlayer.userKey, kPhotoPercent);
    // Further partners follow 86 pixels apart, so the third in a Friends round is at cx - 266 +
    // 172 = cx - 94.
    const int first = isCouplePang() ? cx - 284 : cx - 266;
    for (int i = 0; i < xPang.partners.size(); ++i) {
        drawScaledPhoto(first + 86 * i, cy + 153, xPang.partners[i].userKey, kPhotoPercent);
    }
}

void drawFigure(int dx, int dy, std::string_view text) {
    gDrawString(cx + dx, cy + dy, text, Anchor::Center, 30, kTextBrown);
}

void drawScores() {
    const PangScore& score = xPang.score;
    // This figure and the best score below it both include the friends' bonus, so the two can be
    // compared.
    gDrawString(cx - 81, cy - 168, setCommaNum(score.withFriends()), Anchor::Left, 50, kTextBrown);
    // recordPangScore() runs in the same tick that enters Result, before the panel is first drawn,
    // so a new record already shows here.
    gDrawString(cx + 35, cy - 119, setCommaNum(xSaveGame.pangBestScores[toInt(xPang.mode)]), Anchor::Left, 30,
                kTextTan);
    drawFigure(-127, -19, setCommaNum(score.base));
    // A chain that follows no other counts as 0, so three quick chains in a row show 2.
    drawFigure(66, -19, std::to_string(xPang.maxCombo));
    drawFigure(250, -19, setCommaNum(score.combo));
    drawFigure(-56, 65, setCommaNum(score.character));
    drawFigure(207, 65, "업데이트예정");
    drawFigure(isCouplePang() ? 98 : 243, 175, setCommaNum(score.friends));
    if (isCouplePang()) drawFigure(243, 175, setCommaNum(score.couple));
}

// Moves the animation on by as many ticks as this frame covers, then draws it. The caller's frame
// counter has to last between draws, so the player and the partner each have their own in xPang.
void drawResultDancer(int character, Point at, int percent, int& frame) {
    for (int tick = 0; tick < xGame.ticks; ++tick) prcSprit(Motion::Groove, frame);
    drawCharacter(character, Motion::Groove, frame, at.x, at.y, percent);
}

void drawPartner(const PangPartner& partner) {
    const int character = userCharacter(partner.characterKey).index;
    drawPangStars({cx - 175, cy + 184}, characterData(character).grade);
    drawResultDancer(character, {cx - 210, cy + 190}, 50, xPang.partnerResultFrame);
    gDrawString(cx - 186, cy + 130, userOf(partner.userKey).strNickName, Anchor::Left, 25, kTextTan);
    gDrawString(cx - 186, cy + 156, characterData(character).name, Anchor::Left, 25, kTextBrown);
}

}  // namespace

// Paints from the back: the photos, the panel with its windows, then the figures and dancers. The
// touch areas it sets are the ones keyResult() tests.
void drawPangResult() {
    drawPhotos();
    drawPacker(kFirstPanelFrame + toInt(xPang.mode), cx, cy);
    setCloseArea(xPangButtons.exit, kExit);
    drawScores();

    const int character = userCharacter(xPlayer.mainCharacter).index;
    drawPangStars({cx - 335, cy + 66}, characterData(character).grade);
    drawResultDancer(character, {cx - 280, cy + 15}, 130, xPang.resultFrame);
    if (isCouplePang()) drawPartner(xPang.partners[0]);

    gDrawString(cx - 148, cy + 271, format("x%d", xPlayer.heart), Anchor::Center, 30, kWhite);
    drawPangStartCaption({cx + 100, cy + 270});
    // keyResult() answers this area only if the hearts drawn above are enough for another round.
    xPangButtons.replay = kReplay;
}
