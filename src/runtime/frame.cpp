/*
 * Runs one frame: it reads the clock, turns the elapsed time into ticks and seconds, and paints if
 * at least one tick is due. Without a tick the stage is not swept, so the last picture stays. The
 * web page and the text field are drawn after paint, so that they lie on top of the game.
 */
#include "runtime/frame.h"

#include <ctime>

#include "engine/director.h"
#include "runtime/game.h"
#include "runtime/loading.h"
#include "runtime/scroll.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "runtime/text.h"
#include "runtime/text_input.h"
#include "runtime/touch.h"
#include "runtime/video.h"
#include "runtime/web_page.h"
#include "server/transport.h"

namespace {

constexpr float kTickSeconds = 0.033f;
constexpr int kMostTicks = 10;
constexpr std::int64_t kLongestFrameMillis = 1000;

void countTicks() {
    // Makes the first frame count as 0 ms.
    if (xCalendar.previousMillis == 0) xCalendar.previousMillis = xCalendar.millis;
    // Bounded, because the clock may have been set back or far ahead.
    const auto elapsed = std::clamp<std::int64_t>(xCalendar.millis - xCalendar.previousMillis, 0, kLongestFrameMillis);
    xCalendar.previousMillis = xCalendar.millis;

    xGame.tickAccumulator += static_cast<float>(elapsed) * 0.001f;
    int ticks = 0;
    // 50 ms give one tick and carry 0.017 s over; another 50 ms then give two.
    for (; xGame.tickAccumulator >= kTickSeconds; xGame.tickAccumulator -= kTickSeconds) ++ticks;
    // The surplus is lost, not saved up: a frame of 1000 ms counts 30 ticks and reports 10.
    xGame.ticks = std::min(ticks, kMostTicks);
}

// After a clock was set back, no second counts until it has caught up.
void countSeconds() {
    if (xGame.lastEpochSecond == 0) xGame.lastEpochSecond = xCalendar.epochSeconds;
    if (xCalendar.epochSeconds <= xGame.lastEpochSecond) return;
    xGame.seconds += static_cast<int>(xCalendar.epochSeconds - xGame.lastEpochSecond);
    xGame.lastEpochSecond = xCalendar.epochSeconds;
}

}  // namespace

void getTime() {
    xCalendar.millis = engine::director().clock().epochMillis();
    xCalendar.epochSeconds = xCalendar.millis / 1000;

    const std::time_t now = xCalendar.epochSeconds;
    std::tm local{};
    localtime_r(&now, &local);
    xCalendar.year = local.tm_year + 1900;
    xCalendar.month = local.tm_mon + 1;
    xCalendar.day = local.tm_mday;
    xCalendar.hour = local.tm_hour;
    xCalendar.minute = local.tm_min;
    xCalendar.second = local.tm_sec;
}

void countFrameTime() {
    getTime();
    ++gameCnt;
    countSeconds();
    countTicks();
}

void sweepFrame() {
    clearStage();
    resetLabelCache();
    forgetWheelLists();
}

void runFrame() {
    countFrameTime();
    if (xGame.ticks == 0) return;

    sweepFrame();
    xGame.textInputVisible = xTextField.active;
    prcVideoPlayer();
    prcWebView();
    checkSound();
    xConecting.angle = (xConecting.angle + xConecting.step) % 360;
    prcBackKey();

    paint();
    prcNetWatchdog();
    if (xWebView.open) drawWebView();
    if (xGame.textInputVisible) drawTextField();
    prcTextField();
    // Cleared only after painting, so seconds counted in frames without a tick add up until one is
    // painted.
    xGame.seconds = 0;
}
