/*
 * Shows two queues of short notices over the club: lines of text that fade in and out on a bar,
 * and cards that slide in for arriving players. Callers only add to a queue; the draw functions
 * count the ticks, so a notice moves on only while it is being drawn. The front entry is the one
 * on display, and removing it when its time is up lets the next begin.
 */
#include "club/hud/notices.h"

#include "club/hud/widgets.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "server/photos.h"
#include "server/users.h"

namespace {

constexpr int kFirstReplacingKind = 10;
constexpr std::array<Color, 3> kLineColors{kWhite, {128, 255, 104}, {255, 163, 163}};
constexpr int kFadeTicks = 10;
constexpr int kShowTicks = 60;
constexpr int kBarY = 100;

constexpr int kCardTicks = 150;

void enterState(InfoBarState state) {
    xWorldMapInfoBar.state = state;
    xWorldMapInfoBar.step = 0;
}

// Returns the alpha of the first line; none between two lines.
std::optional<int> advanceInfoBar() {
    XWORLDMAPINFOBAR& bar = xWorldMapInfoBar;
    // Kept in a local, because enterState sets bar.step to 0 before the alpha is worked out.
    const int step = bar.step += xGame.ticks;
    switch (bar.state) {
        case InfoBarState::Idle: enterState(bar.lines.empty() ? InfoBarState::Idle : InfoBarState::FadingIn); break;
        case InfoBarState::FadingIn:
            if (step >= kFadeTicks) enterState(InfoBarState::Showing);
            return 255 * step / kFadeTicks;
        case InfoBarState::Showing:
            if (step > kShowTicks) enterState(InfoBarState::FadingOut);
            return 255;
        case InfoBarState::FadingOut:
            if (step < kFadeTicks) return 255 * (kFadeTicks - step) / kFadeTicks;
            enterState(InfoBarState::Idle);
            // The line is gone now, so no alpha is returned and the caller does not touch
            // lines[0], which may no longer exist.
            bar.lines.remove(0);
    }
    return {};
}

}  // namespace

void addWorldMapInfoBar(InfoBar kind, std::string_view text) {
    auto& lines = xWorldMapInfoBar.lines;
    if (toInt(kind) >= kFirstReplacingKind && !lines.empty()) {
        lines[0] = {text, kind};
        // The new text fades in from the start; the lines waiting behind it stay queued.
        enterState(InfoBarState::FadingIn);
    } else {
        lines.add({text, kind});
    }
}

void drawWorldMapInfoBar() {
    const std::optional<int> lineAlpha = advanceInfoBar();
    if (!lineAlpha) return;
    const InfoLine& line = xWorldMapInfoBar.lines[0];
    // GreenNow is 11, and 11 % 10 = 1 picks the green.
    if (const Color* color = elementAt(kLineColors, toInt(line.kind) % kFirstReplacingKind)) gSetColor(*color);
    ScopedAlpha alpha(*lineAlpha);
    drawPacker(kBannerFrame, cx, kBarY);
    gDrawString(cx, kBarY, line.text, Anchor::Center, 25);
}

void addInWorldMapInfo(int userKey) { xInWorldMapInfo.userKeys.add(userKey); }

void drawInWorldMapInfo() {
    auto& [userKeys, step] = xInWorldMapInfo;
    if (userKeys.empty()) return;
    const SlidePose pose = slidePoseAt(step);
    const int x = lcdW - 140 - pose.offset;
    {
        ScopedScale scale(57);
        drawProfilePhoto(x - 87, 186, userKeys[0]);
    }
    drawImg(imgInWorldMapInfo, x, 190);

    ScopedAlpha alpha(pose.textAlpha);
    gDrawString(x - 40, 171, format("%s님이", userOf(userKeys[0]).strNickName.c_str()), Anchor::Left, 20, kTextTan);
    gDrawString(x - 40, 195, "방문하셨습니다.", Anchor::Left, 20);

    step += xGame.ticks;
    if (step > kCardTicks) {
        // The next card slides in from its own beginning.
        step = 0;
        userKeys.remove(0);
    }
}
