#include "drive/endurance.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <tuple>

#include "club/characters/npc.h"
#include "club/world_map.h"
#include "drive/facilities.h"
#include "minigames/pang.h"
#include "minigames/pang/round.h"
#include "progress/tutorial.h"
#include "runtime/game.h"
#include "runtime/popup.h"
#include "runtime/text_input.h"
#include "server/player.h"
#include "server/queue.h"

namespace drive {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kLongestQueue = 8;
constexpr double kMostGrowth = 0.05;
constexpr double kFewestArrivals = 0.5;  // in each hour after the first, against the first's
constexpr int kMostIdleStepsHome = 60;   // half a minute: some results take their time
constexpr int kMostStepsHome = 400;
constexpr double kStepSeconds = 0.5;

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A guest is told apart by its slot and the server's key of its visit.
std::set<std::pair<int, int>> guestsInside() {
    std::set<std::pair<int, int>> guests;
    for (const XSHOPNPC& guest : guestsWithoutOwner())
        if (guest.present()) guests.insert({guest.slot, guest.guestKey});
    return guests;
}

bool leavesTheGame(Popup popup) { return popup == Popup::Logout || popup == Popup::Unregister; }

bool isAtHome() {
    return xWorldMap.screen == Screen::Floor && playState == PlayState::None && !xTextField.active &&
           !xWorldMap.connecting;
}

}  // namespace

void endure(Player& player, const Line& line) {
    const int seconds = line.integer(0);
    const int settled = line.count() > 1 ? line.integer(1) : kHour;  // 0: memory is not watched
    long baseline = 0;
    int arrivals = 0;
    int departures = 0;
    int firstHourArrivals = 0;
    int longestQueue = 0;
    auto inside = guestsInside();
    for (int elapsed = kMinute; elapsed <= seconds; elapsed += kMinute) {
        player.wait(kMinute);
        player.refuseFatalPopup();
        // Measured before the owner tends the club, whose collections queue a burst of requests.
        longestQueue = std::max(longestQueue, netEventCount());
        if (netEventCount() > kLongestQueue)
            throw Failure(format("%d requests wait after %d minutes", netEventCount(), elapsed / kMinute));
        tendClub(player);
        goHome(player);
        const auto now = guestsInside();
        for (const auto& guest : now) arrivals += !inside.contains(guest);
        for (const auto& guest : inside) departures += !now.contains(guest);
        inside = now;
        if (elapsed == settled) baseline = residentKilobytes();
        if (elapsed % kHour == 0 || elapsed == seconds) {
            player.print(format("%d min: %d guests came, %d left, longest queue %d, %d notes, %ld kB, heap %zu kB",
                                elapsed / kMinute, arrivals, departures, longestQueue, xPlayer.beat,
                                residentKilobytes(), mallinfo2().uordblks / 1024));
            if (arrivals == 0 || departures == 0) throw Failure("no guest came or left");
            if (elapsed == kHour) firstHourArrivals = arrivals;
            if (elapsed % kHour == 0 && arrivals < firstHourArrivals * kFewestArrivals)
                throw Failure(format("%d guests came in hour %d, against %d in the first", arrivals, elapsed / kHour,
                                     firstHourArrivals));
            arrivals = departures = 0;
        }
    }
    if (baseline > 0 && residentKilobytes() > baseline * (1 + kMostGrowth))
        throw Failure(format("the program grew from %ld kB to %ld kB", baseline, residentKilobytes()));
}

void goHome(Player& player) {
    // A chain of finished quests opens one result after another: only steps that change nothing count against it.
    const auto glance = [] {
        return std::tuple(xWorldMap.screen, static_cast<PlayState>(playState), isPopupOpen() ? xPopup.type : Popup{},
                          xPlayer.gold, xPlayer.exp, xPang.state, xPang.secondsLeft);
    };
    std::set<Popup> refused;
    // The back key and "확인" take turns. Where the back key reaches no screen, it opens the exit question, whose
    // answer takes a step but no turn, or "확인" would never come round.
    int turn = 0;
    for (int step = 0, idle = 0; !isAtHome() && !xTuto.active; ++step) {
        if (idle == kMostIdleStepsHome || step == kMostStepsHome) throw Failure("the floor cannot be reached any more");
        player.refuseFatalPopup();
        const auto before = glance();
        const auto confirm = player.find("확인");
        if (player.app().host().showsDialog()) {
            player.answer(false);
        } else if (xWorldMap.screen == Screen::Pang && xPang.state == PangState::Paused) {
            player.tap(xPangButtons.resume.center());  // the back key only pauses a round: it is played to its end
        } else if (xWorldMap.screen == Screen::Pang && xPang.state != PangState::Result) {
            // the round goes on
        } else if (isPopupOpen() && xTouchClr == kNoTouch) {
            player.tap(xTouchOk.center());  // the back key does not close a popup with one button
        } else if (isPopupOpen() && refused.contains(xPopup.type) && !leavesTheGame(xPopup.type)) {
            player.tap(xTouchOk.center());  // asked again: "leave without saving?" wants a yes
        } else if (turn % 2 == 1 && confirm) {
            ++turn;
            player.tap(*confirm);  // nor some results that have only this button
        } else if (!xWorldMap.connecting) {
            ++turn;
            if (isPopupOpen()) refused.insert(xPopup.type);
            player.pressKey(engine::Key::Back);  // also a popup's no
        }
        player.wait(kStepSeconds);
        idle = glance() == before ? idle + 1 : 0;
    }
}

}  // namespace drive
