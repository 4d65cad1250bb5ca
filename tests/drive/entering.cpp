/*
 * Drives the start-up screens as a player would, by taps, keys and typing, until the club floor is
 * free. The step functions look at the game's global state, do at most one screen's worth of input
 * and return, and repeatUntil runs them with a frame in between until their goal is met or the
 * steps run out. enterClub builds on signIn and then closes what lies over the floor.
 */
#include "drive/entering.h"

#include "club/world_map.h"
#include "engine/http_client.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/video.h"
#include "runtime/web_page.h"
#include "server/queue.h"
#include "server/title.h"
#include "support/sandbox.h"

namespace drive {
namespace {

constexpr int kMostSteps = support::framesIn(120);
constexpr int kQuietFrames = 15;  // on the floor, before no more pop-ups are expected

constexpr std::array kTermsTaps{Point{cx - 379, cy + 177}, Point{cx + 36, cy + 177}, Point{cx, cy + 253}};
constexpr Point kLoginButton{cx, cy};
constexpr Point kNicknameField{cx - 240, cy - 76};
constexpr Point kRegisterButton{cx, cy + 254};

int closings = 0;  // by the entry that runs or ran last

// The account's name if it can be a nickname, and else one that is made from it.
std::string nicknameFor(std::string_view account) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so Hangul passes. The unsigned
    // type matters, as isalnum is undefined for negative values.
    const bool plain =
        std::ranges::all_of(account, [](unsigned char byte) { return byte >= 0x80 || std::isalnum(byte); });
    if (plain && base::utf8Length(account) >= 2 && base::utf8Length(account) <= 6) return std::string(account);
    // The same account always gets the same name: "a" is too short, hashes to 97 and becomes
    // "손님0097". Two syllables and four digits make six characters, the longest allowed above.
    unsigned hash = 0;
    for (const unsigned char byte : account) hash = hash * 31 + byte;
    return format("손님%04u", hash % 10000);
}

void answerTitlePopup(Player& player) {
    if (xPopup.type != Popup::ResourceUpdate && xPopup.type != Popup::MakeCharacter)
        throw Failure("a popup is in the way");
    player.answer(true);
}

void stepTitle(Player& player) {
    // Input waits while a video plays or another state than the title is loaded.
    if (xVideoPlayer.state != VideoState::None || xLoading.state != GameState::Title) return;
    if (player.app().host().showsDialog() || xWebView.open) return player.pressKey(engine::Key::Back);
    if (isPopupOpen()) return answerTitlePopup(player);

    // A page has its buttons once it has been drawn, so one that has only just come up waits for the next step.
    const TitleState page = xMainMenu.state;
    player.runFrames(1);
    if (xMainMenu.state != page) return;
    if (xMainMenu.state == TitleState::Terms) {
        for (const Point point : kTermsTaps) player.tap(point);
    } else if (xMainMenu.state == TitleState::LoginButton) {
        player.tap(kLoginButton);
    } else if (xMainMenu.state == TitleState::CharacterCreation) {
        player.tap(kNicknameField);
        player.type(nicknameFor(player.options().account));
        player.tap(kRegisterButton);
    }
}

// Returns whether the floor is in view with nothing on its way.
bool stepClub(Player& player) {
    player.refuseFatalPopup();
    if (xLoading.state != GameState::Club || onScreen(Screen::SubLoading) || xWorldMap.connecting) return false;
    // With the floor or a dialog uncovered there is nothing to close, and the answer depends only
    // on whether requests still wait.
    if (playState == PlayState::Dialog || (onScreen(Screen::Floor) && playState == PlayState::None)) {
        if (!player.app().host().showsDialog() && !xWebView.open && !isPopupOpen()) return netEventCount() == 0;
    }
    if (player.app().host().showsDialog() || xWebView.open) {
        player.pressKey(engine::Key::Back);
    } else if (isPopupOpen()) {
        // A popup with one button can only be confirmed; others are answered with no.
        player.answer(xPopup.buttons == PopupButtons::One);
    } else if (xBackKey.target.x != kNoTouch.x) {
        player.tap(xBackKey.target.center());
    } else {
        return false;
    }
    // Reached only after something was pressed or answered, so frames of mere waiting are not
    // counted.
    ++closings;
    return false;
}

void repeatUntil(Player& player, const std::function<bool()>& step, const char* problem) {
    for (int steps = 0; !step(); ++steps) {
        if (steps == kMostSteps) throw Failure(problem);
        player.runFrames(1);
    }
}

}  // namespace

void takeUpdate(Player& player) {
    const auto step = [&] {
        // Checked before the step as well, because stepTitle would tap its way through the terms.
        if (xMainMenu.state == TitleState::Terms) return true;
        stepTitle(player);
        return xMainMenu.state == TitleState::Terms;
    };
    repeatUntil(player, step, "the title screen does not get past the update");
}

void signIn(Player& player) {
    const auto step = [&] {
        stepTitle(player);
        // The target is enough here, since signing in ends once the club starts loading, not when
        // it is ready.
        return xLoading.target == GameState::Club;
    };
    repeatUntil(player, step, "the title screen does not lead to the club");
}

int entryClosings() { return closings; }

void enterClub(Player& player) {
    closings = 0;
    signIn(player);
    int quietFrames = 0;
    const auto step = [&] {
        // The quiet frames must follow one another: a popup after 14 of them starts the count
        // again at 0.
        quietFrames = stepClub(player) ? quietFrames + 1 : 0;
        return quietFrames == kQuietFrames;
    };
    repeatUntil(player, step, "the club floor does not come into view");
}

void leaveFor(Player& player, double seconds) {
    engine::Director& director = player.app().director();
    player.waitUntil([&] { return director.http().idle(); }, "requests are still out");
    director.minimise();
    player.skip(seconds);
    director.restore();
    player.wait(1);
}

}  // namespace drive
