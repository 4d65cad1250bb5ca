/*
 * Maps each screen and each modal to its functions through two constant tables, and sends touches
 * to whichever is in front. The screen comes from xWorldMap.screen and the modal from playState,
 * so a modal can open and close without changing the screen beneath. setWorldMapState enters a
 * screen, and freeLoadImg loads or frees its pictures. A touch first has to get past the
 * connection and the tutorial; then an open modal takes it, and otherwise the current screen does.
 * What must survive from press to release is kept in xWorldMap.
 */
#include "club/router.h"

#include "club/floor/map.h"
#include "club/floor_input.h"
#include "club/hud/hud.h"
#include "club/world_map.h"
#include "manage/manage.h"
#include "minigames/minigames.h"
#include "progress/progress.h"
#include "runtime/loading.h"
#include "runtime/popup.h"
#include "runtime/scroll.h"
#include "server/club_loading.h"
#include "server/platform.h"
#include "social/social.h"

namespace {

constexpr bool kOverFloor = true;
constexpr bool kFullScreen = false;
constexpr int kPangPauseCorner = 20;  // pixels: a release in the top left corner pauses Pang

constexpr HudCounters kNoCounters{};
constexpr HudCounters kNotes{.notes = true};
constexpr HudCounters kHearts{.hearts = true};
constexpr HudCounters kPop{.pop = true};
constexpr HudCounters kGold{.gold = true};
constexpr HudCounters kMoney{.pop = true, .gold = true};
constexpr HudCounters kAllCounters{true, true, true, true};

// One row per screen: its enter, draw and key functions, its picture loader, whether it lies over
// the floor, and the counters it shows. A null enter, key or loader means that the step is
// skipped. Some screens share functions, such as InteriorShop and CashShop, which have identical
// rows but for the screen itself. Rows are found by their first field, so their order does not
// matter as long as no screen appears twice.
constexpr ScreenEntry kScreens[] = {
    {Screen::Floor, nullptr, nullptr, keyPlay, nullptr, kOverFloor, kAllCounters},
    {Screen::InteriorShop, initInteriorShop, drawShopScreen, keyShopScreen, interiorShopPictures, kFullScreen, kMoney},
    {Screen::Edit, initEdit, drawEdit, keyEdit, editPictures, kOverFloor, kNoCounters},
    {Screen::BeatBoxEdit, nullptr, drawBeatBoxEdit, keyBeatBoxEdit, nullptr, kOverFloor, kNoCounters},
    {Screen::BeatBoxShop, initBeatBoxShop, drawBeatBoxShop, keyBeatBoxShop, beatBoxShopPictures, kFullScreen, kNotes},
    {Screen::BeatBoxInfo, nullptr, drawBeatBoxInfo, keyBeatBoxInfo, beatBoxInfoPictures, kOverFloor, kPop},
    {Screen::TicketInfo, nullptr, drawTicketInfo, keyTicketInfo, ticketInfoPictures, kOverFloor, kGold},
    {Screen::DjBoothInfo, nullptr, drawDjBoothInfo, keyDjBoothInfo, djBoothInfoPictures, kOverFloor, kPop},
    {Screen::BarShop, initBarShop, drawBarShop, keyBarShop, barShopPictures, kFullScreen, kNotes},
    {Screen::BarInfo, nullptr, drawBarInfo, keyBarInfo, barInfoPictures, kOverFloor, kPop},
    {Screen::BarEdit, nullptr, drawBarEdit, keyBarEdit, nullptr, kOverFloor, kNoCounters},
    {Screen::StageInfo, nullptr, drawStageInfo, keyStageInfo, stageInfoPictures, kOverFloor, kGold},
    {Screen::Friends, enterFriends, drawJiInList, keyJiInList, friendsPictures, kFullScreen, kNoCounters},
    {Screen::CashShop, initInteriorShop, drawShopScreen, keyShopScreen, interiorShopPictures, kFullScreen, kMoney},
    {Screen::CharacterShop, initCharacterShop, drawCharacterShop, keyCharacterShop, characterShopPictures, kFullScreen,
     kMoney},
    {Screen::SubLoading, setLoadingType, drawSubLoading, nullptr, nullptr, kOverFloor, kNoCounters},
    {Screen::StageEdit, nullptr, drawStageEdit, keyStageEdit, stageEditPictures, kFullScreen, kNoCounters},
    {Screen::DancerEdit, nullptr, drawDancerEdit, keyDancerEdit, dancerEditPictures, kFullScreen, kNoCounters},
    {Screen::PartyMake, initPartyMake, drawPartyMake, keyPartyMake, partyMakePictures, kOverFloor, kHearts},
    {Screen::UserEdit, nullptr, drawUserEdit, keyUserEdit, userEditPictures, kOverFloor, kAllCounters},
    {Screen::Pang, initPang, runPang, keyPang, pangPictures, kFullScreen, kNoCounters},
    {Screen::BeatBoxStore, nullptr, drawBeatBoxStore, keyBeatBoxStore, beatBoxStorePictures, kOverFloor, kNoCounters},
    {Screen::DjSelect, nullptr, drawDjSelect, keyDjSelect, djSelectPictures, kOverFloor, kNotes},
    {Screen::BartenderSelect, initBarTenderSelect, drawBartenderSelect, keyBarTenderSelect, bartenderSelectPictures,
     kOverFloor, kNotes},
    {Screen::TicketerSelect, initTicketerSelect, drawTicketerSelect, keyTicketerSelect, ticketerSelectPictures,
     kOverFloor, kNoCounters},
    {Screen::DancerSelect, initDancerSelect, drawDancerSelect, keyDancerSelect, dancerSelectPictures, kOverFloor,
     kNoCounters},
    {Screen::GuestProfile, initGuestProfile, drawGuestProfile, keyGuestProfile, guestProfilePictures, kOverFloor, kPop},
    {Screen::MusicPlayer, initMusicPlayer, drawMusicPlayer, keyMusicPlayer, musicPlayerPictures, kFullScreen, kMoney},
    {Screen::MusicRecv, initMusicRecv, drawMusicRecv, keyMusicRecv, musicRecvPictures, kFullScreen, kMoney},
    {Screen::MusicSend, initMusicSend, drawMusicSend, keyMusicSend, musicSendPictures, kFullScreen, kNoCounters},
    {Screen::Chatting, initChatting, drawChatting, keyChatting, nullptr, kOverFloor, kNoCounters},
    {Screen::PangLobby, initPangLobby, drawPangLobby, keyPangLobby, pangLobbyPictures, kFullScreen, kNoCounters},
    {Screen::PangEdit, initPangEdit, drawPangEdit, keyPangEdit, pangEditPictures, kFullScreen, kNoCounters},
    {Screen::PangLobbyFriend, initPangLobbyFriend, drawPangLobbyFriend, keyPangLobbyFriend, pangLobbyFriendPictures,
     kFullScreen, kNoCounters},
    {Screen::Collection, initCollection, drawCollection, keyCollection, collectionPictures, kFullScreen, kNoCounters},
    {Screen::CharacterCompose, initCharacterCompose, drawCharacterCompose, keyCharacterCompose,
     characterComposePictures, kFullScreen, kMoney},
    {Screen::DanceList, initDanceList, drawDanceList, keyDanceList, danceListPictures, kFullScreen, kMoney},
    {Screen::DanceCompose, initDanceCompose, drawDanceCompose, keyDanceCompose, danceComposePictures, kOverFloor,
     kMoney},
    {Screen::Mail, initMail, drawMail, keyMail, mailPictures, kFullScreen, kNoCounters},
    {Screen::QuestInfo, nullptr, drawQuestInfo, keyQuestInfo, questInfoPictures, kFullScreen, kMoney},
    {Screen::PartyList, initPartyList, drawPartyList, keyPartyList, partyListPictures, kFullScreen, kNoCounters},
    {Screen::PartyEnded, nullptr, nullptr, nullptr, nullptr, kOverFloor, kNoCounters},
    {Screen::PartyResult, nullptr, drawPartyResultScreen, keyPartyResult, partyResultPictures, kOverFloor, kNoCounters},
    {Screen::Vote, initVote, drawVoteScreen, keyVote, votePictures, kOverFloor, kNoCounters},
    {Screen::TodayBonus, nullptr, drawTodayBonus, keyTodayBonus, todayBonusPictures, kFullScreen, kNoCounters},
    {Screen::LvUp, nullptr, drawLvUp, keyLvUp, lvUpPictures, kOverFloor, kNoCounters},
    {Screen::MiniProfile, initGuestProfile, drawMiniProfile, keyMiniProfile, miniProfilePictures, kOverFloor,
     kNoCounters},
    {Screen::Option, nullptr, drawOption, keyOption, optionPictures, kFullScreen, kNoCounters},
    {Screen::CharacterShopFriend, initCharacterShop, drawCharacterShop, keyCharacterShopFriend, characterShopPictures,
     kFullScreen, kNoCounters},
    {Screen::FameUp, nullptr, drawFameUp, keyFameUp, fameUpPictures, kOverFloor, kNoCounters},
    {Screen::Vanto, nullptr, drawVanto, keyVanto, nullptr, kOverFloor, kNoCounters},
    {Screen::EventQuestInfo, nullptr, drawEventQuestInfo, keyEventQuestInfo, eventQuestInfoPictures, kFullScreen,
     kMoney},
    {Screen::MissionQuestInfo, nullptr, drawMissionQuestInfo, keyMissionQuestInfo, missionQuestInfoPictures,
     kFullScreen, kMoney},
    {Screen::EventTodayBonus, nullptr, drawEventTodayBonus, keyEventTodayBonus, eventTodayBonusPictures, kFullScreen,
     kNoCounters},
    {Screen::EventLvUp, nullptr, drawEventLvUp, keyEventLvUp, eventLvUpPictures, kFullScreen, kNoCounters},
    {Screen::PrePay, nullptr, drawPrePay, keyPrePay, prePayPictures, kOverFloor, kNoCounters},
    {Screen::HotDeal, nullptr, drawHotDeal, keyHotDeal, hotDealPictures, kOverFloor, kPop},
    {Screen::Invite, nullptr, drawInvite, keyInvite, invitePictures, kOverFloor, kNoCounters},
    {Screen::InviteRecv, nullptr, drawInviteRecv, keyInviteRecv, inviteRecvPictures, kOverFloor, kNoCounters},
    {Screen::PartyTitle, nullptr, drawPartyTitle, keyPartyTitle, partyTitlePictures, kOverFloor, kNoCounters},
    {Screen::PartyToday, nullptr, drawPartyToday, keyPartyToday, partyTodayPictures, kOverFloor, kNoCounters},
    {Screen::Message, nullptr, drawMessage, keyMessage, messagePictures, kFullScreen, kNoCounters},
    {Screen::Infinite, nullptr, drawInfiniteScreen, keyInfiniteScreen, infinitePictures, kFullScreen, kNoCounters},
    {Screen::Rose, nullptr, drawRose, keyRose, nullptr, kFullScreen, kNoCounters},
    {Screen::PartyPass, nullptr, drawPartyPass, keyPartyPass, nullptr, kOverFloor, kNoCounters},
    {Screen::PartyRank, nullptr, drawPartyRankScreen, keyPartyRank, partyRankPictures, kOverFloor, kNoCounters},
};

struct ModalEntry {
    PlayState state;
    void (*draw)();
    void (*key)(const ScreenTouch&);
};

// At most one of these is open at a time, because playState holds a single value. A play state
// without a row counts as no modal, and touches then go to the screen. keyPopup takes no touch,
// hence the wrapper.
constexpr ModalEntry kModals[] = {
    {PlayState::Popup, drawPopup, [](const ScreenTouch&) { keyPopup(); }},
    {PlayState::Dialog, drawDialog, keyDialog},
    {PlayState::GiftInfo, drawGiftInfo, keyGiftInfo},
    {PlayState::QuestResult, drawQuestResult, keyQuestResult},
    {PlayState::GachaInfo, drawGachaInfo, keyGachaInfo},
    {PlayState::Refund, drawRefund, keyRefund},
    {PlayState::SendMessage, drawSendMessage, keySendMessage},
    {PlayState::PopupEvent, drawPopupEvent, keyPopupEvent},
};

// Set once any screen's pictures have been freed, and cleared only by restoreScreenPictures.
base::Record<bool> picturesFreed = false;

const ScreenEntry& entryOf(Screen screen) {
    // Stands in for a screen without a row, so callers get a valid reference and need no null
    // check. It is static because that reference outlives the call.
    static constexpr ScreenEntry kUnknown{};
    const int row = findIndex(kScreens, [&](const ScreenEntry& entry) { return entry.screen == screen; });
    return row == kNone ? kUnknown : kScreens[row];
}

const ModalEntry* openModal() {
    // With no match findIndex gives kNone, which elementAt turns into null.
    return elementAt(kModals, findIndex(kModals, [](const ModalEntry& modal) { return modal.state == playState; }));
}

}  // namespace

const ScreenEntry& currentScreen() { return entryOf(xWorldMap.screen); }

void setWorldMapState(Screen screen) {
    // Enter runs while xWorldMap.screen still names the screen being left, so an enter function
    // can see where the player comes from. It must not expect to find its own screen there;
    // swapping the two lines would change that.
    if (const auto enter = entryOf(screen).enter) enter();
    xWorldMap.screen = screen;
}

void freeLoadImg(Screen screen, bool load) {
    if (const auto pictures = entryOf(screen).pictures) pictures(load);
    // Loading leaves the flag alone. If one screen's pictures are freed and another's loaded, it
    // is still set, and the next restore loads the current screen's pictures again. It is also set
    // for a screen that has no loader.
    picturesFreed |= !load;
}

void restoreScreenPictures() {
    // The exchange clears the flag as it reads it, so one or many frees lead to a single reload.
    // Only the current screen is loaded; pictures freed for other screens stay out until those are
    // loaded themselves.
    if (std::exchange<bool>(picturesFreed, false)) freeLoadImg(xWorldMap.screen, true);
}

void drawModal() {
    const ModalEntry* modal = openModal();
    if (!modal) return;
    // This has to come before the modal's own draw; afterwards it would also drop a list that the
    // modal had set up while drawing.
    forgetWheelLists();  // a modal takes every touch
    modal->draw();
}

// Follows the same two conditions that stop a touch in keyWorldMapEvent: a connection in progress
// without a popup, and a tutorial that claims the input. A change to one belongs in the other too,
// or wheel and touch would disagree.
bool clubTakesWheel() { return !(xWorldMap.connecting && !isPopupOpen()) && !tutorialTakesWheel(); }

void keyWorldMapEvent(const ScreenTouch& touch) {
    // Noted before the early returns below, so a press that is swallowed there still records
    // whether a modal was open. The value holds until the next press.
    if (isPress()) xWorldMap.touchOnModal = openModal() != nullptr;
    if (isRelease()) {
        // Pausing and waking the HUD also come before the early returns, so a release does both
        // even during a connection or under the tutorial. The corner is tested in screen
        // coordinates: (19, 19) pauses, (20, 5) does not.
        if (touch.x < kPangPauseCorner && touch.y < kPangPauseCorner) pausePang();
        wakeHud();
    }
    // While connecting, only a popup still gets touches; the other modals and the screen wait.
    if (xWorldMap.connecting && !isPopupOpen()) return;
    if (tutorialTakesTouch(touch)) return;

    // The map position goes into the shared xTouchS, while the handlers below are passed the touch
    // in screen coordinates. It is written before they run, so both are current for them.
    const Point inMap = getWorldMapPosTouch({touch.x, touch.y});
    xTouchS.x = inMap.x;
    xTouchS.y = inMap.y;
    // A press makes the tap valid, and an event between press and release makes it invalid. The
    // release leaves it as it is, so the handler can still read it: press then release arrives as
    // a tap, press, drag, release does not.
    if (!isRelease()) xWorldMap.tapValid = isPress();
    if (isPress()) xWorldMap.pressTicks = 0;

    // Looked up again for every event, so a modal that opens in the middle of a touch gets the
    // rest of it, release included.
    if (const ModalEntry* modal = openModal()) {
        modal->key(touch);
    } else if (xWorldMap.touchOnModal) {
        xWorldMap.tapValid = false;  // a dialog that closed under the finger leaves no tap on what lay below it
    } else if (const auto key = currentScreen().key) {
        key(touch);
    }
    // Cleared only after the handler has run, so a tap counts for its own release and not for
    // anything later. Done earlier, no handler would ever see a valid tap on release.
    if (isRelease()) xWorldMap.tapValid = false;
}
