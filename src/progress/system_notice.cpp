/*
 * Scrolls scheduled notices over the screen and regularly queues a request for new ones. Each call
 * of drawSystemNotice counts towards that request and then runs one step of the banner. choose
 * picks a notice, scroll moves its text across, and rest waits before the next showing or goes
 * back to choosing. Only choose sets `current`, and the other two states rely on it being there.
 */
#include "progress/system_notice.h"

#include "club/world_map.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "server/queue.h"

namespace {

constexpr int kPollSeconds = 21;

constexpr int kBannerY = cy - 50;
constexpr int kBannerPercent = 300;
constexpr Rect kTextArea{cx - 250, cy - 100, 500, 100};
constexpr int kRunway = 600;  // the text enters at its right end, and is over when it has left by the other
constexpr int kPixelsPerTick = 2;
constexpr int kTextSize = 30;
constexpr Color kTextColor{229, 198, 33};

XSYSTEMNOTICE& banner = xSystemNotice;

void poll() {
    // Time on other screens does not count, but what has been counted is kept.
    if (!onScreen(Screen::Floor)) return;
    banner.pollSeconds = saturatedSum(banner.pollSeconds, xGame.seconds);
    if (banner.pollSeconds < kPollSeconds) return;
    banner.pollSeconds = 0;
    addNetEvent(NetEvent::SystemNotice);
}

bool isCurrent(const SystemNotice& notice) { return banner.current && banner.current->key == notice.key; }

void startShowing() {
    banner.offset = 0;
    banner.state = BannerState::Scrolling;
}

void choose() {
    const Moment now{xCalendar.year, xCalendar.month, xCalendar.day, xCalendar.hour, xCalendar.minute};
    for (const SystemNotice& notice : banner.notices) {
        // The notice shown last is passed over, so it returns only after another has had its turn.
        // The start belongs to the period and the end does not: with an end of 12:00, the last
        // minute is 11:59.
        if (notice.state != NoticeState::Live || isCurrent(notice) || now < notice.start || now >= notice.end) continue;
        banner.current = notice;
        banner.showingsDone = 0;
        return startShowing();
    }
}

void scroll() {
    const std::string_view text = banner.current->text;
    drawScaled(imgSystemNotice, cx, kBannerY, kBannerPercent);
    ScopedClip clip(kTextArea);
    gDrawString(cx + kRunway / 2 - banner.offset, kBannerY, text, Anchor::Left, kTextSize, kTextColor);

    // A text 200 pixels wide starts at cx + 300 and has to travel 800, which brings its right end
    // to cx - 300, outside the clipped area.
    if (banner.offset <= getLabelWidth(text, kTextSize) + kRunway) {
        banner.offset += kPixelsPerTick * xGame.ticks;
    } else {
        ++banner.showingsDone;
        banner.pauseSeconds = 0;
        banner.state = BannerState::Pausing;
    }
}

void rest() {
    const bool withdrawn = std::ranges::any_of(banner.notices, [](const SystemNotice& notice) {
        return isCurrent(notice) && notice.state == NoticeState::Withdrawn;
    });
    // Looked at only between showings, so a withdrawn notice still scrolls to its end. The count
    // is tested before the pause, so none follows the last showing.
    if (withdrawn || banner.showingsDone >= banner.current->showings) {
        banner.state = BannerState::Choosing;
        return;
    }
    banner.pauseSeconds = saturatedSum(banner.pauseSeconds, xGame.seconds);
    // Counts whole minutes: with an interval of 2, 119 seconds still wait and 120 start the next
    // showing.
    if (banner.pauseSeconds / 60 >= banner.current->interval) startShowing();
}

}  // namespace

void drawSystemNotice() {
    poll();
    switch (banner.state) {
        case BannerState::Choosing: return choose();
        case BannerState::Scrolling: return scroll();
        case BannerState::Pausing: return rest();
    }
}
