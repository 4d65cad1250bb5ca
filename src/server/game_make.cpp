/*
 * Runs the page where a new player chooses a nickname, sex, birth year and style, all held in
 * xGameMake until confirmed. keyGameMake sends a touch to the keyboard, the register button, a sex
 * or a wheel, and the typed nickname comes back through setGameMakeNickname. The register button
 * leads to checkNickname, which opens a popup if the letters are allowed, and okGameMake sends the
 * choices to the server. initGameMake clears earlier choices and so belongs before the first draw.
 */
#include "server/game_make.h"

#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "runtime/text.h"
#include "runtime/text_input.h"
#include "server/messages/account.h"

namespace {

constexpr int kPanelFrame = 2002;
constexpr int kRegisterFrame = 9;
constexpr Color kRegisterOutline{210, 138, 28};
constexpr int kTextSize = 30;

constexpr XTOUCH kNicknameArea{cx - 380, cy - 101, 280, 50};
constexpr std::array<XTOUCH, 2> kSexAreas{{{cx - 348, cy + 102, 80, 80}, {cx - 215, cy + 102, 80, 80}}};  // by Sex
constexpr XTOUCH kRegisterArea = XTOUCH::centered(cx, cy + 254, 400, 80);

constexpr int kLatestBirthYear = 2015;
constexpr int kBirthYears = 116;  // back to 1900
// 2015 - 19 makes 1996 the year first shown.
constexpr int kDefaultYearRow = 19;

// A list whose middle row is the choice.
struct Wheel {
    int x;
    int rows;
    XTOUCH dragArea;
    std::string (*label)(int row);
};

constexpr int kWheelY = cy + 36;
constexpr int kRowHeight = 48;
// Counted on each side of the middle row. Four rows reach 4 * 48 = 192 pixels, past the band's
// half height of 139, so rows slide in at the edges instead of popping up.
constexpr int kRowsAround = 4;
// Centred on the middle row: cy - 103 + 278 / 2 = cy + 36, which is kWheelY.
constexpr Rect kWheelBand{0, cy - 103, lcdW, 278};

// Indexes both kWheels and xGameMake.lists, so the order must match in each.
enum { kYearWheel, kStyleWheel, kWheelCount };

struct XGAMEMAKE {
    Text<64> nickname;
    Sex sex = Sex::Female;
    std::array<XDRAGSCROLL, kWheelCount> lists{};
    int dragged = kNone;  // the wheel under the finger
};

base::Record<XGAMEMAKE> xGameMake;

std::string yearLabel(int row) { return format("%d년생", kLatestBirthYear - row); }

// Depends on the chosen sex, so a change of sex relabels the style wheel while its row stays.
std::string styleLabel(int row) { return std::string(getStyle(xGameMake.sex, row)); }

constexpr std::array<Wheel, kWheelCount> kWheels{{
    {cx + 55, kBirthYears, {cx - 65, cy - 94, 180, 280}, yearLabel},
    {cx + 275, kStyleCount, {cx + 165, cy - 94, 180, 280}, styleLabel},
}};

void drawWheel(const Wheel& wheel, XDRAGSCROLL& list) {
    scrollList(list,
               {.x = wheel.x,
                .y = kWheelY,
                .itemSize = kRowHeight,
                .visible = kRowsAround,
                .mode = ScrollMode::Items,
                .window = windowOver(wheel.dragArea)},
               wheel.rows);

    ScopedClip clip(kWheelBand);
    // Cut at the ends of the list: with row 0 in the middle, rows 0 to 4 are drawn, and with row
    // 19, rows 15 to 23.
    const int last = std::min(list.first + kRowsAround, wheel.rows - 1);
    for (int row = std::max(list.first - kRowsAround, 0); row <= last; ++row) {
        const int y = kWheelY + (row - list.first) * kRowHeight + list.offset;
        gDrawString(wheel.x, y, wheel.label(row), Anchor::Center, kTextSize, kTextBrown);
    }
}

void dragWheels() {
    if (isPress()) {
        // Fixed at the press, so the same wheel follows the finger even outside its area. A press
        // elsewhere gives kNone, and the moves after it do nothing.
        xGameMake.dragged = findIndex(kWheels, [](const Wheel& wheel) { return touchCheck(wheel.dragArea); });
    }
    XDRAGSCROLL* list = elementAt(xGameMake.lists, xGameMake.dragged);
    if (!list) return;
    dragScrollKey(*list, isRelease() ? ScrollKey::ReleaseY : ScrollKey::MoveY);
    if (isRelease()) xGameMake.dragged = kNone;
}

// The first forbidden kind of letter decides the notice, and an empty nickname opens no popup.
// Length is not tested here, because submitTypedText lets only 2 to 6 characters through.
void checkNickname() {
    const std::string_view nickname = xGameMake.nickname;
    if (getCharSpecialCnt(nickname) > 0) {
        showNotice("특수문자가 포함된 닉네임은\n사용하실수 없습니다.");
    } else if (getCharChoSungCnt(nickname) > 0) {
        showNotice("초성문자가 포함된 닉네임은\n사용하실수 없습니다.(예:ㅇㅋ)");
    } else if (getCharJungSungCnt(nickname) > 0) {
        showNotice("모음으로 구성된 닉네임은\n사용하실수 없습니다.(예:ㅠㅡㅣ)");
    } else if (!nickname.empty()) {
        openPopup(Popup::MakeCharacter);
    }
}

}  // namespace

void initGameMake() {
    xGameMake = {};
    xGameMake.lists[kYearWheel].first = kDefaultYearRow;
}

void drawGameMake() {
    drawPacker(kPanelFrame, cx, cy);

    const bool named = !xGameMake.nickname.empty();
    const Point field = kNicknameArea.center();
    gDrawString(field.x, field.y, named ? xGameMake.nickname.view() : "한글영문(2자~6자)", Anchor::Center, kTextSize,
                kWhite);

    const Point mark = kSexAreas[toInt(xGameMake.sex)].center();
    drawImg(imgPartyOpen_select, mark.x, mark.y);

    for (int i = 0; i < kWheelCount; ++i) drawWheel(kWheels[i], xGameMake.lists[i]);

    const Point button = kRegisterArea.center();
    drawImg(atlasFrame(kRegisterFrame).row(named ? 1 : 0, 2), button.x, button.y);
    gDrawStringBold(button.x, button.y, "캐릭터 등록", Anchor::Center, 40, kWhite,
                    named ? kRegisterOutline : kDisabledOutline);
}

void keyGameMake() {
    if (pressed(kNicknameArea)) return setTextField(TextInput::Nickname);
    if (pressed(kRegisterArea)) return checkNickname();
    if (const int sex = pressedIndex(kSexAreas); sex != kNone) {
        xGameMake.sex = static_cast<Sex>(sex);
        return;
    }
    // Reached only when no field or button took the touch.
    dragWheels();
}

void setGameMakeNickname(std::string_view nickname) { xGameMake.nickname = nickname; }

void okGameMake() {
    // Stored before the request goes out, without waiting for an answer.
    xPlayer.nickname = xGameMake.nickname;
    // The age field carries the birth year, 1996 for the default row 19.
    requestGameMake({.strNickName = xGameMake.nickname,
                     .sex = xGameMake.sex,
                     .age = kLatestBirthYear - xGameMake.lists[kYearWheel].first,
                     .style = xGameMake.lists[kStyleWheel].first});
}
