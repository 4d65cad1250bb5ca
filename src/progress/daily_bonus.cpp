// The two attendance calendars, and the choice of what opens by itself on the club floor.

#include "progress/daily_bonus.h"

#include "club/world_map.h"
#include "progress/deals.h"
#include "progress/rewards.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/tables/events.h"
#include "runtime/text.h"
#include "server/queue.h"
#include "social/invitations.h"

namespace {

constexpr int kDaysInWeek = 7;
// Day 0 of the cycle; cellOf derives the other cells from it.
constexpr Point kFirstCell{cx - 487, cy - 140};
constexpr Point kCellPitch{125, 101};
constexpr Point kFirstMilestone{cx + 478, cy - 150};
constexpr int kMilestonePitch = 86;
constexpr XTOUCH kOk{cx - 80, cy + 265, 160, 70};
constexpr Color kRewardOutline{102, 53, 29};
constexpr Color kCountColor{134, 86, 45};
constexpr Color kMilestoneColor{255, 241, 210};
constexpr Color kOkOutline{42, 91, 26};

// Two rows of three, with the seventh day apart on the right, where drawEventReward draws it
// larger.
constexpr std::array<Point, 7> kEventDays{{{cx - 210, cy + 10},
                                           {cx - 40, cy + 10},
                                           {cx + 130, cy + 10},
                                           {cx - 120, cy + 140},
                                           {cx + 50, cy + 140},
                                           {cx + 220, cy + 140},
                                           {cx + 400, cy + 60}}};
constexpr XTOUCH kEventOk{cx - 90, cy + 230, 180, 80};

// Ticks until today's stamp comes down.
constexpr int kDayStampDelay = 30;
// Milestone stamps start falling 30 ticks after the day's own stamp, so the two are seen one after
// the other.
constexpr int kMilestoneStampDelay = 60;

// Percentages, by the ticks since then.
constexpr std::array kStampSize{500, 300, 100};
// The echo stays at 100% for three ticks, hidden in the landing stamp, then spreads to 150%. Its
// 22 sizes also bound the fade: at tick 21 it has lost 5 x 19 = 95%. More than 23 sizes would make
// the alpha negative.
constexpr std::array kEchoSize{100, 100, 100, 114, 122, 127, 131, 134, 137, 139, 141,
                               143, 145, 146, 147, 148, 149, 149, 149, 150, 150, 150};
constexpr int kEchoFadePerTick = 5;
constexpr int kEchoFadesAfter = 2;

base::Loaded<std::array<XIMG, 2>> imgTodayBonus = pictureSet<2>("todaybonus%d.png");  // the calendar, the stamp
base::Loaded<std::array<XIMG, 3>> imgEventTodayBonus =
    pictureSet<3>("eventtodaybonus%d.chs");  // the calendar, a past day's shade, the stamp

// Draws the stamp shrinking from five times its size, and with it an echo that grows and fades. A
// negative tick means that the delay is still running, so nothing is drawn. The stamp itself stays
// after the echo has run out of sizes.
void drawFallingStamp(const XIMG& stamp, Point at, int tick) {
    if (tick < 0) return;
    drawScaled(stamp, at.x, at.y, curveAt(kStampSize, tick));
    if (!inRange(tick, kEchoSize)) return;
    // At tick 10 the echo has lost 5 x 8 = 40%, which leaves 255 x 60 / 100 = 153.
    ScopedAlpha fade(255 * (100 - kEchoFadePerTick * std::max(tick - kEchoFadesAfter, 0)) / 100);
    drawScaled(stamp, at.x, at.y, kEchoSize[tick]);
}

void drawCalendarReward(Point at, Reward reward, int textDrop) {
    drawIconGiftType(at.x, at.y, reward, IconSize::Full);
    gDrawStringBold(at.x, at.y + textDrop, setGiftTypeText(reward), Anchor::Center, 25, kWhite, kRewardOutline);
}

// Past days carry a resting stamp, today's falls once the delay is over, and later days get none.
void drawCalendarStamp(Point at, int day, int today, int delay) {
    if (day < today) drawImg(imgTodayBonus[1], at.x, at.y);
    if (day == today) drawFallingStamp(imgTodayBonus[1], at, xTodayBonus.stampTicks - delay);
}

Point cellOf(int day) {
    // Day 9 lies in column 2 of row 1, at cx - 487 + 250 = cx - 237 and cy - 140 + 101 = cy - 39.
    return {kFirstCell.x + kCellPitch.x * (day % kDaysInWeek), kFirstCell.y + kCellPitch.y * (day / kDaysInWeek)};
}

void drawCycle() {
    const auto& rewards = xTodayBonusData.days;
    // The attendance count keeps growing while the calendar starts over: with 28 rewards, day 30
    // would fall on cell 2.
    const int today = xTodayBonus.day % countOf(rewards);
    // Rewards come first and stamps after them, in a loop of their own, because a falling stamp is
    // large enough to reach over cells that would otherwise be drawn on top of it.
    for (int day = 0; day < countOf(rewards); ++day) drawCalendarReward(cellOf(day), rewards[day], 18);
    for (int day = 0; day <= today; ++day) drawCalendarStamp(cellOf(day), day, today, kDayStampDelay);
    gDrawString(cx - 358, cy + 233, format("%d", today + 1), Anchor::Center, 30, kCountColor);
}

void drawMilestones() {
    // The count shown starts from 1; the saturated sum keeps the largest int from overflowing.
    gDrawString(cx + 476, cy - 212, format("%d", saturatedSum(xTodayBonus.day, 1)), Anchor::Center, 30, kCountColor);
    for (int i = 0; i < countOf(xTodayBonus.milestoneDays); ++i) {
        const Point at{kFirstMilestone.x, kFirstMilestone.y + kMilestonePitch * i};
        const int day = xTodayBonus.milestoneDays[i];
        gDrawString(at.x - 93, at.y, format("%d일", day + 1), Anchor::Center, 20, kMilestoneColor);
        drawCalendarReward(at, xTodayBonusData.milestones[i], 25);
        // Milestones are compared with the whole attendance count, not with the place in the cycle
        // as in drawCycle.
        drawCalendarStamp(at, day, xTodayBonus.day, kMilestoneStampDelay);
    }
}

// Requires a day within kEventDays, which is indexed without a check.
void drawEventReward(int day) {
    const auto [x, y] = kEventDays[day];
    const Reward reward = eventAttendanceReward(xEventStateData.attendanceEvent, day);
    const bool last = day == countOf(kEventDays) - 1;
    drawIconGiftType(x, y - 22, reward, last ? IconSize::Large : IconSize::Full);
    gDrawString(x, y + (last ? 85 : 10), setGiftTypeText(reward), Anchor::Center, last ? 40 : 25, kWhite);
}

bool isEventRewardDue() {
    // Past the seventh day there is no cell to stamp, so the pop-up stays shut even if a reward is
    // pending.
    return xEventStateData.attendanceOn && xEventTodayBonus.pending && xEventTodayBonus.day < countOf(kEventDays);
}

}  // namespace

// Handles at most one entry per call, and the order of the branches is their priority: attendance,
// event attendance, invitations, then the subscription's pop. Whatever else is due waits for a
// later call that finds the floor on screen and no tutorial running.
void prcTodayBonus() {
    if (xTuto.active || !onScreen(Screen::Floor)) return;
    if (xTodayBonus.pending) {
        addNetEvent(NetEvent::TodayBonus);
        // Cleared together with the request, so that a later call does not queue the same claim
        // again.
        xTodayBonus.pending = false;
        openScreen(Screen::TodayBonus);
    } else if (isEventRewardDue()) {
        addNetEvent(NetEvent::EventTodayBonus);
        xEventTodayBonus.pending = false;
        // The stamp's delay counts from the opening, so ticks left from an earlier showing must
        // go.
        xEventTodayBonus.stampTicks = 0;
        openScreen(Screen::EventTodayBonus);
    } else if (inOwnClub() && !xInviteRecv.invitations.empty()) {
        openScreen(Screen::InviteRecv);
    } else if (xPrePay.rewardReady && xPrePay.daysLeft > 0) {
        claimDailyPop();
    }
}

void drawTodayBonus() {
    // Drawing is what advances the animation, by the ticks that this frame covers.
    xTodayBonus.stampTicks += xGame.ticks;
    drawImg(imgTodayBonus[0], cx, cy);
    drawCycle();
    drawMilestones();
    drawButtonCaption(kOk, "확인", 30, kOkOutline);
    setBackTarget(kOk);
}

void keyTodayBonus(const ScreenTouch&) {
    if (pressed(kOk)) closeScreen(Screen::TodayBonus);
}

void todayBonusPictures(bool load) { loadOrFreePictures(load, {imgTodayBonus}); }

void drawEventTodayBonus() {
    const auto& [calendar, shade, stamp] = imgEventTodayBonus;
    xEventTodayBonus.stampTicks += xGame.ticks;
    drawPopupBg();
    drawImg(calendar, cx, cy);
    setBackTarget(kEventOk);

    for (int day = 0; day < countOf(kEventDays); ++day) drawEventReward(day);
    // The day may lie past the calendar, so the loop is capped at its seven cells.
    for (int day = 0; day < std::min(xEventTodayBonus.day, countOf(kEventDays)); ++day) {
        drawImg(shade, kEventDays[day].x, kEventDays[day].y);
        drawImg(stamp, kEventDays[day].x, kEventDays[day].y);
    }
    // Null once the day lies past the calendar; then no stamp falls.
    if (const Point* today = elementAt(kEventDays, xEventTodayBonus.day)) {
        drawFallingStamp(stamp, *today, xEventTodayBonus.stampTicks - kDayStampDelay);
    }
}

void keyEventTodayBonus(const ScreenTouch&) {
    if (pressed(kEventOk)) closeScreen(Screen::EventTodayBonus);
}

void eventTodayBonusPictures(bool load) { loadOrFreePictures(load, {imgEventTodayBonus}); }
