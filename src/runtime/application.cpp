/*
 * Connects the engine to the game: launching builds the scene with its one layer, whose init
 * registers the input listeners and the frame function and then starts the game. From there,
 * touches, the back key and the wheel pass through static handlers into the key functions, with
 * positions cut to whole pixels. Touches also keep isKeyPress up to date on the way.
 */
#include "runtime/application.h"

#include "runtime/frame.h"
#include "runtime/game.h"
#include "runtime/touch.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void deliver(TouchType type, const engine::Touch& touch, int count) {
    // Null for an id outside isKeyPress; such a touch is still passed on, but no pressed state is
    // kept for it.
    bool* down = elementAt(isKeyPress, touch.id);
    // A move leaves the flag alone, since it neither presses nor lifts a finger.
    if (down && type != TouchType::Moved) *down = type == TouchType::Began;
    keyMainEvent(type, static_cast<int>(touch.location.x), static_cast<int>(touch.location.y), touch.id, count);
}

void deliverFirstTwoFingers(TouchType type, engine::Touches touches) {
    for (const engine::Touch& touch : touches) {
        // The count is that of the whole event, including the touches skipped here.
        if (inRange(touch.id, isKeyPress)) deliver(type, touch, countOf(touches));
    }
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    setFullLcd(false);
    engine::director().setFrameInterval(kFrameSeconds);
    // createScene runs initGame before runScene is entered, so the display setup above must come
    // first.
    engine::director().runScene(Zolvary::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() { engine::director().stopAnimation(); }
void GameApplication::applicationWillEnterForeground() { engine::director().startAnimation(); }

std::unique_ptr<engine::Scene> Zolvary::createScene() {
    auto scene = std::make_unique<engine::Scene>();
    // The scene takes ownership of the layer, and addChild hands it back so that init runs on a
    // layer already in place.
    scene->addChild(std::make_unique<Zolvary>()).init();
    return scene;
}

void Zolvary::init() {
    engine::Director& director = engine::director();
    director.setTouchListener({onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled});
    director.setKeyReleasedListener(onKeyReleased);
    director.setWheelListener(onWheel);
    director.schedule(runFrame);
    // Set before initGame, which thus finds the layer in place. The pointer does not own it.
    xGame.layer = this;
    initGame();
}

void Zolvary::onTouchesBegan(engine::Touches touches) { deliverFirstTwoFingers(TouchType::Began, touches); }
void Zolvary::onTouchesMoved(engine::Touches touches) { deliverFirstTwoFingers(TouchType::Moved, touches); }
void Zolvary::onTouchesEnded(engine::Touches touches) { deliverFirstTwoFingers(TouchType::Ended, touches); }

void Zolvary::onTouchesCancelled(engine::Touches touches) {
    // Unlike the other handlers this skips no id, and a cancelled touch counts as lifted, so no
    // flag stays pressed.
    for (const engine::Touch& touch : touches) deliver(TouchType::Ended, touch, countOf(touches));
}

void Zolvary::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) keyBack();
}

void Zolvary::onWheel(engine::Vec2 location, float notches) {
    keyWheel(static_cast<int>(location.x), static_cast<int>(location.y), notches);
}
