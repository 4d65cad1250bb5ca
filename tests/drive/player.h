#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "drive/script.h"
#include "engine/canvas.h"
#include "runtime/touch.h"

namespace drive {

// Someone in front of one run of the game, with two fingers, a keyboard, eyes and a clock. Each action lets the frames
// pass that the game needs to show its result.
class Player {
public:
    static constexpr double kPatienceSeconds = 30;  // of game time

    Player(const app::Options& options, base::ManualClock& clock, std::FILE* output);

    app::App& app() { return app_; }
    // The backend inside the game, which some commands need; fails for a shared one.
    backend::Server& ownBackend();
    std::string backendUrl();
    base::ManualClock& clock() { return clock_; }
    const app::Options& options() const { return options_; }
    void print(const std::string& line) const;

    void waitForTransfers();  // in real time
    void runFrames(int count);
    void wait(double seconds);
    void skip(double seconds);  // as if the game had been in the background

    // Fails with `problem` when the time is up, or the game over, before `condition` holds.
    void waitUntil(const std::function<bool()>& condition, const std::string& problem,
                   double seconds = kPatienceSeconds);

    // The backend holds the requests of a protocol, and the frames go on without their replies.
    void stallBackend(int protocol);
    void resumeBackend();

    void press(Point point, int finger = 0);
    void move(Point point, int finger = 0);  // in steps, a frame each
    void release(int finger = 0);
    void tap(Point point);
    void drag(const std::vector<Point>& path);
    void pressKey(engine::Key key);
    void type(std::string_view text);  // into the open text field, then Enter
    void send(const engine::InputEvent& event);

    // The button of the host's box or of the game's popup, whichever is on top.
    void answer(bool yes);

    std::vector<engine::VisibleText> texts(std::string_view containing = {});

    // The middle of the topmost label that is exactly `text` or, if there is none, that contains it.
    std::optional<Point> find(std::string_view text);

    // A relative path counts from the folder shots/ next to the program.
    void saveScreenshot(const std::string& path);

    // A popup that ends the game fails the script, unless the script has looked for it.
    void acceptFatalPopup() { fatalPopupAccepted_ = true; }
    void refuseFatalPopup() const;

private:
    app::Options options_;
    base::ManualClock& clock_;
    std::FILE* output_;
    app::App app_;
    std::array<Point, 2> fingers_;
    bool backendStalls_ = false;
    bool fatalPopupAccepted_ = false;
};

bool showsFatalPopup();
Point centerOf(const engine::Rect& box);

}  // namespace drive
