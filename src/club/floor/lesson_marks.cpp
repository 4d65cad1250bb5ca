/*
 * Puts the tutorial's bubbles, touch targets, hearts and hands on the club map. Callers pass a
 * character, photo or item with its point, and the functions compare the current step with their
 * own. The guest lessons are rows of one table that markLessonGuest works through; it also
 * stretches the timer of the guest it marks. Once a guest has been dropped, xTuto.param tells by
 * slot whom the lesson is about. Bubbles and targets are converted to screen points, while hands
 * and hearts stay in map space.
 */
#include "club/floor/lesson_marks.h"

#include "club/characters/guest_drag.h"
#include "club/characters/npc.h"
#include "club/characters/stances.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "progress/tutorial.h"
#include "progress/tutorial_steps.h"
#include "runtime/draw.h"
#include "runtime/pictures.h"
#include "runtime/tables/characters.h"

namespace {

// A lesson about a guest has three steps: the guest is shown, is to be dragged, and shows how that went.
enum class LessonStep { Notice = 0, Drag = 1, Outcome = 2 };

// One row of kGuestLessons. The steps follow on from firstStep: a lesson that starts at 100 has
// its drag at 101 and its outcome at 102. noticeRise lifts the notice bubble only; the outcome
// uses kBodyRise.
struct GuestLesson {
    int firstStep;
    std::optional<NpcState> wish;  // none: it is about a rioter
    int noticeRise;
    std::string_view notice;
    std::string_view howTo;
    std::string_view success;
    std::string_view failure;
};

// clang-format off
constexpr GuestLesson kGuestLessons[] = {
    {kChairLesson, NpcState::WantsChair, 200, "휴식을 원하는 게스트가 발생했습니다.",
     "게스트를 길게 누르면 이동 가능한 상태로 변경 됩니다.\n의자로 이동 후 손가락을 떼면 게스트가 이동합니다.\n"
     "의자가 아닌곳으로 이동하면 기분이 나빠집니다.",
     "휴식을 할 수 있어 캐릭터의 기분이 좋아졌습니다.",
     "의자로 보내지 못해 캐릭터의 기분이 나빠졌습니다.\n다음 번엔 꼭 성공해보세요."},
    {kDrinkLesson, NpcState::WantsDrink, 200, "목이 말라 음료를 원하는 게스트가 발생했습니다.",
     "게스트를 길게 누르면 이동 가능한 상태로 변경 됩니다.\n바로 이동 후 손가락을 떼면 게스트가 이동합니다.\n"
     "바가 아닌곳으로 이동하면 기분이 나빠집니다.",
     "갈증을 해소할 수 있어 캐릭터의 기분이 좋아졌습니다.",
     "바로 보내지 못해 캐릭터의 기분이 나빠졌습니다.\n다음 번엔 꼭 성공해보세요."},
    {kFriendLesson, NpcState::WantsFriend, 200, "친구가 필요한 게스트가 발생했습니다.",
     "게스트를 길게 누르면 이동 가능한 상태로 변경 됩니다.\n다른 게스트에게 이동 후 손가락을 떼면 이동합니다.\n"
     "게스트가 아닌곳으로 이동하면 게스트의 나빠집니다.",
     "친구를 만나 게스트의 기분이 좋아졌습니다.",
     "친구를 만나지 못해 게스트의 기분이 나빠졌습니다.\n다음 번엔 꼭 성공해보세요."},
    {kDateLesson, NpcState::WantsDate, 200, "이성친구를 원하는 게스트가 발생했습니다.",
     "게스트를 길게 누르면 이동 가능한 상태로 변경 됩니다.\n이성 게스트에게 이동 후 손가락을 떼면 이동합니다.\n"
     "이성친구가 아닌곳으로 이동하면 기분이 나빠집니다.",
     "이성친구를 만나 게스트의 기분이 좋아졌습니다.",
     "이성친구를 만나지 못해 게스트의 기분이 나빠졌습니다.\n다음 번엔 꼭 성공해보세요."},
    {kRiotLesson, std::nullopt, 50,
     "기분이 나쁜 상태의 게스트를 방치해두면\n난동 상태가 됩니다.난동 게스트 옆에\n있는 게스트는 기분 상태가 나빠집니다.",
     "게스트를 길게 누르면 이동가능한 상태로 변경됩니다.\n클럽 밖으로 이동 후 손을 떼면 쫓아낼 수 있습니다.\n"
     "내쫓지 못하면 클럽 분위기가 다운됩니다.",
     "난동게스트가 떠나 게스트들이 좋아합니다.",
     "난동 게스트를 내쫓지 못해\n클럽 분위기가 다운되고 있습니다.\n다음번엔 꼭 성공해보세요."},
};
// clang-format on

constexpr int kBodyRise = 50;    // from a character's point to its middle
constexpr int kDancerRise = 30;  // a dancer is raised by the stage, and the area that takes a tap is not

// Steps of the tutorial that point at something on the floor.
constexpr int kCoupleFirstStep = 3;  // the couple at the operator's club shows its hearts until the last
constexpr int kPickPhotoStep = 5;
constexpr int kCoupleLastStep = 7;

bool atLessonStep(int lesson, LessonStep step) { return atTutoStep(lesson + toInt(step)); }

bool isDraggingGuest() { return xDragAndDropNpc.phase == DragPhase::Dragging; }

bool dragsGuestIn(int lesson) { return atLessonStep(lesson, LessonStep::Drag) && isDraggingGuest(); }

// The rise is taken off before the conversion, so the gap zooms with the map: at zoom 2 a rise of
// 50 is 100 pixels on the screen.
Point above(Point at, int rise) { return getWorldMapPos({at.x, at.y - rise}); }

void addTarget(Point at, int rise, std::string_view text) { addTutoKey(above(at, rise), text, HintSide::UpperRight); }

// These two put the bubble on the side that has more room.
void addGuestHint(Point at, int rise, std::string_view text) {
    // Already a screen point, so it can be compared with cx, the middle of the screen.
    const Point point = above(at, rise);
    addTutoShow(point, text, point.x >= cx ? HintSide::UpperLeft : HintSide::UpperRight);
}

void addGuestTarget(Point at, std::string_view text) {
    const Point point = above(at, kBodyRise);
    addTutoKey(point, text, point.x >= cx ? HintSide::Left : HintSide::Right);
}

// Keeps the character's state from running out while a lesson is about it.
void holdState(XSHOPNPC& npc) { npc.timer = std::max(npc.timer + xGame.seconds, 1); }

// A hand that bobs towards the lower left.
void drawHand(Point at) { drawImg(imgTutoInfo[0], at.x - tutoBounce(), at.y + tutoBounce()); }

bool fitsLesson(const XSHOPNPC& npc, const GuestLesson& lesson) {
    // A wish is matched by the state alone. A riot has no wish, so type and slot are tested too,
    // which leaves out staff and the owner.
    if (lesson.wish) return npc.state == *lesson.wish;
    return npc.type == NpcType::Guest && npc.slot != kOwnerSlot && isRioting(npc);
}

void markOutcome(XSHOPNPC& npc, Point at, const GuestLesson& lesson) {
    // A slot is an index within one list, so a dancer may have the same number; the type tests
    // below leave such characters out.
    if (npc.slot != xTuto.param) return;
    const bool inside = npc.type == NpcType::Guest;
    const bool outside = npc.type == NpcType::Street;
    const bool failed = xTuto.dropFailed;
    // After a wish the guest may be inside, or on the street if thrown out, and the bubble is
    // added only when no other hint is up. After a riot, failure calls for a guest still inside
    // and success for one on the street.
    const bool concerned = lesson.wish ? xTutoShow.hints.empty() && (inside || (outside && xTuto.guestThrownOut))
                                       : (failed ? inside : outside);
    if (!concerned) return;
    // Only a rioter who has been led out is left to its own timer.
    if (lesson.wish || failed) holdState(npc);
    addGuestHint(at, kBodyRise, failed ? lesson.failure : lesson.success);
}

void markLessonGuest(XSHOPNPC& npc, Point at, const GuestLesson& lesson) {
    // Comes before fitsLesson: once dropped, the guest may have lost the state it was matched by,
    // and is known by its slot instead.
    if (atLessonStep(lesson.firstStep, LessonStep::Outcome)) return markOutcome(npc, at, lesson);
    if (!fitsLesson(npc, lesson)) return;
    // The first guest that fits takes the bubble; the others then find a hint there and get
    // neither a bubble nor a held timer.
    if (atLessonStep(lesson.firstStep, LessonStep::Notice) && xTutoShow.hints.empty()) {
        holdState(npc);
        addGuestHint(at, lesson.noticeRise, lesson.notice);
    } else if (atLessonStep(lesson.firstStep, LessonStep::Drag) && xTutoKey.empty() && !isDraggingGuest()) {
        // Reached with no guest in hand, so the instructions are not added during the drag itself.
        holdState(npc);
        addGuestTarget(at, lesson.howTo);
    }
}

// A friend is of the lifted guest's gender, a date of the other.
bool suitsLiftedGuest(const XSHOPNPC& npc) {
    const bool wantsFriend = dragsGuestIn(kFriendLesson);
    if (npc.type != NpcType::Guest || (!wantsFriend && !dragsGuestIn(kDateLesson))) return false;
    const XSHOPNPC* lifted = elementAt(xShopNpc, xDragAndDropNpc.slot);
    // In the date lesson wantsFriend is false, so a guest suits when the genders differ: the inner
    // comparison gives false, and false == false holds.
    return lifted && (characterData(npc.face.id).gender == characterData(lifted->face.id).gender) == wantsFriend;
}

// Compares the step number itself, so callers test xTuto.active first.
bool isOfCouple(const XSHOPNPC& npc, Gender gender) {
    return xTuto.step >= kCoupleFirstStep && xTuto.step <= kCoupleLastStep && npc.type == NpcType::Guest &&
           npc.state == NpcState::TutorialCouple && npc.gender == gender;
}

void markFacility(int step, Point at) {
    if (atTutoStep(step) && onScreen(Screen::Floor)) addTarget(at, 0, kNoHint);
}

}  // namespace

void drawLessonMarksBehind(const XSHOPNPC& npc, Point at) {
    if (xTuto.active && isOfCouple(npc, Gender::Male)) drawTutoLove({at.x - 22, at.y - 30}, prcCnt);
}

void drawLessonMarks(XSHOPNPC& npc, Point at) {
    if (!xTuto.active) return;
    if (isOfCouple(npc, Gender::Female)) drawTutoLoveHeart({at.x + 16, at.y - 130});

    const bool picksDancer = onScreen(Screen::StageEdit) && xStageEdit.chosenKey == kNone;
    if (atTutoStep(kStageDancerStep) && picksDancer && npc.type == NpcType::Dancer) addTarget(at, kDancerRise, kNoHint);

    for (const GuestLesson& lesson : kGuestLessons) markLessonGuest(npc, at, lesson);
    if (atTutoStep(kMoodLesson) && npc.type == NpcType::Guest && npc.slot == xTuto.param) {
        holdState(npc);
        addTarget(at, kBodyRise, kNoHint);
    }
    if (suitsLiftedGuest(npc)) drawHand({at.x + 100, at.y - 150});
}

void markEnteringGuest(const XSHOPNPC& passerBy) {
    if (!atTutoStep(kGuestEntersStep) || !isEntering(passerBy)) return;
    const Point at = getMapPos(passerBy.tile);
    // The walking offset is added so that the target follows the guest between tiles.
    addTarget({at.x + passerBy.offset.x, at.y + passerBy.offset.y}, 80,
              "게스트가 클럽으로 입장하면\n해당 게스트의 등급에 따라 흥분도가 증가합니다.");
}

void markDj(const XSHOPNPC& dj) {
    if (atTutoStep(kDjExcitementStep))
        addTarget(getMapPos(dj.tile), 60, "클럽의 흥분도는 DJ가 가장 큰 영향을 미칩니다.");
}

void markAvatar(Point at) {
    if (atTutoStep(kAvatarLesson) && xWorldMap.inParty && onScreen(Screen::Floor)) {
        addTarget(at, 106, "내 캐릭터를 선택하시면\n다양한 메뉴가 발생됩니다.");
    }
}

void markVisitorPhoto(Point at, bool first) {
    if (atTutoStep(kShowFriendStep))
        addTutoShow(getWorldMapPos(at), "다른 유저가 클럽에 방문했습니다.", HintSide::UpperRight);
    if (atTutoStep(kAddFriendStep)) addTarget(at, 0, "유저의 사진을 선택하시면\n세부 정보를 보실 수 있습니다.");
    // Every photo gets a target in this step, but only the first carries the text, so it is not
    // repeated along the row.
    if (atTutoStep(kPickPhotoStep))
        addTarget(at, 0, first ? "사진을 터치하시면\n원하는 대상을 선택하실 수 있습니다." : kNoHint);
}

void markWorkingBeatBox(Point at) { markFacility(kMusicBoxLesson, at); }

void markPlayingDjBooth(Point at) { markFacility(kDjBoothLesson, at); }

void markTicketBooth(Point at) { markFacility(kCollectTicketsLesson, at); }

void pointAtWantedItem(int code, Point tilePoint) {
    const InteriorKind kind = interiorKind(code);
    const bool wanted = (kind == InteriorKind::Chair && dragsGuestIn(kChairLesson)) ||
                        (kind == InteriorKind::Bar && dragsGuestIn(kDrinkLesson));
    if (!wanted) return;
    // An item's picture may be drawn away from its tile's point, and the hand goes by the picture.
    const Point offset = interiorDrawOffset(code);
    drawHand({tilePoint.x + offset.x + 100, tilePoint.y + offset.y - 100});
}

void pointAtStreet() {
    if (!dragsGuestIn(kRiotLesson)) return;
    // One column beyond the outer wall: with a floor of 8 that wall is column 31, and the hands
    // point at column 32 in rows 27, 24 and 30.
    for (const int y : {xMap.h / 2, 1, xMap.h - 1}) drawHand(getMapPos(floorOrigin() + Tile{xMap.w + 1, y}));
}
