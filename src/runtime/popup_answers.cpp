/*
 * Holds one table row for each type of popup, with its text, buttons, price and actions, and
 * carries out the answers. The small builder functions fill the rows, so that a row names only
 * what is special about it. The popup code finds a row by type when it opens and draws, and
 * setPopupResult finds it again when an answer is given. The texts, prices and actions are plain
 * function pointers without arguments, so what they need has to come from shared records such as
 * xPopup.extra.
 */
#include "runtime/popup_answers.h"

#include "club/club.h"
#include "manage/manage.h"
#include "progress/progress.h"
#include "runtime/bridge.h"
#include "runtime/save.h"
#include "server/game_make.h"
#include "server/platform.h"
#include "server/player.h"
#include "server/transport.h"
#include "server/update.h"
#include "social/social.h"

namespace {

using Action = void (*)();

// The single button answers Yes, so onYes is the only action needed. Without one, the popup just
// closes.
constexpr PopupType notice(Popup type, const char* text, Action onAnswer = nullptr) {
    return {.type = type, .text = text, .buttons = PopupButtons::One, .onYes = onAnswer};
}

// There is no way back into the game.
constexpr PopupType deadEnd(Popup type, const char* text, Action onAnswer) {
    // Filled by position, so the order of the fields in PopupType matters: the two nulls are
    // makeText and price. The action stands for both answers, and the last value keeps the popup
    // open should the action return.
    return {type, text, nullptr, PopupButtons::One, nullptr, onAnswer, onAnswer, true};
}

// Leaves `buttons` at its default, Two. Without onNo, the answer No only closes the popup.
constexpr PopupType question(Popup type, const char* text, Action onYes, Action onNo = nullptr) {
    return {.type = type, .text = text, .onYes = onYes, .onNo = onNo};
}

// This text is made once, when the popup opens, and does not follow later changes.
constexpr PopupType question(Popup type, std::string (*makeText)(), Action onYes, Action onNo = nullptr) {
    return {.type = type, .makeText = makeText, .onYes = onYes, .onNo = onNo};
}

// The price is passed as a function and not as a number, so the amount can change while the popup
// is open.
constexpr PopupType offer(Popup type, const char* text, Price (*price)(), Action onYes, Action onNo = nullptr) {
    return {.type = type, .text = text, .price = price, .onYes = onYes, .onNo = onNo};
}

// Makes a Price function out of a currency and a function that gives only an amount. As both are
// template arguments, nothing is captured and the result fits the plain pointer in PopupType.
template <Currency currency, int (*amount)()>
Price in() {
    return {currency, amount()};
}

template <std::string_view (*name)()>
std::string purchaseText() {
    // A string_view need not end in a zero byte, which %s relies on, so the name is copied into a
    // string first.
    return format("%s 구매하시겠습니까?", std::string(name()).c_str());
}

std::string resourceUpdateText() {
    return format("리소스버전(Ver.%d)을\n업데이트하시겠습니까?", xSaveGame.resourceVersion);
}

std::string leavePartyText() {
    // The warning about losing the party points appears only while the party is running.
    return xPartyTime.phase == PartyPhase::Running
               ? "파티 탈퇴시 파티방에서 획득한\n파티점수는 삭제됩니다.\n탈퇴하시겠습니까?"
               : "파티방에서 나가시겠습니까?";
}

// Here `extra` is a row of xShopNpc and not a cost, which is why drawOffer leaves it alone for
// this type.
int boredGuestCost() { return keepGuestCost(rowAt(xShopNpc, xPopup.extra)); }
// The opener has to pass the price in `extra`. drawOffer writes the same number back in every
// frame, so it stays the same.
int costInExtra() { return xPopup.extra; }

void openUpdatePage() { startWebView(xNet.webPage); }

void collectAndChangeTicketer() {
    // Comes before the change, since the question says that the takings so far are collected.
    completeTicketBooth();
    ticketerChange();
}

void logOut() {
    // Cleared before the save, so that the stored game is already logged out when vantoLogout is
    // called.
    xSaveGame.loggedIn = false;
    gameSave(SaveSlot::Game);
    vantoLogout();
}

void unregister() {
    // Set before the call, so that the flag is already up while vantoUnregister runs.
    xWorldMap.connecting = true;
    vantoUnregister();
}

using enum Currency;

constexpr const char* kFinishNow = "즉시 완료 하시겠습니까?";
constexpr const char* kBuy = "구매 하시겠습니까??";
constexpr const char* kCompose = "합성하시겠습니까?";

// Rows are found by type, so their order is free, but each type should appear once. Notice, Fatal
// and StoreItem have no text and rely on their opener. The lambdas capture nothing, or they would
// not convert to Action.
constexpr PopupType kPopupTypes[] = {
    notice(Popup::NotImplemented, "구현중입니다"),
    notice(Popup::Notice, nullptr),
    notice(Popup::NoGold, "Gold가 부족합니다"),
    notice(Popup::NoPop, "Pop가 부족합니다"),
    notice(Popup::NoHearts, "소셜포인트가 부족합니다."),
    notice(Popup::NoBeats, "음표가 부족합니다"),
    notice(Popup::NoPartyStamina, "파티타임 체력이 부족합니다."),
    notice(Popup::ClosedInBeta, "CBT기간 중에는\n이용하실수 없습니다."),

    // The server and the account.
    deadEnd(Popup::Fatal, nullptr, gameExit),
    deadEnd(Popup::AbnormalAccess, "비정상적인 데이타접속이\n발생하였습니다.", gameExit),
    deadEnd(Popup::NewDataVersion, "새로운 데이터 버전이 있어\n게임을 새로 재시작합니다.", gameExit),
    deadEnd(Popup::ClientOutdated, "최신버전으로 업데이트후\n이용가능합니다.", openUpdatePage),
    question(Popup::ResourceUpdate, resourceUpdateText, okResCheck, gameExit),
    question(Popup::NetworkRetry, "네트워크가 불안정합니다.\n재실행하시겠습니까?", reStart, postponeRetry),
    question(Popup::MakeCharacter, "닉네임,성별,나이,스타일정보는\n이후 변경하실수 없습니다\n생성 하시겠습니까?",
             okGameMake),
    question(Popup::Logout, "로그아웃 하시겠습니까?", logOut),
    question(Popup::Unregister,
             "게임 탈퇴 시 기존의 게임 정보는\n모두 초기화 되어 복구가 불가능하며 기존 닉네임은\n30일 이내에 재사용할 "
             "수 없습니다.\n정말 탈퇴하시겠습니까?",
             unregister),

    // Facilities and staff.
    offer(Popup::FinishBeatBox, kFinishNow, in<Pop, beatBoxFinishCost>, finishBeatBoxNow),
    offer(Popup::FinishDjBooth, kFinishNow, in<Pop, djBoothFinishCost>, finishDjBoothNow),
    offer(Popup::FinishBar, kFinishNow, in<Pop, barFinishCost>, finishBarNow),
    question(Popup::CancelBeatBox, "생산중이던 음표를 버리시겠습니까?", discardBeatBoxNotes),
    question(Popup::CancelBar, "판매중인 음료를 버리시겠습니까?", discardBarDrinks),
    question(Popup::BeatStoreFull, "음표보관함이 가득 찼습니다.\n보관량을 초과한 음표는 일부만 획득 됩니다.",
             collectFittingNotes),
    question(Popup::ChangeDj, "DJ 변경시 DJ공연이 사라집니다.", djBoothChange),
    question(Popup::ChangeBartender, "바텐더 변경시 음료판매가 취소됩니다.", barTenderChange),
    question(Popup::ChangeTicketer, "티케터 변경시 현재까지의 티켓부스\n수익금을 회수합니다.",
             collectAndChangeTicketer),
    notice(Popup::NoBeatsForDj, "음표가 부족합니다.", guideToNotes),

    // Guests.
    offer(Popup::KeepGuest, "게스트가 클럽을\n떠나지 않도록 하시겠습니까?", in<Notes, boredGuestCost>, keepBoredGuest),
    offer(Popup::LetGuestIn, "해당 게스트를\n즉시 입장시키겠습니까?", in<Notes, instantEntryCost>, letGuestIn),

    // Edit mode and the shops.
    offer(Popup::FillAllTiles, "전체설치를 하시겠습니까?", allTilePrice, setAllTile),
    {.type = Popup::StoreItem, .onYes = storeHeldItem},
    offer(Popup::ExpandClub, "확장 하시겠습니까?", extensionPrice, buyExtension),
    offer(Popup::BuySong, "곡을 구매하시겠습니까?", pickedSongPrice, buyPickedSong),
    offer(Popup::BuyBeats, "음표를 구매하시겠습니까?", pickedNotePackPrice, buyNotePack),
    offer(Popup::BuyHearts, "하트를 구매하시겠습니까?", pickedHeartPackPrice, buyHeartPack),
    offer(Popup::BuySkin, kBuy, pickedSkinPrice, buySkin),
    offer(Popup::BuyPackageForPop, kBuy, pickedPackagePrice, buyPackageForPop),
    offer(Popup::BuyHotDeal, kBuy, in<Pop, hotDealPrice>, buyHotDeal),
    question(Popup::BuyGold, purchaseText<pickedGoldPackName>, buyGoldPack),
    question(Popup::BuyPop, purchaseText<pickedPopPackName>, buyPopPack),
    question(Popup::BuyPackage, purchaseText<pickedPackageName>, buyPackage),

    // Characters and dances.
    question(Popup::LeaveUnsaved, "저장하지 않고 나가시겠습니까?", leaveDancerEdit),
    offer(Popup::SellCharacter, "해당 캐릭터를\n판매하시겠습니까?", in<Gold, pickedCharacterSellPrice>,
          sellPickedCharacter),
    offer(Popup::SellDance, "해당 댄스를\n판매하시겠습니까?", in<Gold, pickedDanceSellPrice>, sellPickedDance),
    question(Popup::ComposeDance, kCompose, composeDanceForGold),
    question(Popup::ComposeCharacter, kCompose, composeCharacterForGold),
    question(Popup::ComposeCharacterForPop, kCompose, composeCharacterForPop),

    // Quests and parties.
    offer(Popup::FinishQuest, "해당 퀘스트를\n즉시 완료하시겠습니까?", in<Pop, costInExtra>, finishQuestNow),
    offer(Popup::JoinParty, "파티에 입장하시겠습니까?", in<Hearts, partyJoinCost>, joinParty, cancelJoinParty),
    question(Popup::LeaveParty, leavePartyText, leaveParty),
    question(Popup::AlreadyInParty, "참가중인 파티가 있습니다.\n탈퇴하려 가시겠습니까?",
             [] { reFreshPartyTime(true); }),
    question(
        Popup::InvitePush, "친구에게 푸시알림을\n보내시겠습니까?", [] { sendInvitation(true); },
        [] { sendInvitation(false); }),
};

}  // namespace

// The pointer leads into the constant table, so it stays valid after the popup has changed.
// Callers have to check it for null.
const PopupType* findPopupType(Popup type) {
    return elementAt(kPopupTypes, findIndex(kPopupTypes, [&](const PopupType& row) { return row.type == type; }));
}

void followPopupLink() {
    if (xPopup.type == Popup::BeatStoreFull) {
        // Closes the popup before the storage opens. The purchase popups in the other branch keep
        // playState as it is.
        playState = xPopup.stateAfterYes;
        openBeatBoxStore();
    } else {
        setRefund();
    }
}

// The second number is the free space, never below 0: a storage of 500 with 480 notes leaves 20,
// and with 520 notes it leaves 0.
NoteOverflow noteOverflow() { return {overflowingNotes(), std::max(xBeatBox.storage - xPlayer.beat, 0)}; }

void setPopupResult() {
    // Looked up before anything changes, because the action may open another popup and so replace
    // xPopup.type.
    const PopupType* type = findPopupType(xPopup.type);
    const bool yes = xPopup.answer == PopupAnswer::Yes;
    // A question that does something leads the same way on both answers. It closes first, so that it may open another.
    const bool oneWayOut = type && type->onYes && xPopup.type != Popup::BeatStoreFull;
    // JoinParty goes to stateAfterYes even on No, because it has an onYes. The full note storage
    // is the exception: its No leads to stateAfterNo. A plain notice is answered with Yes, so it
    // also takes stateAfterYes.
    if (!type || !type->staysOpen) playState = yes || oneWayOut ? xPopup.stateAfterYes : xPopup.stateAfterNo;
    // Runs after playState is restored: a popup opened by the action then returns to that layer.
    // In the opposite order, the line above would close the new popup at once.
    if (const Action action = !type ? nullptr : yes ? type->onYes : type->onNo) action();
}
