/*
 * The application handles launch and the moves to and from the background, while the layer
 * receives input and frames once its scene exists.
 */
#pragma once

// What the engine runs: the application, and the one layer that the game draws on.

#include <memory>

#include "engine/director.h"
#include "engine/node.h"

class GameApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

class Zolvary final : public engine::Layer {
public:
    // The way to get a layer: init is private and must run once, after the layer has joined the
    // scene.
    static std::unique_ptr<engine::Scene> createScene();

private:
    void init();

    // The listeners are static and get no layer, so what they change lives in global state.
    static void onTouchesBegan(engine::Touches touches);
    static void onTouchesMoved(engine::Touches touches);
    static void onTouchesEnded(engine::Touches touches);
    static void onTouchesCancelled(engine::Touches touches);
    static void onKeyReleased(engine::Key key);
    static void onWheel(engine::Vec2 location, float notches);
};
