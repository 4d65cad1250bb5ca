#include "progress/tutorial_steps.h"

#include "club/characters/street.h"
#include "club/facilities/facilities.h"
#include "club/floor/item.h"
#include "club/floor/lesson_marks.h"
#include "club/world_map.h"
#include "manage/dancer_edit.h"
#include "minigames/pang_lobby.h"
#include "progress/tutorial.h"
#include "social/party.h"
#include "social/profiles.h"

namespace {

// What the lessons have the player buy and sell.
constexpr int kTicketBooth = 140009;
constexpr int kDjBooth = 10008;
constexpr int kMusicBox = 11;
constexpr int kPlant = 80103;
constexpr int kBar = 20025;
constexpr int kStage = 30027;
constexpr int kFirstDrink = 0;

template <Screen Shown>
bool isOn() {
    return onScreen(Shown);
}

constexpr auto onFloor = isOn<Screen::Floor>;

bool isVisiting() { return xWorldMap.visiting; }
bool onFriendsFloor() { return onFloor() && isVisiting(); }
bool onOwnFloor() { return onFloor() && inOwnClub(); }
bool onPartyFloor() { return onFloor() && xWorldMap.inParty; }

// The facilities are those of the club that is shown, so only the player's own count.
template <class Facilities, class Test>
bool ownsAny(const Facilities& facilities, Test test) {
    return inOwnClub() && std::ranges::any_of(facilities, test);
}

constexpr auto isRunning = [](const auto& facility) { return facility.state == FacilityState::Running; };
constexpr auto isDone = [](const auto& facility) { return isRunning(facility) && facility.secondsLeft <= 0; };

bool hasTicketBooth() { return inOwnClub() && withoutRotation(xTicketBooth.code) == kTicketBooth; }
bool hasTicketer() { return inOwnClub() && xTicketBooth.staffed(); }
bool hasDjBooth() { return inOwnClub() && withoutRotation(xDjBooth.code) == kDjBooth; }
bool hasDj() { return inOwnClub() && xDjBooth.staffed(); }
bool djPerforms() { return inOwnClub() && isRunning(xDjBooth); }
bool djIsDone() { return inOwnClub() && isDone(xDjBooth); }
bool hasMusicBox() { return inOwnClub() && !xBeatBox.boxes.empty(); }
bool musicBoxRuns() { return ownsAny(xBeatBox.boxes, isRunning); }
bool musicBoxIsDone() { return ownsAny(xBeatBox.boxes, isDone); }
bool hasBar() { return inOwnClub() && !xBar.empty(); }
bool sellsDrink() { return ownsAny(xBar, isRunning); }
bool hasStage() { return inOwnClub() && !xStage.empty(); }

bool sellsChosenDrink() {
    return ownsAny(xBar, [](const Facility& bar) { return isRunning(bar) && bar.product == xTuto.param; });
}

bool hasDancer() {
    return ownsAny(xStage, [](const Stage& stage) { return !stage.dancers.empty(); });
}

bool danceIsChosen() {
    return onScreen(Screen::DancerEdit) &&
           std::ranges::any_of(xDancerEdit.slots, [](int dance) { return dance != kNone; });
}

// Closing a guest's card meets this step as well; but the guest who is let in cannot be tapped for its card, and
// nothing would lead on once it is in.
bool firstGuestIsIn() { return !xGuestProfile.instantEntry; }

bool nobodyNeedsHelp() { return xEventBoxPrc.socialCount == 0; }

bool pangFriendIsChosen() { return onScreen(Screen::PangLobbyFriend) && hasPangFriend(); }

bool couplePangIsImpossible() {
    const bool noPartner = xPartyTime.members.size() <= 1 && xPartyTime.specialPartnerUses <= 0;
    return onPartyFloor() && (xPartyTime.phase != PartyPhase::Running || noPartner);
}

bool guestHasLeftOrIsShown() {
    const XSHOPNPC* guest = elementAt(xShopNpc, xTuto.param);
    return !guest || !guest->present() || onScreen(Screen::GuestProfile) || onScreen(Screen::MiniProfile);
}

void returnToFloor() {
    if (!onFloor()) closeScreen(xWorldMap.screen);
}

void sendNextPasserBy() { xMakeWorldMapNpc.lastSpawnTime = 0; }

// clang-format off
constexpr TutoStep kSteps[] = {
    // A visit to the operator's club
    {0, 0},
    {.id = 1, .goal = onFriendsFloor},
    {2, 1}, {3}, {4, 2}, {5}, {6, 3},
    {.id = 7, .goal = onOwnFloor},
    {.id = 8, .dialog = 4, .last = true},

    // The counters, and the profile
    {1000, 5}, {1001}, {1002, 6}, {1003}, {1004, 7}, {1005}, {1006, 8}, {1007},
    {.id = 1008, .dialog = 9, .last = true},
    {2000, 10}, {2001},
    {.id = 2002, .last = true},

    // The two booths and their staff, and a song
    {.id = 3000, .dialog = 11, .param = kTicketBooth, .enter = returnToFloor},
    {.id = 3001, .param = kTicketBooth, .last = true, .goal = hasTicketBooth},
    {.id = 4000, .goal = onFloor},
    {4001, 12},
    {.id = 4002, .last = true, .goal = hasTicketer},
    {5000, 13, kDjBooth},
    {.id = 5001, .param = kDjBooth, .last = true, .goal = hasDjBooth},
    {.id = 6000, .goal = onFloor},
    {6001, 14},
    {.id = 6002, .last = true, .goal = hasDj},
    {7000, 15},
    {.id = 7001, .last = true},

    // Making notes
    {8000, 16, kMusicBox},
    {.id = 8001, .param = kMusicBox, .last = true, .goal = hasMusicBox},
    {.id = 9000, .last = true, .goal = musicBoxRuns},
    {.id = 10000, .last = true, .goal = musicBoxIsDone},
    {.id = 11000, .last = true},

    // A performance, and what it earns
    {12000, 17},
    {.id = 12001, .last = true, .goal = djPerforms},
    {13000, 18},
    {.id = 13001, .last = true},
    {14000, 19},
    {.id = 14001, .last = true, .goal = djIsDone},
    {.id = 15000, .last = true},

    // Excitement
    {16000, 20}, {16001},
    {.id = 16002, .enter = sendNextPasserBy},
    {.id = kGuestEntersStep, .goal = firstGuestIsIn},
    {16004},
    {.id = 16005, .goal = isOn<Screen::DjSelect>},
    {16006},
    {.id = 16007, .goal = onFloor},
    {.id = 16008, .dialog = 39, .last = true},

    // Fame, and room for more guests
    {17000, 21}, {17001},
    {.id = 17002, .param = kPlant},
    {.id = 17003, .param = kPlant},
    {.id = 17004, .last = true},
    {18000, 22}, {18001}, {18002, 23},
    {.id = 18003, .last = true},

    // The bar
    {19000, 24, kBar},
    {.id = 19001, .param = kBar, .last = true, .goal = hasBar},
    {.id = 20000, .goal = onFloor},
    {20001, 25},
    {.id = 20002, .last = true, .goal = sellsDrink},
    {.id = 21000, .param = kFirstDrink, .last = true, .goal = sellsChosenDrink},

    // A guest who wants a chair: two placeholders, which no quest leads to
    {22000, 26}, {22001},
    {.id = 22002, .last = true},

    // Making a friend, and helping out
    {.id = 23000, .goal = isOn<Screen::Friends>},
    {23001}, {23002}, {23003, 27},
    {.id = 23004, .enter = returnToFloor},
    {23005},
    {.id = 23006, .last = true},
    {.id = 24000, .last = true, .goal = onFriendsFloor},
    {.id = 25000, .dialog = 28, .ready = isVisiting},
    {25001},
    {.id = 25002, .goal = nobodyNeedsHelp},
    {25003},
    {.id = 25004, .dialog = 40, .last = true},

    // The stage, its dancer and a dance
    {26000, 29, kStage},
    {.id = 26001, .param = kStage, .last = true, .goal = hasStage},
    {.id = 27000, .goal = onFloor},
    {27001, 30},
    {.id = 27002, .last = true, .goal = hasDancer},
    {.id = 28000, .last = true, .goal = danceIsChosen},

    // Drawing and composing
    {.id = 29000, .goal = onFloor},
    {29001, 31},
    {.id = 29002, .last = true},
    {.id = 30000, .goal = onFloor},
    {30001, 32},
    {.id = 30002, .last = true},
    {.id = 31000, .goal = onFloor},
    {.id = 31001, .dialog = 33, .last = true},

    // Joining a party, and its Pang lobby
    {32000, 34},
    {.id = 32001, .last = true, .goal = onPartyFloor},
    {33000, 35},
    {.id = 33001, .goal = pangFriendIsChosen},
    {33002},
    {.id = 33003, .last = true},

    // Giving a party, and dancing at it
    {34000, 36},
    {.id = 34001, .last = true, .goal = onPartyFloor},
    {35000, 37},
    {.id = 35001, .last = true, .goal = danceIsChosen},

    // A song request
    {36000, 38},
    {.id = 36001, .last = true},

    // The Pang board and the couple lobby; both are passed over where they cannot be played
    {.id = 37000, .goal = onFloor},
    {.id = 37001, .goal = onFloor},
    {.id = 37002, .goal = onFloor},
    {.id = 37003, .goal = onFloor},
    {.id = 37004, .last = true, .goal = onFloor},
    {.id = 38000, .goal = couplePangIsImpossible},
    {.id = 38001, .goal = couplePangIsImpossible},
    {.id = 38002, .goal = couplePangIsImpossible},
    {.id = 38003, .last = true, .goal = couplePangIsImpossible},

    // A guest is noticed, is dragged, and shows how that went
    {kChairLesson},  {kChairLesson + 1},  {.id = kChairLesson + 2, .last = true},
    {kDrinkLesson},  {kDrinkLesson + 1},  {.id = kDrinkLesson + 2, .last = true},
    {kFriendLesson}, {kFriendLesson + 1}, {.id = kFriendLesson + 2, .last = true},
    {kDateLesson},   {kDateLesson + 1},   {.id = kDateLesson + 2, .last = true},
    {kRiotLesson},   {kRiotLesson + 1},   {.id = kRiotLesson + 2, .last = true},

    // That guest's card
    {.id = kMoodLesson, .goal = guestHasLeftOrIsShown},
    {.id = kMoodLesson + 1, .last = true},
};
// clang-format on

}  // namespace

const TutoStep* findTutoStep(int id) {
    return elementAt(kSteps, findIndex(kSteps, [id](const TutoStep& step) { return step.id == id; }));
}
