// What the HUD's buttons do.

#include "club/floor/lesson_marks.h"
#include "club/floor_input.h"
#include "club/hud/actions.h"
#include "club/hud/hud.h"
#include "club/hud/party_hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "manage/edit.h"
#include "manage/interior_shop.h"
#include "manage/stage_edit.h"
#include "minigames/infinite.h"
#include "progress/daily_bonus.h"
#include "progress/deals.h"
#include "progress/quest_hud.h"
#include "progress/quest_screens.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/game_sharing.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/tables/events.h"
#include "runtime/tables/tuning.h"
#include "runtime/web_page.h"
#include "server/club_loading.h"
#include "server/platform.h"
#include "server/queue.h"
#include "server/users.h"
#include "social/social.h"

namespace {

// A daily bonus that is only looked at opens with its stamp's animation over.
constexpr int kStampSettledTicks = 100;

// The press handlers below read these areas and never set them; they are filled in while the HUD
// is drawn.
HudButtons& buttons = xWorldMapUi.buttons;

// An open panel closes by a press on itself or on the field that opened it.
bool closeInfoPanel() {
    // In the order of InfoPanel, so that one index serves the field, the open flag and the panel's
    // own area.
    const std::array fields{&buttons.name, &buttons.excitement, &buttons.guests};
    for (int panel = 0; panel < countOf(fields); ++panel) {
        // A closed panel is passed over with its field, so a press on that field goes on to the
        // table, which opens the panel.
        if (!xUiInfo.open[panel]) continue;
        // The profile picture counts as a second field of the level panel: while that panel is
        // open, a press on the picture closes it and does not reach the row that opens the
        // profile.
        if (pressed(xUiInfo.areas[panel]) || pressed(*fields[panel]) ||
            (InfoPanel{panel} == InfoPanel::LevelAndFame && pressed(buttons.photo))) {
            xUiInfo.open[panel] = false;
            return true;
        }
    }
    return false;
}

// A template, so that each panel gets a function without parameters that fits a row of the table.
// It only ever opens: at home closeInfoPanel has its turn before the table, and a second press on
// the same field closes the panel there.
template <InfoPanel Panel>
void openInfoPanel() {
    xUiInfo.open[toInt(Panel)] = true;
}

// During the cooldown the press does nothing, yet it still counts as taken, because
// runPressedAction does not ask what its action achieved.
void refreshClub() {
    if (xWorldMap.refreshCooldown > 0) return;
    setMyShopRefresh();
    xWorldMap.refreshCooldown = kRefreshCooldown;
}

// Tab is the page within the shop's currency tab, so each counter leads straight to its own
// currency.
template <CurrencyTab Tab>
void openCurrencyShop() {
    if (mayOpen(SystemLock::Shop)) openInteriorShop(Screen::Floor, ShopTab::Currency, toInt(Tab));
}

// The locks are asked in turn, the second only if the first lets the player through. The event's
// own lock comes last and answers with a message instead of the stage.
void openInfiniteStage() {
    if (!mayOpen(MenuLock::Infinite) || !mayOpen(SystemLock::Infinite)) return;
    xEventStateData.infiniteStageLocked ? showContentLocked() : openInfinite();
}

// A player who already belongs to a party goes to that party; one without a party gets the
// ranking, reset before its screen opens.
void openOwnParty() {
    if (!mayOpen(MenuLock::Party) || !mayOpen(SystemLock::Party)) return;
    if (xPartyTime.partyKey != kNone) {
        reFreshPartyTime(true);
    } else {
        initPartyRank();
        openScreen(Screen::PartyRank);
    }
}

// A member of this very party skips the first two refusals, but not the password. With party 5 of
// one's own and 7 at the owner's, the first notice appears; with none of one's own, the room's
// active members are held against the limit, and a count equal to the limit is already too many.
void enterFriendsParty() {
    if (!mayOpen(MenuLock::Party)) return;
    const XPARTYSLOT& room = xPartyTime.room;
    const bool member = xPartyTime.partyKey == xWorldMap.ownerPartyKey;
    if (!member && xPartyTime.partyKey != kNone) {
        showNotice("현재 참가중인 파티가 있어\n친구파티에 입장하실수 없습니다.");
    } else if (!member && room.activeMembers >= tuning(Tuning::PartyMemberLimit)) {
        showNotice("파티인원이 많아 입장하실수 없습니다.");
    } else if (room.strPass == kNoPassword) {
        setEnterParty(PartyDoor::VisitedFriend);
    } else {
        initPartyPass(PartyDoor::VisitedFriend);
        openScreen(Screen::PartyPass);
    }
}

// A press while the drawer is moving is ignored. The step has to go back to 0, since a finished
// movement leaves it at the end of its table and the next one would be over after a single tick.
void toggleEtcUi() {
    if (xEtcUi.state != EtcState::Closed && xEtcUi.state != EtcState::Open) return;
    xEtcUi.state = xEtcUi.state == EtcState::Closed ? EtcState::Opening : EtcState::Closing;
    xEtcUi.step = 0;
}

void openDailyBonus() {
    xTodayBonus.stampTicks = kStampSettledTicks;
    openScreen(Screen::TodayBonus);
}

void openEventDailyBonus() {
    xEventTodayBonus.stampTicks = kStampSettledTicks;
    openScreen(Screen::EventTodayBonus);
}

void openGifts() {
    if (mayOpen(SystemLock::Gifts)) openMail(MailTab::Gifts);
}

// Chosen anew at every opening, so the screen follows a subscription that has begun or run out in
// the meantime.
void openSubscription() {
    xPrePay.state = isSubscribed() ? PrePayState::Subscribed : PrePayState::Offer;
    openScreen(Screen::PrePay);
}

void openHotDeal() {
    // Set before the request is queued, so that it cannot overwrite what the answer brings.
    xHotDeal.state = HotDealState::Loading;
    openScreen(Screen::HotDeal);
    addNetEvent(NetEvent::HotDeal);
}

// Without the games service the press goes to the login and Act is dropped, not postponed: the
// player has to press again afterwards.
template <void (*Act)()>
void onceSignedIn() {
    GameSharing::IsGPGAvailable() ? Act() : GameSharing::googlePlayLogin();
}

void toggleGamesService() { xGoogleFeatured.open = !xGoogleFeatured.open; }
void showLeaderboards() { GameSharing::ShowLeaderboards(Leaderboard::Fame); }

void togglePhotos() {
    xSaveGame.showPhotos = !xSaveGame.showPhotos;
    gameSave(SaveSlot::Game);
}

// The shop's locks are checked by chooseMenuItem, not here. In the fame lesson the tutorial's
// parameter also selects where in the shop the player lands.
void openShop() {
    xInteriorShop.caller = Screen::Floor;
    openScreen(Screen::InteriorShop);
    if (atTutoStep(kFameLesson)) getInteriorShopLink(xTuto.param);
}

// Both the menu and the shortcuts end here. The locks come before the menu is closed, so a refused
// item leaves it open; an item for which lockOf gives nothing passes the first check.
void chooseMenuItem(MenuItem item) {
    if (const auto lock = lockOf(item); lock && !mayOpen(*lock)) return;
    if (item == MenuItem::Shop && !mayOpen(SystemLock::Shop)) return;
    xWorldMapUi.menuOpen = false;
    switch (item) {
        case MenuItem::Options: return openScreen(Screen::Option);
        case MenuItem::Shop: return openShop();
        case MenuItem::Edit: return openEdit();
        case MenuItem::StageEdit: return openStageEdit(Screen::Floor, kNone);
        case MenuItem::Characters: return openScreen(Screen::CharacterShop);
        case MenuItem::Dances: return openScreen(Screen::DanceList);
    }
}

// Only one of the two sets listens at a time. In the open menu a place is the item's own number,
// so place 2 is Edit; among the shortcuts it goes through kMenuShortcuts, where place 2 is
// Characters.
bool keySwitchMenu() {
    const int place = xWorldMapUi.menuOpen ? pressedIndex(buttons.menuItems) : pressedIndex(buttons.shortcuts);
    if (place == kNone) return false;
    chooseMenuItem(xWorldMapUi.menuOpen ? MenuItem{place} : kMenuShortcuts[place]);
    return true;
}

void befriendOwner() {
    if (addFriend(xWorldMap.ownerKey, xWorldMap.ownerCharacterKey)) xWorldMap.connecting = true;
}

// Stops at both ends of the list without wrapping: from row 0 a step of -1 gives -1, which is out
// of range, and nothing happens.
template <int Step>
void visitNeighbour() {
    if (!inRange(xFriend.selected + Step, xFriend.rows)) return;
    xFriend.selected += Step;
    visitClub(xFriend.rows[xFriend.selected].userKey);
}

void goHome() {
    // Read before the flags are cleared in the next line; afterwards inParty would be false and
    // every return would pass for one from a visit.
    const ClubSwitch way = xWorldMap.inParty ? ClubSwitch::HomeFromParty : ClubSwitch::HomeFromVisit;
    xWorldMap.inParty = xWorldMap.visiting = xWorldMap.restrictedVisit = false;
    startClubSwitch(way);
}

// With nothing to list, the row is inactive and the press goes on to the rows after it.
bool hasQuests() { return inOwnClub() && !xQuest.shown.empty(); }
bool hasEventQuests() { return inOwnClub() && !xEventQuest.shown.empty(); }
// The areas of the two services are set even while the drop-down is shut, so it is this test that
// keeps them from taking presses.
bool servicesShown() { return inOwnClub() && xGoogleFeatured.open; }
bool visiting() { return xWorldMap.visiting; }
// The message area exists in a built-in friend's club too; the press is turned down here.
bool ownerTakesMessages() { return visiting() && !getIsNpc(xWorldMap.ownerKey); }
// enterFriendsParty relies on this: if neither side had a party, the two kNone keys would be equal
// there and pass for membership.
bool friendHasParty() { return visiting() && xWorldMap.ownerPartyKey != kNone; }
bool awayFromHome() { return !inOwnClub(); }

// Where areas overlap, the earlier row wins.
const HudAction kActions[] = {
    {buttons.refresh, refreshClub},
    {buttons.name, openInfoPanel<InfoPanel::LevelAndFame>, inOwnClub},
    {buttons.excitement, openInfoPanel<InfoPanel::Excitement>, inOwnClub},
    {buttons.guests, openInfoPanel<InfoPanel::Guests>},
    {xWorldMapUi.counters[toInt(Currency::Gold)], openCurrencyShop<CurrencyTab::Gold>, inOwnClub},
    {xWorldMapUi.counters[toInt(Currency::Pop)], openCurrencyShop<CurrencyTab::Pop>, inOwnClub},
    {xWorldMapUi.counters[toInt(Currency::Hearts)], openCurrencyShop<CurrencyTab::Hearts>, inOwnClub},
    {xWorldMapUi.counters[toInt(Currency::Notes)], openCurrencyShop<CurrencyTab::Notes>, inOwnClub},
    {buttons.music, opens<Screen::MusicPlayer>, inOwnClub},
    {buttons.photo, [] { openMail(MailTab::Profile); }},
    {buttons.infinite, openInfiniteStage, inOwnClub},
    {buttons.party, openOwnParty, inOwnClub},
    {buttons.party, enterFriendsParty, friendHasParty},
    {xEtcUi.tab, toggleEtcUi, inOwnClub},
    {buttons.webPage, [] { openWebView(WebPage::Events); }},
    {xQuestButtons.quests, openQuestInfo, hasQuests},
    {xQuestButtons.eventQuests, openEventQuestInfo, hasEventQuests},
    {xQuestButtons.missions, openMissionQuestInfo, inOwnClub},
    {buttons.platform, [] { vantoOpenPage(VantoPage::Home); }, inOwnClub},
    {buttons.coupon, [] { vantoOpenPage(VantoPage::Coupon); }, inOwnClub},
    {buttons.dailyBonus, openDailyBonus, inOwnClub},
    {buttons.eventDailyBonus, openEventDailyBonus, inOwnClub},
    {buttons.eventLevelUp, opens<Screen::EventLvUp>, inOwnClub},
    {buttons.gifts, openGifts},
    {buttons.subscription, openSubscription},
    {buttons.messages, opens<Screen::Message>, inOwnClub},
    {buttons.messages, [] { setSendMessage(MessageKind::New, xWorldMap.ownerKey); }, ownerTakesMessages},
    {buttons.hotDeal, openHotDeal},
    {xGoogleFeatured.button, onceSignedIn<toggleGamesService>, inOwnClub},
    {xGoogleFeatured.achievements, onceSignedIn<GameSharing::ShowAchievementsUI>, servicesShown},
    {xGoogleFeatured.leaderboards, onceSignedIn<showLeaderboards>, servicesShown},
    {buttons.posts, [] { openMail(MailTab::Posts); }},
    {buttons.friends, opens<Screen::Friends>},
    {buttons.photoSwitch, togglePhotos},
    {buttons.corner, [] { xWorldMapUi.menuOpen = !xWorldMapUi.menuOpen; }, inOwnClub},
    {buttons.ownersCharacters, opens<Screen::CharacterShopFriend>},
    {buttons.addFriend, befriendOwner},
    {buttons.previousFriend, visitNeighbour<-1>},
    {buttons.nextFriend, visitNeighbour<1>},
    {buttons.corner, goHome, awayFromHome},
};

}  // namespace

// Runs at most one action, that of the first row that is drawn, active and pressed. Rows may share
// an area under different conditions, as the corner does, which opens the menu at home and leads
// home elsewhere.
bool runPressedAction(std::span<const HudAction> actions) {
    for (const auto& [area, act, active] : actions) {
        const bool drawn = area.w > 0;
        // A row without a condition is active everywhere.
        if (drawn && (!active || active()) && pressed(area)) {
            act();
            return true;
        }
    }
    return false;
}

bool keyWorldMapUi() {
    // The panels come first because the fields that close them are also rows of the table, which
    // would only open them again. The switch menu is asked last, and only at home.
    if (inOwnClub()) return closeInfoPanel() || runPressedAction(kActions) || keySwitchMenu();
    return (xWorldMap.inParty && keyPartyHud()) || runPressedAction(kActions);
}
