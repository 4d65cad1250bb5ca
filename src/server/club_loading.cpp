/*
 * Moves the player to another club by sending a fixed list of requests, one at a time, behind a
 * loading picture. startClubSwitch resets xSubLoading, and each drawSubLoading call runs
 * prcSubLoading, which sends the next request when the network is ready. At the end of the list,
 * arrive calls initWorldMap, which sets up the club from the stored records and shows the floor
 * screen. The flags and keys that name the destination must be set before the switch starts, since
 * both the requests and initWorldMap read them.
 */
#include "server/club_loading.h"

#include "club/facilities/facilities.h"
#include "club/floor/objects.h"
#include "club/hud/hud.h"
#include "club/hud/notices.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "manage/music_player.h"
#include "minigames/dance_battle.h"
#include "progress/daily_bonus.h"
#include "progress/menu_locks.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/draw.h"
#include "runtime/loading.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/scroll.h"
#include "runtime/sound.h"
#include "server/messages/account.h"
#include "server/messages/characters.h"
#include "server/messages/friends.h"
#include "server/messages/guest_book.h"
#include "server/messages/guests.h"
#include "server/messages/layout.h"
#include "server/messages/music.h"
#include "server/messages/party_rooms.h"
#include "server/messages/staff.h"
#include "server/platform.h"
#include "social/chat.h"
#include "social/friends.h"
#include "social/messages.h"
#include "social/party.h"
#include "social/party_rooms.h"
#include "social/profiles.h"
#include "social/rose.h"

namespace {

constexpr Atlas kPartyAtlas{11};
constexpr std::array kMilestoneDays{29, 49, 69, 89, 99};

// Sends one request about the club of `ownerKey`.
using Step = void (*)(int ownerKey);

// A party's guest is not counted as a visitor.
void requestHostData(int hostKey) { requestGameData(hostKey, hostKey); }
void requestOwnerData(int ownerKey) { requestGameData(ownerKey, xPlayer.userKey); }
// The parameter is unused and only fits the function to Step.
void requestOwnCharacters(int) { requestCharacters(xPlayer.userKey); }
void requestOwnActions(int) { requestActionList(Route::Direct); }
void requestHotDealNow(int) { netSend(Protocol::HotDeal); }
void requestInvitationsNow(int) { netSend(Protocol::InviteList); }

constexpr Step kToParty[] = {requestHostData,  requestCharacters, requestOwnCharacters, requestLayout,
                             requestStageList, requestOwnActions, requestMusicList};
constexpr Step kToFriend[] = {requestOwnerData, requestCharacters, requestLayout, requestStageList,
                              requestHelpList,  requestMusicList,  requestGuests, requestFriendInit};
constexpr Step kToHome[] = {requestOwnerData, requestCharacters, requestLayout,
                            requestStageList, requestHelpList,   requestMusicList,
                            requestGuests,    requestHotDealNow, requestInvitationsNow};

struct Journey {
    std::span<const Step> steps;
    int ownerKey;
};

// Worked out again on each call, so the kind and the owner's key must stay the same while requests
// are under way. Both ways home share the default.
Journey currentJourney() {
    switch (xSubLoading.kind) {
        case ClubSwitch::ToParty: return {kToParty, xPartyTime.hostKey};
        case ClubSwitch::Visit: return {kToFriend, xWorldMap.ownerKey};
        default: return {kToHome, xPlayer.userKey};
    }
}

void arrive() {
    xWorldMap.swallowTouch = false;
    initWorldMap();
    // A party loads these pictures and a return home frees them; a visit leaves them as they are.
    if (xSubLoading.kind != ClubSwitch::Visit)
        loadOrFreePictures(xSubLoading.kind == ClubSwitch::ToParty, {kPartyAtlas});
}

void prcSubLoading() {
    // Waits while network events are pending. The first step has no earlier request of this list
    // behind it, so only later steps also wait for a direct reply.
    if (netEventCount() > 0 || (xSubLoading.step > 0 && !xNet.directReplyArrived)) return;
    const auto [steps, ownerKey] = currentJourney();
    // With the seven entries of kToParty, steps 0 to 6 send requests and the call that finds step
    // at 7 arrives.
    if (xSubLoading.step == countOf(steps)) return arrive();
    steps[xSubLoading.step++](ownerKey);
}

// The club's grid, its characters and the ticket booth's staff, from the layout just loaded.
void setUpClub() {
    xTodayBonus.milestoneDays = kMilestoneDays;
    checkMapDataAstar(Layer::Object);
    initMakeNpc();
    xTicketBooth.staff.type = NpcType::Ticketer;
    setStaffState(xTicketBooth.staff, NpcState::StaffIdle, Motion::Stand);
    // Leaves the loading screen.
    xWorldMap.screen = Screen::Floor;
    stopSnd();
}

// Stops tickers and the music preview, so that none runs on from the club just left.
void forgetShownProgress() {
    for (XQUESTLINE& line : xQuest.lines) line.tickerFrame = kTickerStopped;
    for (XQUESTLINE& line : xEventQuest.lines) line.tickerFrame = kTickerStopped;
    xMusicPlayer.preview = kNone;
}

// initWorldMap calls this while clubEntered is false; setting the flag here keeps later switches
// from repeating the work.
void enterForTheFirstTime() {
    xWorldMap.clubEntered = true;
    xRose.withGiftBox = true;
    xPartyList.selected = kNone;
    xDanceBattle.loaded = false;
    initJiInList();
    initFriendList();
    vantoOpenPage(VantoPage::Events);
}

void resetClubView() {
    clearInWorldMapInfo();
    initMapPoint();
    initMenuLock();
    xWorldMap.ticksSinceEntry = 0;
    xWorldMap.galleryCooldown = 0;
    prcTodayBonus();
    initWorldMapUi();
    resetChattingBar();
    // Paging starts over before initWorldMap reloads the player's own mail.
    xMailPaging = xMessagePaging = {};
    xGuestProfile.loaded = false;
    initDragScrollInit();
}

void reportVisit() {
    setTabjoyEventQV("소셜/유저", "방문하기", kNoDetail, kNoDetail, "방문하기", 1);
    tellByMessenger(userOf(xWorldMap.ownerKey), format("%s님이 방문하셨습니다.", xPlayer.nickname.c_str()));
    // Only a visit opened as restricted counts for this quest.
    if (xWorldMap.restrictedVisit) setQuest(QuestCode::VisitSpecialClub, themeFriendIndex(xWorldMap.ownerKey), 1);
}

}  // namespace

void startClubSwitch(ClubSwitch kind) {
    // Puts step back to 0 as well, so the new journey begins with its first request.
    xSubLoading = {.kind = kind};
    setWorldMapState(Screen::SubLoading);
}

void visitClub(int ownerKey, bool restricted) {
    // Set before the switch begins: currentJourney takes the owner's key from here, and
    // initWorldMap reads the flags on arrival.
    xWorldMap.visiting = true;
    xWorldMap.inParty = false;
    xWorldMap.restrictedVisit = restricted;
    xWorldMap.ownerKey = ownerKey;
    startClubSwitch(ClubSwitch::Visit);
}

void drawSubLoading() {
    prcSubLoading();
    drawLoadingPicture();
    // prcSubLoading may have entered the club in this very call. The loading picture has then been
    // drawn for the last time and can go.
    if (!onScreen(Screen::SubLoading)) freeImg(imgLoading[xLoading.picture]);
    drawConecting();
}

void initWorldMap() {
    freeInteriorImg();
    freeFaceImg();
    setUpClub();
    if (!xWorldMap.inParty) requestMyPartyTime();
    forgetShownProgress();
    if (!xWorldMap.clubEntered) enterForTheFirstTime();
    resetClubView();
    // Has to follow setUpClub, whose stopSnd would cut this sound off.
    if (xWorldMap.inParty && xPartyTime.phase == PartyPhase::Running) playSnd(Sound::PartyEnter);
    if (inOwnClub()) reloadOwnMail();
    if (xWorldMap.visiting) reportVisit();
    // The skin comes from the game data, which each journey requests first.
    loadWorldMapBg(xWorldMap.skin);
    xTileGroup.rebuild = true;
    xSaveGame.showPhotos = true;
}
