/*
 * Talks to the publisher's platform: vantoSend passes numbered commands to the bridge, and
 * vantoRecv parses each JSON answer and picks a handler by its api_id. The answers drive the
 * sign-in: Ready asks for the configuration, which supplies the server addresses, and Login leads
 * to the game server's login, by way of a token refresh if the token has expired. Signing out,
 * purchases, push settings and closed pages come back through the same switch. The menu screen at
 * the end opens platform pages.
 */
#include "server/platform.h"

#include "club/world_map.h"
#include "progress/options.h"
#include "runtime/bridge.h"
#include "runtime/button.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "server/messages/account.h"
#include "server/purchases.h"
#include "server/title.h"

namespace {

constexpr std::size_t kAnswerLimit = 5120;  // bytes; an answer must stay below

// "return_code"
enum {
    kExitConfirmed = -1,
    kSuccess = 0,
    kLoginCancelled = 39004,
    kNoLoginState = 39006,
    kAlreadyStarted = 39007,
    kTokenExpired = 39008,
    kLoginRefused = 39009,
};

struct PageButton {
    XTOUCH area;
    VantoPage page;
};

constexpr PageButton kMenuButtons[] = {
    {{cx - 260, cy - 30, 120, 120}, VantoPage::Notices},
    {{cx - 60, cy - 30, 120, 120}, VantoPage::Guide},
    {{cx + 145, cy - 30, 120, 120}, VantoPage::Home},
};
constexpr XTOUCH kMenuClose{cx + 290, cy - 200, 80, 80};

std::optional<Reply> parseAnswer(std::string_view json) {
    // An answer of 5120 bytes or more is not parsed at all, and both receivers then ignore it.
    return json.size() < kAnswerLimit ? Reply::parse(json) : std::nullopt;
}

void onReady(int code) {
    // A platform that was already started is as good as one that has just started.
    if (code == kSuccess || code == kAlreadyStarted) return vantoSend(VantoCommand::Configuration);
    showFatal(format("반토 인증에 실패하였습니다.\n(errCode:%d %d)", toInt(VantoCommand::Ready), code));
}

void onConfiguration(const Reply& config) {
    xVanto.configured = true;
    xNet.loginServer = config.text("LoginServer");
    xNet.contentServer = config.text("CDNServer");
    xNet.gameServer = config.text("GameServer");
}

void logInWithToken(const Reply& holder) {
    // The member number comes from xPlayer, not from the holder, because a refreshed token arrives
    // without it. onLogin must have stored it before.
    requestLogin(std::to_string(xPlayer.memberNo), holder.text("game_access_token"));
}

void onLoginFailure(VantoCommand command, int code) {
    // The player cancelled or was refused, so the game closes without a message; other codes are
    // shown along with the command's number.
    if (code == kLoginCancelled || code == kLoginRefused) return gameExit();
    showFatal(format("%d번(%d)", toInt(command), code));
}

void onLogin(const Reply& answer, int code) {
    if (code != kSuccess && code != kTokenExpired) return onLoginFailure(VantoCommand::Login, code);

    // An expired login may still name its member, whom the refreshed token does not.
    const Reply info = answer.object("login_info");
    if (info.has("member_no")) {
        xPlayer.memberNo = info["member_no"];
        xPlayer.accountType = static_cast<AccountType>(info["account_type"]);
    }
    // onTokenRefreshed finishes the login once the new token is there.
    if (code == kTokenExpired) return vantoSend(VantoCommand::RefreshToken);
    logInWithToken(info);
}

void onTokenRefreshed(const Reply& answer, int code) {
    if (code != kSuccess) return onLoginFailure(VantoCommand::RefreshToken, code);
    logInWithToken(answer);
}

void saveLoggedOut() {
    xSaveGame.loggedIn = false;
    gameSave(SaveSlot::Game);
}

void onLogout() {
    saveLoggedOut();
    setLoginPageState();
    nativePopup("로그아웃되었습니다.");
}

// The saved login is cleared before the game server is asked to withdraw the account. Withdraw is
// a direct protocol and goes out without an event.
void onUnregister() {
    saveLoggedOut();
    xWorldMap.connecting = true;
    netSend(Protocol::Withdraw);
}

void onPageClosed(VantoPage page, int code) {
    if (page == VantoPage::Coupon) {
        // The coupon may have paid something out, so the balances are fetched anew, with the
        // connecting flag set meanwhile.
        xWorldMap.connecting = true;
        addNetEvent(NetEvent::RefreshBalances);
    }
    if (page == VantoPage::Exit && code == kExitConfirmed) gameExit();
    // Closing the events page leads on to the promotion page, unless the events were opened from
    // the web. The promotion page cannot loop back, as only Events gets here.
    if (page == VantoPage::Events && !xVanto.openedFromWeb) vantoOpenPage(VantoPage::Promotion);
}

void onNicknameReported() {
    vantoSend(VantoCommand::ProductList);
    vantoSend(VantoCommand::GetPush);
}

}  // namespace

void vantoSend(VantoCommand command, int argument, std::string_view text1, std::string_view text2,
               std::string_view text3) {
    // Messenger commands stop here and never reach the bridge.
    if (command != VantoCommand::Messenger) setVanto(toInt(command), argument, text1, text2, text3);
}

void vantoLogin() { vantoSend(VantoCommand::Login); }

void vantoLogout() {
    // Set before the command goes out, so that it already holds when the answer arrives.
    xNet.signingOut = true;
    vantoSend(VantoCommand::Logout);
}

void vantoUnregister() {
    xNet.signingOut = true;
    vantoSend(VantoCommand::Unregister);
}

void vantoOpenPage(VantoPage page, bool openedFromWeb) {
    // Kept until the page closes, when onPageClosed reads it. Each opening overwrites it, so it
    // describes the latest page.
    xVanto.openedFromWeb = openedFromWeb;
    vantoSend(VantoCommand::OpenPage, toInt(page));
}

void vantoRecv(std::string_view json) {
    const std::optional<Reply> parsed = parseAnswer(json);
    if (!parsed) return;
    const Reply& answer = *parsed;
    const int code = answer["return_code"];
    // Checked ahead of the switch because it ends the game whichever command it answers.
    if (code == kNoLoginState) return nativePopupExit("No Login State");

    switch (static_cast<VantoCommand>(answer["api_id"])) {
        case VantoCommand::Ready: onReady(code); break;
        case VantoCommand::Configuration: onConfiguration(answer.object("config_info")); break;
        case VantoCommand::Login: onLogin(answer, code); break;
        case VantoCommand::RefreshToken: onTokenRefreshed(answer, code); break;
        case VantoCommand::Logout: onLogout(); break;
        case VantoCommand::Unregister: onUnregister(); break;
        case VantoCommand::OpenPage: onPageClosed(static_cast<VantoPage>(answer["ui_num"]), code); break;
        // Any code other than success counts as a failed purchase, but the order id is passed on
        // in both cases.
        case VantoCommand::Purchase: finishPurchase(code == kSuccess, answer.text("order_id")); break;
        case VantoCommand::ReportNickname: onNicknameReported(); break;
        case VantoCommand::GetPush: xOption.push = answer.flag("is_active"); break;
        case VantoCommand::ProductList: readProductList(answer.object("context")); break;
        default: break;
    }
}

void vantoMessengerRecv(std::string_view json) {
    if (const std::optional<Reply> answer = parseAnswer(json)) xVanto.unreadCount = (*answer)["count"];
}

void drawVanto() {
    drawImg(imgVanto[1], cx, cy);
    // The back key shares the area of the close button, so both leave through keyVanto.
    setBackTarget(kMenuClose);
}

void keyVanto(const ScreenTouch&) {
    if (pressed(kMenuClose)) return setWorldMapState(Screen::Floor);
    for (const PageButton& button : kMenuButtons) {
        if (pressed(button.area)) return vantoOpenPage(button.page);
    }
}
