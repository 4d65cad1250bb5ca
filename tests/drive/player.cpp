/*
 * Acts out a person's part in one run of the game: gestures and keys become input events for the
 * director, and the visible labels serve as the eyes. Nearly all actions end in runFrames, the one
 * place where transfers finish, the clock moves by a frame and the game takes its turn. The finger
 * positions are kept between calls, so a move or a release continues from the last press or move.
 * What cannot be done throws Failure.
 */
#include "drive/player.h"

#include <cmath>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "drive/damaging.h"
#include "engine/http_client.h"
#include "runtime/popup.h"
#include "runtime/text_input.h"
#include "support/sandbox.h"

namespace drive {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kFramesToShowResult = 2;
constexpr double kPixelsPerMove = 24;
constexpr int kFramesBeforeLifting = 3;  // a drag ends at rest
// While the backend holds a request, its transfer cannot end, so the wait before each frame gets
// this limit of its own.
constexpr int kStalledPatienceMillis = 250;

constexpr std::array kFatalPopups{Popup::Fatal, Popup::AbnormalAccess, Popup::NewDataVersion};
constexpr std::array<std::string_view, 3> kYesButtons{"예", "구매", "확인"};
constexpr std::array<std::string_view, 3> kNoButtons{"아니오", "취소", "닫기"};

engine::InputEvent touch(Kind kind, Point point, int finger) {
    return {kind, {static_cast<float>(point.x), static_cast<float>(point.y)}, finger};
}

}  // namespace

bool showsFatalPopup() { return isPopupOpen() && contains(kFatalPopups, xPopup.type); }

Point centerOf(const engine::Rect& box) { return {static_cast<int>(box.center().x), static_cast<int>(box.center().y)}; }

Player::Player(const app::Options& options, base::ManualClock& clock, std::FILE* output)
    : options_(options), clock_(clock), output_(output), app_(options, clock) {}

void Player::print(const std::string& line) const {
    std::fprintf(output_, "%s\n", line.c_str());
    std::fflush(output_);
}

void Player::waitForTransfers() {
    if (inDamagedCopy()) return;  // its transfers have no thread to run on
    app_.director().http().waitForTransfers(backendStalls_ ? kStalledPatienceMillis : support::kPatienceMillis);
}

// Transfers end before the clock moves, so that the backend sees the same times, and the game gets each reply in the
// same frame, on every run.
void Player::runFrames(int count) {
    engine::Director& director = app_.director();
    // The count is an upper bound: once the game has quit, no more frames run, and callers that
    // need it alive must check for themselves.
    for (int i = 0; i < count && !director.hasQuit(); ++i) {
        waitForTransfers();
        clock_.advance(support::kFrameMillis);
        director.frame();
        if (inDamagedCopy()) countDamagedFrame();
    }
}

void Player::wait(double seconds) { runFrames(support::framesIn(seconds)); }

void Player::skip(double seconds) {
    // A request that is out during the jump would look overdue.
    for (int i = 0; i < support::framesIn(1) && !app_.director().http().idle(); ++i) runFrames(1);
    // The whole time passes in one step with no frame in between, so skip(1.5) makes the next
    // frame find the clock 1500 ms further on, plus its own frame time.
    clock_.advance(std::llround(seconds * 1000));
    runFrames(kFramesToShowResult);
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& problem, double seconds) {
    // The condition is tested before the first frame and again after the last one, so with 3
    // frames it gets 4 chances. It also comes before the check for the end of the game, so a
    // condition that comes true in the frame that quits still counts.
    for (int frames = support::framesIn(seconds); !condition(); --frames) {
        if (frames == 0 || app_.director().hasQuit()) throw Failure(problem);
        runFrames(1);
    }
}

backend::Server& Player::ownBackend() {
    if (!app_.backend()) throw Failure("this needs the backend inside the game, not a shared one");
    return *app_.backend();
}

std::string Player::backendUrl() { return app_.backend() ? app_.backend()->url() : options_.serverUrl; }

void Player::stallBackend(int protocol) {
    // This comes first because it throws for a shared backend, and the flag must not be set then.
    ownBackend().stall(protocol);
    backendStalls_ = true;
}

void Player::resumeBackend() {
    ownBackend().resume();
    backendStalls_ = false;
    // The held replies arrive in real time, so this polls about once a millisecond without a frame
    // or a move of the game's clock, and hands over each completion as it comes.
    for (int i = 0; i < support::kPatienceMillis && !app_.director().http().idle(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app_.director().http().deliverCompletions();
    }
    runFrames(kFramesToShowResult);
}

void Player::send(const engine::InputEvent& event) {
    if (app_.director().hasQuit()) throw Failure("the game has ended");
    app_.director().send(event);
}

void Player::press(Point point, int finger) {
    // Remembered because move starts from here and release is given no point. A finger other than
    // 0 or 1 makes at() throw.
    fingers_.at(finger) = point;
    send(touch(Kind::Press, point, finger));
    runFrames(1);
}

void Player::move(Point point, int finger) {
    const Point from = std::exchange(fingers_.at(finger), point);
    // For 100 pixels to the right, 100 / 24 is rounded up to 5 steps, which land at 20, 40, 60, 80
    // and 100. The last step always hits the target exactly. A move to the same point has 0 steps,
    // so it sends no event and runs no frame.
    const int steps = static_cast<int>(std::ceil(std::hypot(point.x - from.x, point.y - from.y) / kPixelsPerMove));
    for (int step = 1; step <= steps; ++step) {
        const Point next{from.x + (point.x - from.x) * step / steps, from.y + (point.y - from.y) * step / steps};
        send(touch(Kind::Move, next, finger));
        runFrames(1);
    }
}

void Player::release(int finger) {
    // The frame after the press may already have ended the game, as a tap on a quit button can.
    // That is no failure here, unlike in send.
    if (!app_.director().hasQuit()) send(touch(Kind::Release, fingers_.at(finger), finger));
    runFrames(kFramesToShowResult);
}

void Player::tap(Point point) {
    press(point);
    release();
}

void Player::drag(const std::vector<Point>& path) {
    // The path needs at least one point. The loop below starts with the same point again, which
    // costs nothing, since a move of no distance does nothing.
    press(path.front());
    for (const Point point : path) move(point);
    runFrames(kFramesBeforeLifting);
    release();
}

void Player::pressKey(engine::Key key) {
    send({.kind = Kind::KeyDown, .key = key});
    // Goes past Player::send on purpose of order: the key going down may already have ended the
    // game, and send would then throw.
    app_.director().send({.kind = Kind::KeyUp, .key = key});
    runFrames(kFramesToShowResult);
}

void Player::type(std::string_view text) {
    if (!xTextField.active) throw Failure("no text field is open");
    send({.kind = Kind::Text, .text = std::string(text)});
    runFrames(1);
    pressKey(engine::Key::Enter);
}

void Player::answer(bool yes) {
    waitUntil([this] { return app_.host().showsDialog() || isPopupOpen(); }, "nothing is being asked");
    runFrames(1);
    // The host's box is looked at first, so it gets the answer when a popup is open as well. The
    // popup's buttons are tapped by their touch areas, while those of the box have to be found by
    // their labels below.
    if (!app_.host().showsDialog()) return tap((yes ? xTouchOk : xTouchClr).center());

    const auto shown = texts();
    // Searched from the back, where the topmost labels are, so that the box's button wins over an
    // equal label beneath it.
    const auto button = std::find_if(shown.rbegin(), shown.rend(), [yes](const auto& label) {
        return contains(yes ? kYesButtons : kNoButtons, label.text);
    });
    if (button == shown.rend()) throw Failure("the box has no such button");
    tap(centerOf(button->box));
}

std::vector<engine::VisibleText> Player::texts(std::string_view containing) {
    return app_.director().record().visibleTexts(
        [containing](std::string_view text) { return text.find(containing) != std::string_view::npos; });
}

std::optional<Point> Player::find(std::string_view text) {
    const auto shown = texts(text);
    if (shown.empty()) return std::nullopt;
    // With "Start" below and "Start game" on top, a search for "Start" picks the lower label,
    // because an exact match goes before a higher one.
    const auto exact =
        std::find_if(shown.rbegin(), shown.rend(), [text](const auto& label) { return label.text == text; });
    return centerOf(exact == shown.rend() ? shown.back().box : exact->box);
}

void Player::saveScreenshot(const std::string& path) {
    if (inDamagedCopy()) return;  // the true run takes the same one
    // An absolute path replaces everything before it, as is the rule for joined paths. A relative
    // one has its ".." resolved by text alone, so the folder need not exist yet.
    const auto file = (std::filesystem::path(base::contentFolder()) / "../shots" / path).lexically_normal();
    std::filesystem::create_directories(file.parent_path());
    if (!base::replaceFile(file, app_.director().screenshot().encodePng()))
        throw Failure("cannot write " + file.string());
    print("saved " + file.string());
}

void Player::refuseFatalPopup() const {
    // Acceptance lasts for the rest of this player's life, since nothing sets the flag back.
    if (showsFatalPopup() && !fatalPopupAccepted_) throw Failure("a fatal popup is open");
}

}  // namespace drive
