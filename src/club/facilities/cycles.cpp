/*
 * Runs one tick of the club's facilities and of the song requests. Each function for a facility
 * moves its clocks, works out what has been earned, and then chooses the bubbles from the result,
 * so a finished job shows its bubble in the same tick. Nothing is paid out here: that is left to
 * the tap on the bubble. A staffed facility has two boxes, its own for a missing worker and the
 * worker's for the work itself.
 */
#include "club/facilities/cycles.h"

#include <cmath>

#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/facilities/staff.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "manage/music_player.h"
#include "runtime/game.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "server/player.h"
#include "social/party.h"

namespace {

constexpr int kNoteEffectTicks = 31;
constexpr int kFadeOutSeconds = 4;
constexpr int kIncomePerTip = 20;
constexpr float kFameRootPerTicket = 50;

// Stops at 0, which cycleBubble takes as the sign that the work is done.
void countDown(int& seconds) { seconds = std::max(seconds - secondsThisTick(), 0); }
void countUp(int& seconds) { seconds = saturatedSum(seconds, secondsThisTick()); }

// In a friend's club everything stays as it was found.
bool runs(FacilityState state) { return state == FacilityState::Running && !xWorldMap.visiting; }

// A music box or a bar waits with its work while a friend's help on it has not been taken.
bool runsUnhelped(FacilityState state, HelpKind help, int targetKey) {
    return runs(state) && getSocialData(help, targetKey) == kNone;
}

// A facility that is running with time left shows nothing, and neither does one that is neither
// idle nor running.
Bubble cycleBubble(FacilityState state, int secondsLeft, Bubble idle, Bubble done) {
    if (state == FacilityState::Idle) return idle;
    return state == FacilityState::Running && secondsLeft == 0 ? done : Bubble::None;
}

// One tick of a bubble that only the club's owner gets to see.
void showToOwner(XEVENTBOX& box, int index, Bubble type) {
    // Counted before setBubble, so that a bubble that has just changed starts at tick 0 and not at
    // 1.
    ++box.ticks;
    box.index = index;
    setBubble(box, inOwnClub() ? type : Bubble::None);
}

// The same in a place where friends help, too.
void showOrHelp(XEVENTBOX& box, int index, Bubble type, HelpKind kind, int targetKey) {
    ++box.ticks;
    box.index = index;
    // A help bubble goes before the facility's own one, which shows only when helpBubble has
    // nothing to offer. During a party there is neither.
    setBubble(box, xWorldMap.inParty ? Bubble::None : helpBubble(box, kind, targetKey).value_or(type));
}

void produceNotes(BeatBox& box) {
    ++box.animTicks;
    countDown(box.secondsLeft);
    // An effect every 31 ticks, but none once the time is up: effectTicks is not even counted
    // then.
    if (box.secondsLeft > 0 && ++box.effectTicks >= kNoteEffectTicks) {
        box.effectTicks = 0;
        makeEff(box.effects);
    }
}

void switchJukebox() {
    // A party follows its phase, and the operator's club always plays when visited. Elsewhere the
    // music follows the DJ's performance and fades out over its last 4 seconds.
    if (xWorldMap.inParty) {
        xSound.jukebox = xPartyTime.phase == PartyPhase::Running;
    } else if (xWorldMap.visiting && xWorldMap.ownerKey == xWorldMap.operatorKey) {
        xSound.jukebox = true;
    } else {
        xSound.jukebox = xDjBooth.state == FacilityState::Running && xDjBooth.secondsLeft > 0;
        if (xSound.jukebox && xDjBooth.secondsLeft <= kFadeOutSeconds) setSndFadeOut(true, 0, 1);
    }
}

// A song that was only tried out ends with the music screens.
void endPreview() {
    if (onScreen(Screen::MusicPlayer) || onScreen(Screen::MusicRecv) || xMusicPlayer.preview == kNone) return;
    const XSOUNDDATA& song = songData(xMusicPlayer.preview);
    // A song from the playlist or from a running request may play on after the screens are closed,
    // and remains the preview for as long as the jukebox is on. Any other song is stopped and
    // forgotten at once.
    const bool belongs = song.inPlaylist || song.request == SongRequest::Playing;
    if (!belongs) stopSnd();
    if (!belongs || !xSound.jukebox) xMusicPlayer.preview = kNone;
}

Bubble djBubble() {
    if (xWorldMap.inParty || xWorldMap.restrictedVisit) return Bubble::None;
    if (xWorldMap.visiting) return Bubble::SongRequest;
    return cycleBubble(xDjBooth.state, xDjBooth.secondsLeft, Bubble::DjIdle, Bubble::DjDone);
}

void sellDrinks(StaffedFacility& bar) {
    ++bar.animTicks;
    countUp(bar.elapsed);
    // Worked out anew from the elapsed time on each tick, so a change in saleSeconds takes effect
    // at once. The limit of 0 lets cycleBubble see the end even when a tick goes past it.
    bar.secondsLeft = std::max(saleSeconds(bar) - bar.elapsed, 0);
}

void gatherTips(Stage& stage) {
    int income = 0;
    for (const XSHOPNPC& dancer : stage.dancers) income += characterData(dancer.face.id).income;
    const int cap = interiorData(stage.code).incomeCap;

    countUp(stage.elapsed);
    // Dancers with an income of 50 in all give a rate of 50 / 20 + 1 = 3.
    stage.tipRate = income / kIncomePerTip + 1;
    // A rate of 3 gives 30 tips after ten accrual periods, or 25 if that is the cap. The product
    // is made in long long and cut to the cap before the cast, so a long absence cannot overflow
    // it. A full stage holds exactly the cap, which stageBubble compares with.
    stage.tips = static_cast<int>(std::min<long long>(1LL * stage.tipRate * (stage.elapsed / kAccrualSeconds), cap));
    stage.secondsLeft = stage.tipRate == 0 ? 0 : cap / stage.tipRate * kAccrualSeconds - stage.elapsed;
}

Bubble stageBubble(const Stage& stage) {
    if (stage.dancers.empty()) return Bubble::NeedsDancers;
    // Once shown, the full bubble stays even if the tips no longer equal the cap, for instance
    // after the cap has changed. A tap clears the type, and from then on the tips decide again.
    const bool full = stage.eventBox.type == Bubble::TipsFull || stage.tips == interiorData(stage.code).incomeCap;
    return full ? Bubble::TipsFull : Bubble::None;
}

// True once the booth is full.
bool sellTickets(XTICKETBOOTH& booth) {
    const float cap = interiorData(booth.code).incomeCap;
    countUp(booth.elapsed);
    // No root of a fame below zero: the takings would be no number, and no gold could be paid from them.
    booth.rate = std::sqrt(static_cast<float>(std::max(xPlayer.fame, 0))) / kFameRootPerTicket + 1;
    booth.secondsUntilFull = static_cast<int>(kAccrualSeconds * cap / booth.rate) - booth.elapsed;

    const float sold = booth.rate * (booth.elapsed / kAccrualSeconds);
    // The ticketer's income is a bonus in percent: 200 sold with an income of 10 make 220, or the
    // cap if that is lower. As std::min then returns the cap itself, the comparison of floats
    // below is exact.
    booth.takings = std::min(sold + sold * characterData(booth.staff.face.id).income / 100, cap);
    return booth.takings == cap;
}

}  // namespace

void prcBeatBox() {
    // Summed up from 0 on every tick over all boxes, whether they are running or not.
    xBeatBox.storage = 0;
    for (int index = 0; BeatBox & box : xBeatBox.boxes) {
        xBeatBox.storage += interiorData(box.code).noteStorage;
        if (runsUnhelped(box.state, HelpKind::Notes, box.key)) produceNotes(box);
        const Bubble bubble = cycleBubble(box.state, box.secondsLeft, Bubble::BeatBoxIdle, Bubble::BeatBoxDone);
        showOrHelp(box.eventBox, index++, bubble, HelpKind::Notes, box.key);
    }
}

void prcDjBooth() {
    // Must come before endPreview, which reads the jukebox switch set here to decide whether a
    // preview may go on.
    switchJukebox();
    endPreview();

    StaffedFacility& booth = xDjBooth;
    if (booth.code == 0) booth.state = FacilityState::Absent;
    showToOwner(booth.eventBox, 0, booth.staffed() ? Bubble::None : Bubble::NeedsDj);
    if (!booth.staffed()) return;

    standBehind(booth.staff, booth.code, booth.tile);
    prcStaff(booth.staff);
    if (runs(booth.state)) {
        ++booth.animTicks;
        countDown(booth.secondsLeft);
    }
    ++booth.staff.eventBox.ticks;
    setBubble(booth.staff.eventBox, djBubble());
}

void prcBar() {
    for (int index = 0; index < xBar.size(); ++index) {
        StaffedFacility& bar = xBar[index];
        showToOwner(bar.eventBox, index, bar.staffed() ? Bubble::None : Bubble::NeedsBartender);
        // Without a bartender the bar's clock stands still, and its sale goes on from there once
        // someone is hired.
        if (!bar.staffed()) continue;

        standBehind(bar.staff, bar.code, bar.tile);
        prcStaff(bar.staff);
        if (runsUnhelped(bar.state, HelpKind::Gold, bar.staff.userCharacterKey)) sellDrinks(bar);
        const Bubble bubble = cycleBubble(bar.state, bar.secondsLeft, Bubble::BarIdle, Bubble::BarDone);
        showOrHelp(bar.staff.eventBox, index, bubble, HelpKind::Gold, bar.staff.userCharacterKey);
    }
}

void prcStage() {
    for (int index = 0; index < xStage.size(); ++index) {
        Stage& stage = xStage[index];
        for (int place = 0; XSHOPNPC & dancer : stage.dancers) {
            prcStaff(dancer);
            // Together with the stage's index, this tells a tap which dancer to help.
            dancer.eventBox.dancer = place++;
            showOrHelp(dancer.eventBox, index, Bubble::None, HelpKind::Exp, dancer.userCharacterKey);
        }
        if (stage.dancers.empty()) {
            // Nothing gathers, so nothing is due.
            stage.tipRate = stage.secondsLeft = 0;
        } else {
            gatherTips(stage);
        }
        showToOwner(stage.eventBox, index, stageBubble(stage));
    }
}

void prcTicketBooth() {
    XTICKETBOOTH& booth = xTicketBooth;
    if (booth.code == 0) {
        // Keeps the clock at 0 while there is no booth, so a new one does not start with takings
        // already in it.
        booth.elapsed = 0;
        return;
    }
    showToOwner(booth.eventBox, 0, booth.staffed() ? Bubble::None : Bubble::NeedsTicketer);
    // An unstaffed booth sells nothing and its elapsed time is kept.
    if (!booth.staffed()) return;

    const Bubble bubble = sellTickets(booth) ? Bubble::TicketsFull : Bubble::None;
    showOrHelp(booth.staff.eventBox, 0, bubble, HelpKind::Heart, booth.staff.userCharacterKey);
    standBesideDoor(booth.staff);
    prcStaff(booth.staff);
}

void prcMusic() {
    for (XSOUNDDATA& song : xSoundData) {
        const bool playing = song.request == SongRequest::Playing;
        if (!song.owned || (!playing && song.request != SongRequest::Completed)) continue;
        countUp(song.elapsedSeconds);
        // For a playing request the limit is what remains of it: 300 seconds requested with 120
        // accumulated stop the clock at 180. A completed one counts up to its cooldown and stays
        // there.
        song.elapsedSeconds = std::min(song.elapsedSeconds,
                                       playing ? song.requestSeconds - song.accumulatedSeconds : song.requestCooldown);
    }
}
