/*
 * Runs the evening events, from 20 to 22 o'clock: higher income, cheaper compositions and a notice
 * about them. Nothing is stored; the window follows from the clock and the rates from constant
 * tables, which serve both the client's lists and the server's sums. withHotTime and
 * compositionDiscount do not look at the time, so a caller has to ask eventsApply first.
 */
#include "backend/families/events.h"

#include <string>

namespace backend {
namespace {

// Every evening. All hot times share the one window, since a request has only one flag for them.
constexpr int kEventsStart = 20 * kHour;
constexpr int kEventsEnd = 22 * kHour;
// Only eventsApply grants this; getEvents stops listing at the end itself.
constexpr int kGrace = 2 * kMinute;

struct HotTime {
    RewardKind kind;
    double rate;  // exact in binary, so that the client's float agrees
    const char* text;
};

// In the order of "hotTimeType".
constexpr HotTime kHotTimes[] = {
    {RewardKind::Gold, 0.5, "골드 수익 50% 증가"},
    {RewardKind::Notes, 0.25, "음표 생산 25% 증가"},
    {RewardKind::Exp, 0.5, "경험치 50% 증가"},
};

// In the order of CompositionEvent.
constexpr int kCompositionDiscounts[] = {20, 10, 20};
constexpr int kDiscountedGrades = 5;

// The text names 10 at night as the end, so it has to change together with kEventsEnd.
constexpr char kNotice[] = "밤 10시까지 핫타임! 수익은 올라가고 합성 비용은 내려갑니다.";
constexpr int kNoticeShowings = 2;
constexpr int kNoticeIntervalMinutes = 30;

struct Window {
    Time start;
    Time end;
};

// Both times belong to the calendar day of now: at 23:00 the window is already over, and from
// midnight on it is the coming evening's.
Window tonight(Time now) { return {startOfDay(now) + kEventsStart, startOfDay(now) + kEventsEnd}; }

void setDate(Reply& entry, const std::string& prefix, Time time) {
    const Date date = dateOf(time);
    entry.set(prefix + "year", date.year).set(prefix + "month", date.month).set(prefix + "day", date.day);
    entry.set(prefix + "hour", date.hour).set(prefix + "minute", date.minute);
}

void describeNotice(Call& call, Window window) {
    Reply notice = call.reply.append("noticeList");
    notice.set("Key", call.today()).set("Content", kNotice).set("state", 0);
    notice.set("count", kNoticeShowings).set("interval", kNoticeIntervalMinutes);
    setDate(notice, "start", window.start);
    setDate(notice, "end", window.end);
}

// At 21:00 hotStartDate is -3600 and hotEndDate 3600; at 22:00 the first reaches 0 and the window
// closes.
void describeHotTimes(Call& call, Window window) {
    for (int type = 0; const HotTime& hotTime : kHotTimes) {
        Reply entry = call.reply.append("hotTimeList");
        entry.set("hotTimeType", type++).set("hotTimeValue", hotTime.rate).set("hotTimeContent", hotTime.text);
        // The client counts both up, and is inside the window while they differ in sign.
        entry.set("hotStartDate", call.now - window.end).set("hotEndDate", call.now - window.start);
        setDate(entry, "hotStart", window.start);
        setDate(entry, "hotEnd", window.end);
    }
}

void describeDiscounts(Call& call) {
    for (int event = 0; const int percent : kCompositionDiscounts) {
        Reply entry = call.reply.append("EventList").set("eventNum", event++);
        for (int grade = 0; grade < kDiscountedGrades; ++grade) entry.set("value" + std::to_string(grade), percent);
    }
}

void getEvents(Call& call) {
    // Sets the lists up empty first, so that the reply has them outside the window too.
    // contentsList stays empty even inside it.
    for (const char* list : {"noticeList", "contentsList", "hotTimeList", "EventList"}) call.reply.setList(list);
    const Window window = tonight(call.now);
    if (call.now < window.start || call.now >= window.end) return;
    describeNotice(call, window);
    describeHotTimes(call, window);
    describeDiscounts(call);
}

}  // namespace

// Drops the fraction: 101 gold become 151, not 151.5, and 5 notes become 6. Kinds without a hot
// time come back unchanged.
int withHotTime(RewardKind kind, int income) {
    for (const HotTime& hotTime : kHotTimes) {
        if (hotTime.kind == kind) return static_cast<int>(income * (1 + hotTime.rate));
    }
    return income;
}

int compositionDiscount(CompositionEvent event) { return kCompositionDiscounts[static_cast<int>(event)]; }

bool eventsApply(Time now) {
    const Window window = tonight(now);
    return now >= window.start && now < window.end + kGrace;
}

extern const Family kEventsFamily = {
    .routes =
        {
            {253, getEvents},
        },
};

}  // namespace backend
