/*
 * Draws the bubble of an XEVENTBOX in the picture that fits its type, with a pop-in that follows
 * the box's ticks. Drawing also makes the bubble tappable: drawEventBox stores its touch area and
 * adds a pointer to the box to xEventBoxPrc.drawn, which selectEventBox searches later. The box
 * must therefore stay where it is in memory until the taps are handled. The ticks are not advanced
 * here but by whoever owns the box, and setBubble restarts them when the picture changes. While
 * the tutorial is at a matching step, the bubble also becomes one of its targets.
 */
#include "club/event_box.h"

#include "club/characters/overlays.h"
#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/help_marks.h"
#include "progress/tutorial.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"

namespace {

constexpr int kRise = 150;

// Of imgEventBox.
enum class Picture {
    Gold = 0,
    Pop = 1,
    Notes = 2,
    Heart = 3,
    Wages = 5,
    Vacancy = 10,
    PartyAction = 11,
    Counter = 12,
    SongRequest = 25,
    Help = 26,
};

constexpr int kIdleFrame = 4027;
constexpr int kDotFrame = 4028;
constexpr int kBoredFrame = 4029;
constexpr int kBoredDigits = 4030;
constexpr int kPlayFrame = 4031;
constexpr int kCostDigits = 4032;
constexpr int kMinusFrame = 4033;
constexpr int kHelperFrame = 4047;

constexpr int kDotPeriod = 75;  // ticks
constexpr int kDotDelay = 15;
constexpr int kDotSpacing = 20;
constexpr int kPhotoPercent = 58;
constexpr Color kActionPoints{252, 212, 6};

// While the tutorial is at `step`, a bubble of this type is a target and shows the hint.
struct Lesson {
    int step;
    Bubble type;
    std::string_view hint;
};

constexpr Lesson kLessons[] = {
    {9000, Bubble::BeatBoxIdle, "뮤직박스를 선택하시면 음표를\n생산할 수 있는 화면으로 이동합니다."},
    {11000, Bubble::BeatBoxDone, "음료아이콘을 터치해 생산하신\n음표를 회수할 수 있습니다."},
    {13001, Bubble::TicketsFull, "입장수익금을 즉시\n회수하실 수 있습니다."},
    {5, Bubble::HelpMark, "사진을 터치하시면 원하는\n대상을 선택하실 수 있습니다."},
    {12001, Bubble::DjIdle, "재생 아이콘을 터치하시면\n음악이 연주됩니다."},
    {15000, Bubble::DjDone, "공연 수익금 회수 및\n경험치를 획득하실 수 있습니다."},
    {36001, Bubble::SongRequest, "신청곡 아이콘을 선택하시면\n친구가 보유한 곡 리스트메뉴로 이동합니"},
    {6002, Bubble::NeedsDj, "DJ부스를 선택하시면\nDJ선택화면으로 이동하실 수 있습니다."},
    {20002, Bubble::NeedsBartender, "바를 선택하시면\n바텐더 선택메뉴로 이동합니다."},
    {4002, Bubble::NeedsTicketer, "티켓부스를 선택하시면\n티케터 선택화면으로 이동하실 수 있습니다."},
    {21000, Bubble::BarIdle, kNoHint},
};

constexpr int kHelpLesson = 25002;
constexpr std::string_view kHelpHint = "소셜 아이콘을 터치하면\n소셜 친구에게 도움을 줄 수 있습니다.";
constexpr std::array kOffersToHelp{Bubble::BeatBoxHelp, Bubble::TicketBoothHelp, Bubble::BarHelp, Bubble::DancerHelp,
                                   Bubble::PopGift};

void drawPicture(Picture picture, Point at) { drawImg(imgEventBox[toInt(picture)], at.x, at.y); }

void drawWaitingDots(int ticks, int x, int y) {
    // The dots come one by one within a period of 75 ticks: the first after tick 15, the second
    // after 30, the third after 45. At tick 31 there are two, and from tick 75 on it starts over
    // with none.
    for (int dot = 0; dot < 3 && ticks % kDotPeriod > kDotDelay * (dot + 1); ++dot) {
        drawPacker(kDotFrame, x + kDotSpacing * (dot - 1), y - 4);
    }
}

void drawHelper(const HelpMark& mark, Point at) {
    {
        // The scale applies to the photo only; its scope ends before the frame is drawn over it at
        // full size.
        ScopedScale scale(kPhotoPercent);
        drawProfilePhoto(at.x, at.y - 7, mark.helperKey);
    }
    drawPacker(kHelperFrame, at.x, at.y);
}

void drawPerformanceOffer(Point at) {
    const int cost = characterData(xDjBooth.staff.face.id).performanceNotes;
    // Centers the digits on at.x + 14 by starting half their total width to the left. Four digits
    // of 10 pixels each would start at at.x - 6. The minus sign and the note icon are then placed
    // leftward from there, so they move along with the length of the cost.
    const int digitsLeft = at.x + 14 - digitWidth(kCostDigits) * getNumLen(cost) / 2;
    const int y = at.y + 20;
    drawPacker(kPlayFrame, at.x, at.y);
    drawIcon(digitsLeft - 19, y, Icon::Beat, IconSize::Tiny);
    drawPacker(kMinusFrame, digitsLeft, y, Anchor::Right);
    drawNumPacker(kCostDigits, digitsLeft, y, cost, 0, Anchor::Left);
}

void drawPartyAction(const XUSERDATA& sender, Point at) {
    const Point counter{at.x + 35, at.y - 37};
    // The points are those of the sender's first popup alone, while the counter tells how many are
    // waiting.
    const int points = rowAt(sender.actionPopups, 0).score;
    drawPicture(Picture::PartyAction, at);
    drawPicture(Picture::Counter, counter);
    gDrawString(counter.x, counter.y, format("%d", sender.actionPopups.size()), Anchor::Center, 20, kActionPoints);
    gDrawString(at.x, at.y + 19, format("+%d", points), Anchor::Center, 20, kActionPoints);
}

void drawBubble(const XEVENTBOX& box, Point at) {
    switch (box.type) {
        case Bubble::BeatBoxIdle:
        case Bubble::BarIdle: drawPacker(kIdleFrame, at.x, at.y); return drawWaitingDots(box.ticks, at.x, at.y);
        case Bubble::NeedsTicketer:
        case Bubble::NeedsDj:
        case Bubble::NeedsBartender:
        case Bubble::NeedsDancers:
            drawPicture(Picture::Vacancy, at);
            return drawWaitingDots(box.ticks, at.x, at.y + 15);
        case Bubble::BeatBoxDone: return drawPicture(Picture::Notes, at);
        case Bubble::TicketsFull:
        case Bubble::TipsFull: return drawPicture(Picture::Gold, at);
        case Bubble::DjDone:
        case Bubble::BarDone: return drawPicture(Picture::Wages, at);
        case Bubble::BeatBoxHelp:
        case Bubble::BarHelp:
        case Bubble::DancerHelp: return drawPicture(Picture::Help, at);
        case Bubble::TicketBoothHelp: return drawPicture(Picture::Heart, at);
        case Bubble::PopGift: return drawPicture(Picture::Pop, at);
        case Bubble::SongRequest: return drawPicture(Picture::SongRequest, at);
        case Bubble::HelpMark: return drawHelper(rowAt(xSocialData, box.helpMark), at);
        case Bubble::DjIdle: return drawPerformanceOffer(at);
        case Bubble::PartyAction: return drawPartyAction(rowAt(xUserData, box.index), at);
        case Bubble::BoredGuest:
            drawPacker(kBoredFrame, at.x, at.y);
            return drawNumPacker(kBoredDigits, at.x, at.y + 20, rowAt(xShopNpc, box.index).patience, 0, Anchor::Center);
        // Any is a filter for selectEventBox and has no picture of its own.
        case Bubble::Any:
        case Bubble::None: return;
    }
}

void addLessonTargets(const XEVENTBOX& box, Point onScreen) {
    // Each help mark becomes a target, but only the one at index 0 carries the text, so that the
    // hint does not appear once per mark.
    const bool laterMark = box.type == Bubble::HelpMark && box.helpMark != 0;
    for (const Lesson& lesson : kLessons) {
        if (lesson.type != box.type || !atTutoStep(lesson.step)) continue;
        addTutoKey(onScreen, laterMark ? kNoHint : lesson.hint, HintSide::UpperRight);
    }
    if (!contains(kOffersToHelp, box.type)) return;
    // Counts every offer to help, whether or not the lesson is on. Only the bubble that finds the
    // count at 0 shows the hint; the others become targets without text.
    const bool first = xEventBoxPrc.socialCount++ == 0;
    if (atTutoStep(kHelpLesson)) addTutoKey(onScreen, first ? kHelpHint : kNoHint, HintSide::UpperLeft);
}

}  // namespace

// Can be called on every tick: the same type again leaves the ticks running, so the pop-in is not
// restarted. A bubble that a tap has set to None counts as changed when its old type comes back,
// and pops in once more.
void setBubble(XEVENTBOX& box, Bubble type) {
    if (std::exchange(box.type, type) != type && type != Bubble::None) box.ticks = 0;
}

void drawEventBox(XEVENTBOX& box, Point at) {
    if (box.type == Bubble::None) return;
    const PopInPose& pose = popInPose(box.ticks);
    const Point middle{at.x + pose.offset.x, at.y + pose.offset.y - kRise};
    {
        ScopedRotation rotation(pose.degrees);
        ScopedScaleXY stretch(pose.percent.x, pose.percent.y);
        drawBubble(box, middle);
    }
    // The tutorial needs the position on the screen, whereas the touch area below stays in map
    // space.
    addLessonTargets(box, getWorldMapPos(middle));

    // Every bubble gets a touch area of the gold picture's size, whatever it shows and however far
    // its pop-in has stretched or turned it.
    const Cutout size = imgEventBox[toInt(Picture::Gold)];
    box.area = XTOUCH::centered(middle.x, middle.y, size.w, size.h);
    xEventBoxPrc.drawn.add(&box);
}
