// The top left corner: whose club this is.

#include "club/effects/camera.h"
#include "club/floor/map.h"
#include "club/hud/hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/tutorial.h"
#include "runtime/icons.h"
#include "runtime/names.h"
#include "runtime/pictures.h"
#include "runtime/tables/levels.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/friends.h"

namespace {

constexpr int kOwnPanelFrame = 4102;
constexpr int kExpBarFrame = 4103;
constexpr int kVisitPanelFrame = 4105;
constexpr int kIntimacyBarFrame = 4106;

constexpr Color kFollowerColor{89, 124, 82};
constexpr int kFollowerDigitWidth = 9;
constexpr int kOperatorClubStep = 3;  // of the tutorial, which visits the operator's club

void addHints(int x, int y) {
    // These points are offsets from the panel's own (x, y), so the hints slide along with it. The
    // photo's point is also where drawProfilePanel centres the picture.
    const Point level{x + 60, y - 5};
    const Point fame{x + 60, y + 27};
    const Point photo{x - 87, y - 5};
    constexpr HintSide kSide = HintSide::LowerRight;
    addTutoShowAt({17001}, level, "플레이어의 레벨과 경험치를 표시하며\n그래프가 가득 차면 레벨업이 됩니다.", kSide);
    addTutoShowAt({17002}, fame, "플레이어의 명성도 등급을 아이콘으로 표시하며\n그래프가 가득 차면 등급이 오릅니다.",
                  kSide);
    addTutoShowAt({17004}, fame, "인테리어 설치에 의해 명성도가 증가했습니다.", kSide);
    addTutoShowAt({2001}, photo, "이곳은 자신의 프로필을 볼 수 있는 곳입니다.", kSide);
    addTutoKeyAt({2002}, photo, "사진 영역을 선택하면\n프로필 메뉴로 진입하실 수 있습니다.", kSide);
}

// The first lesson shows off the dance floor of the club that it visits.
void showTutorialClub() {
    // The tile is counted from the floor's origin. On a map of 20 by 20 it is (10 - 6, 10 + 7),
    // which is (4, 17).
    setActionCamara(getMapPos(floorOrigin() + Tile{xMap.w / 2 - 6, xMap.h / 2 + 7}), 2.0f);
    addTutoShow({cx, cy}, kNoHint, HintSide::LowerLeft);
}

void drawPhotoMarks(int x, int y, Sex sex, int followers) {
    drawIcon(x - 52, y + 28, sex == Sex::Female ? Icon::Female : Icon::Male, IconSize::Small);

    // Centres the count under its icon at x - 110 by starting half its width further left. A count
    // of length 3 is 3 * 9 / 2 = 13 pixels, so it starts at x - 123. A length below 1 is treated
    // as one digit.
    const int start = x - 110 - std::max(getNumLen(followers), 1) * kFollowerDigitWidth / 2;
    drawImg(imgFollow[0], x - 110, y - 60);
    drawImg(imgFollow[1], start, y - 64, Anchor::Right);
    gDrawString(start + 4, y - 61, setCommaNum(followers), Anchor::Left, 18, kFollowerColor);
}

void drawOwnPanel(int x, int y) {
    drawPacker(kOwnPanelFrame, x + 23, y);
    drawPhotoMarks(x, y, xPlayer.sex, userOf(xPlayer.userKey).followCount);
    gDrawString(x + 26, y - 32, xPlayer.nickname, Anchor::Left, 20, kTextBrown);

    drawImg(atlasFrame(kExpBarFrame).filled(xPlayer.expInLevel, xPlayer.expSpan), x - 21, y - 6, Anchor::Left);
    drawNumPacker(kLevelDigits, x - 8, y - 20, xPlayer.lv, 0, Anchor::Center);

    const int grade = getFameGrade(xPlayer.fame);
    // The right edge of the fame number, from which the slash and the grade's maximum are placed,
    // since the number's width varies. With digits 12 pixels wide, a fame of 345 ends at x + 51,
    // the slash starts at x + 53 and the maximum at x + 63.
    const int fameEnd = x + 15 + numberWidth(kLargeDigits, xPlayer.fame);
    drawFameGradeIcon(x - 8, y + 27, xPlayer.fame);
    drawNumPacker(kLargeDigits, x + 15, y + 27, xPlayer.fame, 0, Anchor::Left);
    drawPacker(slashOf(kLargeDigits), fameEnd + 2, y + 27, Anchor::Left);
    drawNumPacker(kLargeDigits, fameEnd + digitWidth(kLargeDigits), y + 27, getFameGradeMax(grade), 0, Anchor::Left);
}

void drawIntimacy(int x, int y, int intimacy) {
    // The bar and the text use different pairs: the bar fills by progress out of span, while the
    // fraction shows the whole intimacy against the goal.
    const auto [grade, goal, progress, span] = relationshipAt(intimacy);
    drawImg(atlasFrame(kIntimacyBarFrame).filled(progress, span), x - 24, y + 12, Anchor::Left);
    drawIcon(x - 20, y + 13, Icon::Intimacy, IconSize::Medium);
    drawFraction(kSmallDigits, x + 73, y + 12, intimacy, goal, 8);
    gDrawString(x + 73, y + 37, format("%s 사이입니다.", relationshipData(grade).name.c_str()), Anchor::Center, 15,
                kTextTan);
    addTutoShowAt({25003}, {x + 73, y + 12}, "소셜활동으로 인해 친구와의 친밀도가 높아졌습니다.", HintSide::LowerRight);
}

void drawOwnersPanel(int x, int y, const XUSERDATA& owner) {
    drawPacker(kVisitPanelFrame, x + 25, y);
    // A visitor sees the owner's grade as an icon only; the fame numbers belong to the player's
    // own panel.
    drawFameGradeIcon(x - 122, y - 37, owner.famous2);
    drawPhotoMarks(x, y, owner.sex, owner.followCount);
    gDrawString(x - 23, y - 38, getStyle(owner.sex, owner.style), Anchor::Left, 20, kTextTan);
    gDrawString(x - 23, y - 17, format("%s Lv.%d", owner.strNickName.c_str(), owner.lv), Anchor::Left, 20, kTextBrown);
    drawIntimacy(x, y, owner.friendly);
}

}  // namespace

void drawProfilePanel() {
    constexpr int x = 170;
    // All that follows is placed from this y, touch areas included, so sliding the panel up moves
    // its buttons with it.
    const int y = 78 - xWorldMapUi.slide;
    {
        // The inner braces end the scale right after the photo, so the panel and its texts are not
        // scaled.
        ScopedScale scale(80);
        drawProfilePhoto(x - 87, y - 5, xWorldMap.visiting ? xWorldMap.ownerKey : xPlayer.userKey);
    }
    if (xWorldMap.visiting && atTutoStep(kOperatorClubStep)) showTutorialClub();
    // The area is centred on the photo: x - 137 + 50 is x - 87, and y - 55 + 50 is y - 5. It ends
    // at x - 37, which leaves 7 pixels before the name's area.
    xWorldMapUi.buttons.photo = {x - 137, y - 55, 100, 100};
    xWorldMapUi.buttons.name = {x - 30, y - 55, 160, 100};
    addHints(x, y);

    // Drawn after the photo, so where the two overlap the panel lies on top.
    xWorldMap.visiting ? drawOwnersPanel(x, y, userOf(xWorldMap.ownerKey)) : drawOwnPanel(x, y);
}
