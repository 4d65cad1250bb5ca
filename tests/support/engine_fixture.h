#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/clock.h"
#include "engine/director.h"
#include "engine/input.h"
#include "support/sandbox.h"

// A headless engine on the real package, with an empty data folder and a clock that moves only with the frames.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::Display display = engine::Display::Headless);

    // Each frame is a little longer than one logic tick.
    void runFrames(int count = 1);
    void runSeconds(double seconds);

    // Design pixels from the top left. None of these runs a frame.
    void press(int x, int y);
    void moveTo(int x, int y);
    void release(int x, int y);
    void tap(int x, int y);
    void pressKey(engine::Key key);

    // Whether a visible text contains `text`.
    bool sees(std::string_view text);

    support::TemporaryFolder dataFolder;
    base::ManualClock clock{support::kStartMillis};
    engine::Director director;
};
