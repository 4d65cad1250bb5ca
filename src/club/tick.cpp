/*
 * Advances the whole club by one logic tick, in a fixed order over shared global state. Progress
 * comes first and raises the count of ticks since entry, which later steps compare with their
 * thresholds so that the work after entry is spread out. The blocking map and the excitement are
 * then renewed before timers, facilities, network events and characters run. Reminders and similar
 * home duties are left out during visits and parties.
 */
#include "club/tick.h"

#include <numeric>

#include "club/club.h"
#include "manage/compose.h"
#include "manage/dancer_edit.h"
#include "manage/interior_shop.h"
#include "progress/progress.h"
#include "runtime/game.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "runtime/web_page.h"
#include "server/messages/music.h"
#include "server/photos.h"
#include "server/queue.h"
#include "social/guest_book.h"
#include "social/messages.h"
#include "social/party.h"

namespace {

// In ticks since the club was entered.
constexpr int kQuestsFrom = 4;
constexpr int kAdProfileAt = 5;
constexpr int kRemindersFrom = 11;
constexpr int kDuplicatesFrom = 20;
constexpr int kPartySoundFrom = 30;
constexpr int kNewPostSoundFrom = 120;
constexpr int kNewMessageSoundFrom = 150;

constexpr int kReminderPeriod = 60;  // ticks

// Inclusive: `since(4)` is already true on the tick that raises the count to 4.
bool since(int ticks) { return xWorldMap.ticksSinceEntry >= ticks; }

// News that comes before its threshold stays pending and sounds later. Replacing the whole mark
// puts its other members back to their defaults, so the sound is not repeated on the next tick.
void announce(NewsMark& mark, int from, Sound sound) {
    if (!mark.pending || !since(from)) return;
    mark = {.shown = true};
    playSnd(sound);
}

void announceNews() {
    if (xWebView.open) return;
    announce(xMail.newPost, kNewPostSoundFrom, Sound::NewMail);
    announce(xMessage.newMessage, kNewMessageSoundFrom, Sound::NewMessage);
    // The threshold must be tested first: the exchange clears the flag, and an early one would
    // lose the sound.
    if (since(kPartySoundFrom) && std::exchange(xPartyTime.openSoundPending, false)) playSnd(Sound::PartyOpened);
}

// In the editor the layer of the held item decides which map is built. With no item held, the last
// map is left as it is.
void rebuildBlocking() {
    if (!onScreen(Screen::Edit)) {
        checkMapDataAstar(Layer::Object);
    } else if (xEdit.code != kNone) {
        checkMapDataAstar(setInteriorData(xEdit.code).layer);
    }
}

// Any type not named here counts as a dancer.
float& shareOf(Excitement& excitement, NpcType staff) {
    switch (staff) {
        case NpcType::Dj: return excitement.dj;
        case NpcType::Bartender: return excitement.bartenders;
        case NpcType::Ticketer: return excitement.ticketer;
        default: return excitement.dancers;
    }
}

Excitement countExcitement() {
    Excitement sum;
    for (const XSHOPNPC& guest : guestsWithoutOwner()) {
        // Null for a grade outside the six shares; such a guest adds nothing.
        float* share = elementAt(sum.guests, characterData(guest.face.id).grade);
        if (guest.present() && share) *share += getExcitingNum(guest);
    }
    forEachStaff([&](const XSHOPNPC& staff) { shareOf(sum, staff.type) += characterData(staff.face.id).excitement; });
    // On top of the excitement that the DJ has already added as one of the staff.
    if (xDjBooth.staffed() && xSound.jukebox) sum.dj += characterData(xDjBooth.staff.face.id).jobPercent;

    const float staff = sum.dj + sum.dancers + sum.bartenders + sum.ticketer;
    // Only the total is limited. Guests worth 70 and staff worth 45 give a total of 100, while the
    // shares still add up to 115. The float start value also keeps the sum from being cut to whole
    // numbers.
    sum.total = std::clamp(std::accumulate(sum.guests.begin(), sum.guests.end(), staff), 0.0f, 100.0f);
    return sum;
}

void tickProgress() {
    prcHotTimeEvent();
    prcTodayBonus();
    prcPopupEvent();
    prcUi();
    prcLvData();
    prcWorking();
    prcEventCompose();

    xWorldMap.galleryCooldown = std::max(xWorldMap.galleryCooldown - 1, 0);
    ++xWorldMap.ticksSinceEntry;
    if (since(kQuestsFrom)) prcQuest();
    if (since(kDuplicatesFrom) && !xWorldMap.visiting && onScreen(Screen::Floor)) prcTileErr();
    prcTuto();
}

void tickTimers() {
    // Raising the value first makes it stop at zero: with 3 seconds left and 5 passing, it becomes
    // 5 - 5 = 0.
    xPartyTime.room.secondsLeft = std::max(xPartyTime.room.secondsLeft, secondsThisTick()) - secondsThisTick();
    if (xWorldMap.inParty) prcPartyTime();
    prcMusic();
    prcMusicList();
    for (int& seconds : xInteriorShop.freeDrawSeconds) seconds = saturatedSum(seconds, secondsThisTick());
}

void tickFacilities() {
    prcChair();
    prcBeatBox();
    prcDjBooth();
    prcBar();
    prcStage();
    prcTicketBooth();
}

void tickEach(std::span<XSHOPNPC> npcs, void (*tick)(XSHOPNPC&), int firstSlot = 0) {
    for (int slot = firstSlot; slot < countOf(npcs); ++slot) {
        // Written before the call, so the callback can rely on the character's own index. Slots
        // below `firstSlot` are neither numbered nor ticked.
        npcs[slot].slot = slot;
        tick(npcs[slot]);
    }
}

void tickStreet() {
    makeWorldMapNpcPrc();
    tickEach(xWorldMapNpc, prcWorldMapNpc);
    tickEach(xWaitNpc.npcs, prcWaitNpc);
    prcOverRap();
}

void tickHome() {
    // `prcCnt` counts from the start of the program, not from the entry, so the first reminder may
    // come up to 59 ticks after the threshold.
    if (since(kRemindersFrom) && prcCnt % kReminderPeriod == 0) prcPush();
    if (xWorldMap.ticksSinceEntry == kAdProfileAt) reportAdProfile();
    // The flag waits until tick 6, and through visits and parties, then sends one event.
    if (since(kAdProfileAt + 1) && std::exchange(xWorldMap.resumed, false)) addNetEvent(NetEvent::TimeEvent);
}

void tickGuests() {
    if (onScreen(Screen::SubLoading)) return;
    // The owner's slot is then skipped, so the usual guest logic does not run on the avatar during
    // its rehearsal.
    const bool avatarRehearses = onScreen(Screen::DancerEdit) && xDancerEdit.caller == Screen::UserEdit;
    tickEach(xShopNpc, prcShopNpc, avatarRehearses ? kOwnerSlot + 1 : kOwnerSlot);
}

}  // namespace

void tickClub() {
    ++prcCnt;
    tickProgress();
    prcActionCamara();
    xEventBoxPrc.drawn.clear();
    announceNews();
    rebuildBlocking();
    xWorldMap.excitement = countExcitement();
    tickTimers();
    tickFacilities();
    prcSwitchMenu();
    prcNetEvent();
    prcNetEventPhoto();
    prcDragAndDropNpc();
    prcMoveEventTime();
    tickStreet();
    if (inOwnClub()) tickHome();
    tickGuests();
}
