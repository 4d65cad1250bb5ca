/*
 * Counts each window's two counters up; it is active while the first is negative and the second
 * positive.
 */
#include "progress/hot_time.h"

#include "runtime/game.h"

void prcHotTimeEvent() {
    for (HotTime& window : xHotTime) {
        window.startCounter = saturatedSum(window.startCounter, secondsThisTick());
        window.endCounter = saturatedSum(window.endCounter, secondsThisTick());
        window.active = window.startCounter < 0 && window.endCounter > 0;
    }
}
