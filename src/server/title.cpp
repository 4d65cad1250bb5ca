/*
 * Runs the title screen as a state machine on xMainMenu.state. paintMainMenu() both draws the page
 * and runs the step of the current state, so the wait for the configuration and the downloads
 * advance only while frames are painted; keyMainMenuEvent() gives touches to the same state's
 * page. The platform's answers arrive through vantoLoginStateRecv() and vantoLoginRecv(), which
 * move the state from outside the frame. setLoginPageState() leads back from any account to the
 * login button, with resetAccount() clearing what the account left behind.
 */
#include "server/title.h"

#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/bridge.h"
#include "runtime/button.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/text.h"
#include "runtime/web_page.h"
#include "server/account_forms.h"
#include "server/game_make.h"
#include "server/messages/account.h"
#include "server/photos.h"
#include "server/platform.h"
#include "server/update.h"

namespace {

constexpr int kTermsFrame = 2000;
constexpr int kLoginButtonFrame = 2006;
constexpr Color kEnabledOutline{42, 91, 26};

// A document to agree to, with its check box and its link on one line.
struct Clause {
    int checkX;
    int linkX;
    WebPage page;

    static constexpr int kY = cy + 177;
    // Starts 20 left of the mark and is 200 wide, so the space beside the box counts too. For the
    // first clause that is cx - 399 to cx - 199, clear of its link area, which starts at cx - 117.
    XTOUCH checkArea() const { return {checkX - 20, kY - 50, 200, 100}; }
    XTOUCH linkArea() const { return XTOUCH::centered(linkX, kY, 100, 80); }
};

constexpr std::array<Clause, 2> kClauses{{{cx - 379, cx - 67, WebPage::Terms}, {cx + 36, cx + 348, WebPage::Privacy}}};

struct XCLAUSE {
    // Parallel to kClauses by index; the size follows that table, so a clause added there must be
    // agreed to as well.
    std::array<bool, kClauses.size()> agreed{};
    XTOUCH confirm;

    bool allAgreed() const { return !contains(agreed, false); }
};

base::Record<XCLAUSE> xClause;

void drawClause() {
    drawPacker(kTermsFrame, cx, cy);
    for (int i = 0; i < countOf(kClauses); ++i) {
        if (xClause.agreed[i]) drawImg(imgPartyOpen_select, kClauses[i].checkX, Clause::kY);
        gDrawStringBold(kClauses[i].linkX, Clause::kY, "전체보기", Anchor::Center, 25, kWhite, kEnabledOutline);
    }
    const bool ready = xClause.allAgreed();
    drawButton(xClause.confirm, atlasFrame(kConfirmButtonFrame).row(ready ? 1 : 0, 2), cx, cy + 253, "확인", 30,
               ready ? kEnabledOutline : kDisabledOutline);
}

void keyClause() {
    for (int i = 0; i < countOf(kClauses); ++i) {
        // One touch does one thing: the loop returns at the first area hit, be it box or link.
        if (pressed(kClauses[i].checkArea())) {
            xClause.agreed[i] = !xClause.agreed[i];
            return;
        }
        if (pressed(kClauses[i].linkArea())) return openWebView(kClauses[i].page);
    }
    // The button is drawn before everything is agreed to, only in its other look, so this test is
    // what holds the player on the page.
    if (pressed(xClause.confirm) && xClause.allAgreed()) xMainMenu.state = TitleState::LoginButton;
}

void startPlatformLogin() {
    // Set before the call, so that an answer that came during vantoLogin() would not be
    // overwritten.
    xMainMenu.state = TitleState::PlatformLogin;
    vantoLogin();
}

void drawIdMake() { drawButton(xIdMake.login, atlasFrame(kLoginButtonFrame), cx, cy); }

void keyIdMake() {
    if (pressed(xIdMake.login)) startPlatformLogin();
}

// Lists the pages that wait for the player. A state missing from the list counts as waiting for
// something else and gets the connecting sign.
bool isWaiting() {
    constexpr TitleState kPages[] = {TitleState::Terms, TitleState::LoginButton, TitleState::CharacterCreation};
    return !contains(kPages, xMainMenu.state);
}

void awaitConfiguration() {
    // Asked again on each painted frame until the platform has delivered the configuration. The
    // change of state below then ends the polling, so the update is started once.
    if (!xVanto.configured) return;
    xMainMenu.state = TitleState::DataDownload;
    initInitFile();
}

}  // namespace

void initMainMenu() { xMainMenu.state = TitleState::Configuration; }

void paintMainMenu() {
    drawImg(imgMainMenuBg, cx, cy);
    gDrawString(lcdW - 30, 30, kVersionName, Anchor::Right, 30, kWhite);
    // Judged before the step below runs, so a state that changes in this frame shows its sign from
    // the next one.
    if (isWaiting() && !isPopupOpen()) drawConecting();

    switch (xMainMenu.state) {
        case TitleState::Configuration: awaitConfiguration(); break;
        case TitleState::DataDownload: prcInitFile(); break;
        case TitleState::ResourceUpdate: prcResCheck(); break;
        case TitleState::Terms: drawClause(); break;
        case TitleState::LoginButton: drawIdMake(); break;
        case TitleState::CharacterCreation: drawGameMake(); break;
        default: break;
    }
    if (isPopupOpen()) drawPopup();
}

void keyMainMenuEvent() {
    // An open popup takes the touch whole; the page beneath must not react to it.
    if (isPopupOpen()) return keyPopup();
    switch (xMainMenu.state) {
        case TitleState::Terms: keyClause(); break;
        case TitleState::LoginButton: keyIdMake(); break;
        case TitleState::CharacterCreation: keyGameMake(); break;
        default: break;
    }
}

void vantoLoginStateRecv(bool loggedIn) {
    // A platform that is signed in already skips the button, but takes the same way as a press on
    // it.
    if (loggedIn) return startPlatformLogin();
    xMainMenu.state = TitleState::LoginButton;
}

void vantoLoginRecv(int type, std::string_view text) {
    enum { kMemberNumber = 0, kTermsNeeded = 1, kMessage = 2 };
    // The state stays as it is here: the reply to the login request decides what comes next.
    if (type == kMemberNumber) requestLogin(text, {});
    if (type == kTermsNeeded) xMainMenu.state = TitleState::Terms;
    if (type != kMessage) return;
    showNotice(text);
    xMainMenu.state = TitleState::LoginButton;  // nothing else is coming: the player tries again
}

void setLoginPageState() {
    xWorldMap.clubEntered = xWorldMap.visiting = xWorldMap.inParty = xWorldMap.restrictedVisit = false;
    // The next login must not meet a screen that stops its chain, nor requests made for this account.
    xWorldMap.screen = Screen::Floor;
    dropWaitingNetEvents();
    // xNet is Kept, so the token is cleared by hand. While it is empty, netSend() adds no
    // "Authorization" header.
    xNet.accessToken = "";

    resetProfilePhotos();
    xUserData.clear();
    xUserCharacterData.clear();
    xInventoryCharacter.clear();
    xInventoryInterior = {};
    xInventoryDance = {};
    resetAccount();
    // These two are set after resetAccount(), so that nothing it puts back can undo them.
    xLoading.state = GameState::Title;
    xMainMenu.state = TitleState::LoginButton;
}

void resetAccount() {
    resetProfilePhotos();
    clearLabelCache();
    // The platform configures the game once a start, and the login page goes on without asking again.
    const bool configured = xVanto.configured;
    base::resetRecords({base::Lifetime::Account});
    xVanto.configured = configured;
    // Raises xNet.accountsLeft, by which the callbacks of requests still out recognise that their
    // reply is stale.
    dropSentRequests();
}
