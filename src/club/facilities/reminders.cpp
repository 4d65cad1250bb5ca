/*
 * Turns the seconds left in the facilities into local notifications, one per kind, and schedules
 * two more that call the player back. Each call of prcPush goes through all of them again, so a
 * kind with nothing left to wait for has its notification cancelled.
 */
#include "club/facilities/facilities.h"
#include "runtime/push.h"
#include "runtime/tables/tuning.h"

namespace {

// The values are the notification ids. Sending and cancelling must use the same one, so they have
// to stay distinct.
enum class Reminder { BeatBox = 1, DjBooth = 2, Bar = 3, Stage = 4, TicketBooth = 5, MissYou = 8, ComeBack = 9 };

// Below 2 seconds it cancels, so callers pass 0 for "nothing to wait for".
void remind(Reminder reminder, int seconds, std::string_view text) {
    if (seconds >= 2) {
        sendPush(toInt(reminder), seconds, text, kPushSound);
    } else {
        canclePush(toInt(reminder));
    }
}

// When the last of those that count will be finished.
template <class Facilities, class Predicate>
int longestWait(const Facilities& facilities, Predicate counts) {
    // Stays 0 when none counts, which makes remind cancel. Boxes with 40 and 300 seconds left give
    // one notification, after 300.
    int seconds = 0;
    for (const auto& facility : facilities) {
        if (counts(facility)) seconds = std::max(seconds, facility.secondsLeft);
    }
    return seconds;
}

}  // namespace

void prcPush() {
    const auto running = [](const auto& facility) { return facility.state == FacilityState::Running; };
    // A bar without a bartender is left out, whatever its seconds say.
    const auto selling = [&](const StaffedFacility& bar) { return running(bar) && bar.staffed(); };

    remind(Reminder::TicketBooth, xTicketBooth.secondsUntilFull, "티켓수익발생! 수익금 체크하러 GO GO GO~!");
    remind(Reminder::DjBooth, running(xDjBooth) ? xDjBooth.secondsLeft : 0,
           "음악종료! 분위기 DOWN되기 전에~ DJ~! 신나는 MUSIC PLAY!");
    remind(Reminder::BeatBox, longestWait(xBeatBox.boxes, running), "음표제작완료!\n음표가 얼마나 늘었을까요?");
    remind(Reminder::Bar, longestWait(xBar, selling),
           "음료판매완료! SHAKE IT! 바텐더~ 가슴 속까지 시원한 음료 부탁해요~");
    remind(Reminder::Stage, longestWait(xStage, [](const Stage&) { return true; }),
           "스테이지수익발생! 수익금도 확인하고~ 분위기도 UP시켜야죠? LET'S GO!");

    // Put off again and again, these two ring only after the player has stopped playing.
    sendPush(toInt(Reminder::MissYou), tuning(Tuning::FirstReminderSeconds),
             "보고싶어요 클러버님!클럽으로 돌아와 신나는 음악을 틀어주세요~", kPushSound);
    sendPush(toInt(Reminder::ComeBack), tuning(Tuning::SecondReminderSeconds),
             "잘 지내고 있나요?다시 한 번 클럽 문을 활짝 열어주세요!", kPushSound);
}
