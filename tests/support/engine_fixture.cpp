/*
 * Gives engine tests their input and their time. Input goes to the director at once, while the
 * clock moves only in runFrames, so a test decides how many frames pass between an action and its
 * check.
 */
#include "support/engine_fixture.h"

#include "base/files.h"
#include "engine/canvas.h"
#include "engine/http_client.h"

namespace {

using Kind = engine::InputEvent::Kind;

engine::InputEvent pointer(Kind kind, int x, int y) { return {kind, {static_cast<float>(x), static_cast<float>(y)}}; }

}  // namespace

// The director takes the folder and the clock, so both must stay declared ahead of it in the
// class: members are built in that order.
EngineTest::EngineTest(engine::Display display)
    : director(
          {.packageFolder = base::contentFolder() + "package", .dataFolder = dataFolder.path(), .display = display},
          clock) {}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.advance(support::kFrameMillis);
        // Waiting before the frame lets it find finished transfers, so results do not depend on
        // the network's speed.
        director.http().waitForTransfers(support::kPatienceMillis);
        director.frame();
    }
}

void EngineTest::runSeconds(double seconds) { runFrames(support::framesIn(seconds)); }

void EngineTest::press(int x, int y) { director.send(pointer(Kind::Press, x, y)); }
void EngineTest::moveTo(int x, int y) { director.send(pointer(Kind::Move, x, y)); }
void EngineTest::release(int x, int y) { director.send(pointer(Kind::Release, x, y)); }

void EngineTest::tap(int x, int y) {
    press(x, y);
    release(x, y);
}

void EngineTest::pressKey(engine::Key key) {
    director.send({.kind = Kind::KeyDown, .key = key});
    director.send({.kind = Kind::KeyUp, .key = key});
}

bool EngineTest::sees(std::string_view text) {
    // An empty text is found in any label, so sees("") tells whether there is one at all.
    const auto contains = [text](std::string_view shown) { return shown.find(text) != std::string_view::npos; };
    return !director.record().visibleTexts(contains).empty();
}
