/*
 * Plays the game with random input and prints which screens and modals it reached. Monkey::act
 * picks one action from what the game shows at that moment, and deals with dialogs, text fields
 * and popups before it chooses freely. All choices draw on one generator, so one draw more or less
 * changes everything that follows.
 */
#include "drive/monkey.h"

#include <random>
#include <set>

#include "club/world_map.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/text_input.h"

namespace drive {
namespace {

constexpr std::array kLeavingPopups{Popup::Logout, Popup::Unregister};
constexpr std::array kTypedTexts{
    "안녕하세요", "abc12", "7", "100%s %n", "아주아주 긴 글을 끝까지 적어 보면 어떻게 될까요? 🎵 'x' \"y\" /*", ""};

// What is drawn about as large as a finger is likely to be a control.
constexpr float kSmallestControl = 30;
constexpr float kLargestControl = 420;
constexpr int kTopmostControls = 60;

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void act() {
        if (player_.app().host().showsDialog()) return player_.pressKey(engine::Key::Back);
        if (xTextField.active) return player_.type(kTypedTexts[below(countOf(kTypedTexts))]);
        // Has to come before the next line, which says yes to half of the popups. The other half
        // stays open under the random input below.
        if (isPopupOpen() && contains(kLeavingPopups, xPopup.type)) return player_.answer(false);
        if (isPopupOpen() && below(2) == 0) return player_.answer(true);

        // One draw decides: 64 in 100 are taps on a control, 10 taps anywhere, 10 drags, 8 the
        // Back key, 2 the wheel and 6 a wait of 1 to 90 frames.
        const int percent = below(100);
        if (percent < 64) return player_.tap(control());
        if (percent < 74) return player_.tap(anywhere());
        if (percent < 84) return player_.drag({control(), below(2) == 0 ? control() : anywhere()});
        if (percent < 92) return player_.pressKey(engine::Key::Back);
        if (percent < 94) return turnWheel(below(2) == 0 ? control() : anywhere());
        player_.runFrames(1 + below(90));
    }

private:
    // The limit must be above zero, or the remainder is undefined.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    void turnWheel(Point at) {
        // The wheel turns by -2 to 2, and 0 is among them.
        player_.send({.kind = engine::InputEvent::Kind::Wheel,
                      .position = {static_cast<float>(at.x), static_cast<float>(at.y)},
                      .wheel = static_cast<float>(below(5) - 2)});
    }
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points
    // with every compiler.
    Point anywhere() { return {below(lcdW), below(lcdH)}; }

    // One of the pictures and texts over the last backdrop or dimmer; mostly of the topmost, which are the interface.
    Point control() {
        std::vector<Point> controls;
        for (const engine::Quad& quad : player_.app().director().record().quads()) {
            const engine::Rect box = quad.bounds();
            // Quads come in drawing order, so one that fills the screen covers those before it and
            // the list starts afresh.
            if (box.width >= lcdW && box.height >= lcdH) controls.clear();
            const auto [shorter, longer] = std::minmax(box.width, box.height);
            if (shorter >= kSmallestControl && longer <= kLargestControl) controls.push_back(centerOf(box));
        }
        if (controls.empty()) return anywhere();
        // Of 200 controls, two draws in three choose among the last 60, at 140 to 199, and the
        // third among all of them.
        const int choices = below(3) == 0 ? countOf(controls) : std::min(countOf(controls), kTopmostControls);
        return controls[countOf(controls) - 1 - below(choices)];
    }

    Player& player_;
    std::mt19937 random_;
};

std::string listOf(const std::set<int>& numbers) {
    std::string list;
    for (const int number : numbers) list += format(" %d", number);
    return list;
}

}  // namespace

void playMonkey(Player& player, int actions) {
    // gameCnt lets a second monkey in the same game differ from the first, if the count has moved
    // on.
    Monkey monkey(player, player.options().seed + gameCnt);
    std::set<int> screens;
    std::set<int> modals;
    for (int i = 0; i < actions; ++i) {
        monkey.act();
        player.refuseFatalPopup();
        screens.insert(toInt(xWorldMap.screen));
        modals.insert(toInt(playState));
    }
    player.print("screens:" + listOf(screens) + "; modals:" + listOf(modals));
}

}  // namespace drive
