/*
 * Runs a round as a state machine that prcPang() steps once per tick, while keyPang() turns
 * touches into chains, pauses and the choices on the result panel. Filling leads to StartBanner
 * and Playing; a burst chain goes through Refilling, and a board that fails checkPang() through
 * Shuffling, back to Playing. When the seconds run out, endRound() reports the score, and TimeOver
 * gives way to Result. initPang() must come first, because it sets up xPang, the board and the
 * stage for the partners selected in the lobby.
 */
#include "minigames/pang/round.h"

#include "club/hud/notices.h"
#include "club/inventory.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "minigames/pang/banners.h"
#include "minigames/pang/chain.h"
#include "minigames/pang/effects.h"
#include "minigames/pang/lobby_parts.h"
#include "minigames/pang/score.h"
#include "minigames/pang/stage.h"
#include "minigames/pang_lobby.h"
#include "progress/tutorial.h"
#include "runtime/popup.h"
#include "runtime/sound.h"
#include "runtime/tables/characters.h"
#include "server/messages/pang.h"
#include "social/party.h"

namespace {

constexpr int kBaseSeconds = 20;
constexpr int kStartBannerTicks = 43;
constexpr int kTimeOverTicks = 33;
constexpr int kCoupleIntimacy = 1;

constexpr int kAutoFinger = 100;
constexpr int kAutoFingerSize = 5;
constexpr int kAutoStepTicks = 9;

bool inLessonUpTo(int lastStep) { return xTuto.active && xTuto.step >= kFirstChainStep && xTuto.step <= lastStep; }

void dropChain() {
    xPangChain.links.clear();
    xPang.autoTicks = 0;
}

void thankPartner() {
    const XUSERDATA& partner = userOf(xPang.partners[0].userKey);
    const char* name = partner.strNickName.c_str();
    addWorldMapInfoBar(InfoBar::GreenNow, format("%s님과의 친밀도가 %d 증가 되었습니다.", name, kCoupleIntimacy));
    tellByMessenger(partner, format("%s님이 %s님과 커플댄스를 추셨습니다.", xPlayer.nickname.c_str(), name));
}

// Runs once a round, as it leaves Playing, the one state that counts down. The count has just gone
// to -1, so it is put back to 0 for the display.
void endRound() {
    playSnd(Sound::TimeUp);
    xPang.secondsLeft = 0;
    setPangState(PangState::TimeOver);

    requestResultAction(xPang.mode, isCouplePang() ? xPang.partners[0].userKey : kNone, xPang.score.withFriends());
    if (isCouplePang()) thankPartner();
    xPartyTime.pendingBonus += xPang.score.withFriends();
    reFreshPartyTime(false);
    meetTutoGoal(kChooseFriendStep);
}

void playOrShuffle() { setPangState(checkPang() ? PangState::Playing : PangState::Shuffling); }

void countDown() {
    if (!checkPang()) xPang.state = PangState::Shuffling;  // the state's ticks run on
    // The stamp is renewed before the lesson is looked at, so lesson time isn't charged later. A
    // change of the second costs one, even after a longer stall.
    const bool secondPassed = std::exchange(xPang.secondStamp, xCalendar.second) != xCalendar.second;
    // The lessons explain the board meanwhile.
    if (secondPassed && !inLessonUpTo(kPangTimeStep) && --xPang.secondsLeft < 0) endRound();
}

// popPangChain() reads the links, so they are dropped after it. A chain that is too short is
// dropped unscored.
void releaseChain() {
    if (xPangChain.links.size() >= kShortestPangChain) {
        popPangChain();
        xPang.state = PangState::Refilling;  // the state's ticks run on
        if (inPangChainLesson()) meetTutoGoal(xTuto.step);
    }
    dropChain();
}

void keyPlaying(const ScreenTouch& touch) {
    if (pressed(xPangButtons.pause)) return pausePang();
    if (pressed(xPangButtons.autoPlay)) {
        xPang.autoPlay = !xPang.autoPlay;
        return;
    }
    // The buttons are tested above this, so the player can still pause or turn automatic play off
    // while real drags are ignored.
    if (xPang.autoPlay && touch.finger != kAutoFinger) return;
    if (touch.event == TouchEvent::Release) releaseChain();
    if (touch.event == TouchEvent::Press) dragPangChain({xTouch.x, xTouch.y});
}

void keyResult() {
    if (pressed(xPangButtons.exit)) return closeScreen(Screen::Pang, pangLobbyOf(xPang.mode));
    if (!pressed(xPangButtons.replay) || xPlayer.heart < partyRules().pangHearts) return;
    if (hasSpecialPartner(xPang.partners) && xPartyTime.specialPartnerUses <= 0) {
        return showNotice("zud 사용 남은 횟수가 부족합니다.");
    }
    requestStartAction(hasSpecialPartner(xPang.partners));
}

}  // namespace

bool hasSpecialPartner(const PangPartners& partners) {
    return std::ranges::count(partners, xWorldMap.operatorKey, &PangPartner::userKey) > 0;
}

bool inPangChainLesson() { return inLessonUpTo(kLastChainStep); }

// Carries over only the mode and the automatic play setting; the rest of xPang starts afresh. The
// stage is set up after xPang, whose partners it reads.
void initPang() {
    const int seconds = kBaseSeconds + characterData(userCharacter(xPlayer.mainCharacter).index).pangSeconds;
    xPang = {.mode = xPang.mode,
             .partners = selectedPangPartners(xPang.mode),
             .combo = kNone,
             .secondsLeft = seconds,
             .startingSeconds = seconds,
             .autoPlay = xPang.autoPlay};
    xPangChain = {};
    resetPangBoard();
    initPangStage();
    clearPangEffects();
    hidePangCoupleBonus();
}

void setPangState(PangState state) {
    xPang.state = state;
    xPang.stateTicks = 0;
}

void prcPang() {
    using enum PangState;
    ++xPang.stateTicks;

    // Only playing and shuffling cost time.
    if (xPang.state != Playing && xPang.state != Shuffling) xPang.secondStamp = xCalendar.second;
    switch (xPang.state) {
        case Filling:
            if (chargePang()) setPangState(StartBanner);
            break;
        case StartBanner:
            if (xPang.stateTicks > kStartBannerTicks) setPangState(Playing);
            break;
        case Playing: countDown(); break;
        case Refilling:
            if (chargePang()) playOrShuffle();
            break;
        case Shuffling:
            sortPang();
            playOrShuffle();
            break;
        case TimeOver:
            if (xPang.stateTicks <= kTimeOverTicks || xWorldMap.connecting) break;
            setPangState(Result);
            recordPangScore();
            break;
        case Paused:
        case Result: break;
    }
}

void runPang() {
    for (int tick = 0; tick < xGame.ticks; ++tick) prcPang();
    drawPang();
}

void pausePang() {
    if (xPang.state == PangState::Playing) setPangState(PangState::Paused);
}

void playPangAutomatically() {
    const PangCells& hint = xPangBoard.hint;
    if (!xPang.autoPlay || xPang.state != PangState::Playing || hint.size() < kShortestPangChain) return;
    xPang.autoTicks += xGame.ticks;
    if (xPang.autoTicks < kAutoStepTicks) return;
    xPang.autoTicks = 0;

    const int length = xPangChain.links.size();
    const bool complete = length >= kShortestPangChain;
    // Takes the last cells of the hint: with a shortest chain of 3 and a hint of 5 cells, lengths
    // 0, 1 and 2 press cells 2, 3 and 4, and length 3 releases.
    const Point at = complete ? Point{cx, cy} : pangCellCenter(hint[hint.size() - kShortestPangChain + length]);
    // keyPlaying() reads the position from xTouch, not from its argument, so the globals are set
    // before the event is sent.
    xTouch = XTOUCH::centered(at.x, at.y, kAutoFingerSize, kAutoFingerSize);
    touchType = complete ? TouchType::Ended : length == 0 ? TouchType::Began : TouchType::Moved;
    touchTypeTemp = complete ? TouchEvent::Release : TouchEvent::Press;
    keyWorldMapEvent({touchTypeTemp, xTouch.x, xTouch.y, kAutoFinger, 1});
}

void keyPang(const ScreenTouch& touch) {
    if (xPang.state == PangState::Playing) {
        keyPlaying(touch);
    } else if (xPang.state == PangState::Result) {
        keyResult();
    } else if (xPang.state == PangState::Paused && pressed(xPangButtons.resume)) {
        setPangState(PangState::Playing);
    }
}
