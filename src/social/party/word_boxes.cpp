// The small windows that show one text to type: the room's name, the word of the day, and a password.

#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/users.h"
#include "social/party_rooms.h"

namespace {

constexpr XTOUCH kWordsArea = XTOUCH::centered(cx, cy - 30, 360, 100);
constexpr int kLineWidth = 18;  // characters
constexpr int kLineHeight = 25;
constexpr XTOUCH kPasswordArea = XTOUCH::centered(cx, cy - 22, 400, 72);

base::Loaded<XIMG> imgPartyTitle{"partytitle0.png"};
base::Loaded<XIMG> imgPartyToday{"partytoday0.png"};

// Shared by the word windows and the password box. The areas are set while drawing and tested by
// the key functions, so a window has to be drawn before its buttons can answer.
base::Record<XTOUCH> okButton;
base::Record<XTOUCH> cancelButton;

void drawWords(const XIMG& window, std::string_view words) {
    drawPopupBg();
    drawImg(window, cx, cy);
    const TextLines lines = wrapText(words, kLineWidth);
    // Centres the block of lines: three lines start 2 * 25 / 2 = 25 above the middle, and a single
    // one sits on it.
    int y = kWordsArea.center().y - (lines.size() - 1) * kLineHeight / 2;
    for (const auto& line : lines) {
        gDrawString(cx, y, line, Anchor::Center, 22, kTextBrown);
        y += kLineHeight;
    }
    setCloseArea(okButton, XTOUCH::centered(cx, cy + 120, 180, 80));
    drawButtonCaption(okButton, "확인", 30, kConfirmOutline);
}

void keyWords(TextInput input) {
    if (pressed(okButton)) return closeScreen(xWorldMap.screen);
    if (pressed(kWordsArea)) setTextField(input);
}

// Clears both flags, whichever screen had opened the box. For a visited friend the world map has
// to be set back to the floor as well.
void closePasswordBox() {
    xPartyMake.askingPassword = xPartyList.askingPassword = false;
    if (xPartyPass.door == PartyDoor::VisitedFriend) setWorldMapState(Screen::Floor);
}

}  // namespace

void drawPartyTitle() { drawWords(imgPartyTitle, xPartyTime.name); }
void keyPartyTitle(const ScreenTouch&) { keyWords(TextInput::PartyRename); }
void partyTitlePictures(bool load) { loadOrFreePictures(load, {imgPartyTitle}); }

void drawPartyToday() { drawWords(imgPartyToday, ownUser().strTalk); }
void keyPartyToday(const ScreenTouch&) { keyWords(TextInput::WordOfTheDay); }
void partyTodayPictures(bool load) { loadOrFreePictures(load, {imgPartyToday}); }

// kNoPassword stands for nothing typed yet, and drawPartyPass shows its hint for as long as it is
// there.
void initPartyPass(PartyDoor door) { xPartyPass = {door, kNoPassword}; }

void drawPartyPass() {
    drawPopupBg();
    drawImg(imgPartyPass, cx, cy);
    const auto [x, y] = kPasswordArea.center();
    if (xPartyPass.strPass.view() == kNoPassword) {
        gDrawString(x, y, "영문/숫자4자리", Anchor::Center, 28, kTextTan);
    } else {
        gDrawString(x, y, xPartyPass.strPass, Anchor::Center, 36, kWhite);
    }
    drawCancelButton(cancelButton, cx - 100, cy + 85);
    drawConfirmButton(okButton, cx + 100, cy + 85);
}

void keyPartyPass(const ScreenTouch&) {
    if (pressed(kPasswordArea)) return setTextField(TextInput::PartyPassword);
    if (pressed(cancelButton)) return closePasswordBox();
    if (!pressed(okButton)) return;

    // Closing leaves xPartyPass as it is, so door and password can still be read below. It comes
    // before the request to enter, so its change of state cannot undo what that request sets.
    closePasswordBox();
    if (xPartyPass.door == PartyDoor::Making) {
        // A new room only keeps the password here; nothing is sent yet. OK without typing hands on
        // kNoPassword, here as well as for entering.
        xPartyMake.password = xPartyPass.strPass;
    } else {
        setEnterParty(xPartyPass.door, xPartyPass.strPass);
    }
}

void setPartyPassText(std::string_view password) { xPartyPass.strPass = password; }
