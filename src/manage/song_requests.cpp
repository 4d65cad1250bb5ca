/*
 * Takes a song's request through its states and sends a message for each step. requestSong makes
 * it Waiting, playOrPauseRequest switches it between Playing and Paused, and completeRequest pays
 * once enough seconds were played; deleteRequest drops it before that. The state and two second
 * counters live in the song's row, and a predicate checks that row before it is changed. Starting
 * a song first pauses another that is playing, so one push slot serves them all.
 */
#include "manage/song_requests.h"

#include "club/counters.h"
#include "club/effects/rewards.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "manage/music_player.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/analytics.h"
#include "runtime/push.h"
#include "runtime/sound.h"
#include "runtime/tables/tuning.h"
#include "server/messages/music.h"

namespace {

// Ties a reward kind to its currency, its sound and the two fields for its balance, so that
// takeReward needs a branch for experience alone.
struct Payout {
    Currency currency = Currency::None;  // None for experience
    Sound sound = Sound::GainGold;
    int XPLAYER::*balance = nullptr;
    int ExpectedBalances::*expected = nullptr;
};

// By reward kind.
constexpr std::array<Payout, 5> kPayouts{{
    {Currency::Gold, Sound::GainGold, &XPLAYER::gold, &ExpectedBalances::gold},
    {Currency::Pop, Sound::GainPop, &XPLAYER::pop, &ExpectedBalances::pop},
    {Currency::Hearts, Sound::GainHeart, &XPLAYER::heart, &ExpectedBalances::heart},
    {Currency::Notes, Sound::GainBeat, &XPLAYER::beat, &ExpectedBalances::beat},
    {Currency::None, Sound::GainGold, &XPLAYER::exp, &ExpectedBalances::exp},
}};

// Pays the reward and returns the balance to report. A kind beyond the table pays nothing, plays
// no sound and returns the defaults.
ExpectedBalances takeReward(Reward reward) {
    ExpectedBalances expected;
    const Payout* payout = elementAt(kPayouts, toInt(reward.kind));
    if (!payout) return expected;

    if (reward.kind == RewardKind::Exp) {
        setExp(reward.value);
        setBonus({xTouch.x, xTouch.y}, Icon::Exp, reward.value);
    } else {
        earn(payout->currency, reward.value, "신청곡 완료 보상");
    }
    playSnd(payout->sound);
    // Has to follow the payment, because the balance is read as it stands at this point.
    expected.*payout->expected = xPlayer.*payout->balance;
    return expected;
}

void trackRequest(const XSOUNDDATA& song, std::string_view what) {
    setTabjoyEventQV("소셜/유저", "음악 신청/재생", song.name, what, what, 1);
}

// Banks the current stretch: 100 seconds accumulated and 40 elapsed become 140 and 0. The push
// goes too, because its time is wrong once the song stands still.
void pause(XSOUNDDATA& song) {
    requestMusicRecv(song.musicKey, RequestAction::Pause);
    song.request = SongRequest::Paused;
    song.accumulatedSeconds = saturatedSum(song.accumulatedSeconds, std::exchange(song.elapsedSeconds, 0));
    stopSnd();
    canclePush(kSongRequestPushSlot);
}

void play(int index) {
    // This comes first because pause stops the sound and cancels the shared push; done later, it
    // would hit the new song.
    for (XSOUNDDATA& other : xSoundData) {
        if (other.owned && other.request == SongRequest::Playing) pause(other);
    }
    XSOUNDDATA& song = xSoundData[index];
    requestMusicRecv(song.musicKey, RequestAction::Play);
    song.request = SongRequest::Playing;
    song.elapsedSeconds = 0;

    xMusicPlayer.preview = index;
    stopSnd();  // it starts again even if the club is playing it now
    playSnd(song.soundId);
    // With 300 seconds requested and 140 accumulated, the push comes in 160. With nothing left
    // there is none.
    if (const int left = song.requestSeconds - song.accumulatedSeconds; left > 0) {
        sendPush(kSongRequestPushSlot, left, "신청곡완료! 8282 신청곡 보상 받으러 가요~", kPushSound);
    }
    if (song.accumulatedSeconds == 0) trackRequest(song, "신청곡 플레이");
}

}  // namespace

bool isRequestPlayedOut(const XSOUNDDATA& song) {
    const bool started = song.request == SongRequest::Playing || song.request == SongRequest::Paused;
    return song.owned && started && saturatedSum(song.elapsedSeconds, song.accumulatedSeconds) >= song.requestSeconds;
}

bool isOpenToRequests(const XSOUNDDATA& song) {
    // After completion elapsedSeconds is measured against the cooldown, which is why
    // completeRequest sets it to zero.
    const bool rested = song.request == SongRequest::Completed && song.elapsedSeconds >= song.requestCooldown;
    return song.owned && (song.request == SongRequest::None || rested);
}

bool hasRequestsLeft() { return xPlayer.requestSong > 0 && userOf(xWorldMap.ownerKey).socialSong > 0; }

void requestSong(int index) {
    if (!isOpenToRequests(songData(index)) || !hasRequestsLeft()) return;
    XUSERDATA& owner = addUser(xWorldMap.ownerKey);
    --xPlayer.requestSong;
    --owner.socialSong;
    playSnd(Sound::Tap);

    XSOUNDDATA& song = xSoundData[index];
    song.requesterKey = xPlayer.userKey;
    song.request = SongRequest::Waiting;
    song.elapsedSeconds = song.accumulatedSeconds = 0;
    requestMusicSend(owner.userKey, song.musicKey);
    setQuest(QuestCode::RequestSong, kNone, 1);
    meetTutoGoal(kSongRequestLesson);

    const int intimacy = tuning(Tuning::SongRequestIntimacy);
    owner.friendly = saturatedSum(owner.friendly, intimacy);
    announceIntimacy(owner, intimacy);
    trackRequest(song, "음악 신청");
    tellByMessenger(owner, format("%s님이 %s 곡을 신청하셨습니다.", xPlayer.nickname.c_str(), song.name.c_str()));
}

void playOrPauseRequest(int index) {
    if (!hasOpenRequest(songData(index))) return;
    xSoundData[index].request == SongRequest::Playing ? pause(xSoundData[index]) : play(index);
}

void completeRequest(int index) {
    if (!isRequestPlayedOut(songData(index))) return;
    XSOUNDDATA& song = xSoundData[index];
    // The reward is taken while the arguments are built, so the message goes out after the
    // payment.
    requestMusicSuccess(index, takeReward(song.requestReward));
    setQuest(QuestCode::CompleteSongRequest, kNone, 1);
    // From here on isRequestPlayedOut is false, so a second call pays nothing.
    song.request = SongRequest::Completed;
    song.elapsedSeconds = 0;
}

void deleteRequest(int index) {
    if (!hasOpenRequest(songData(index))) return;
    XSOUNDDATA& song = xSoundData[index];
    if (song.request == SongRequest::Playing)
        canclePush(kSongRequestPushSlot);  // it would promise a reward that is gone
    requestMusicRecv(song.musicKey, RequestAction::Delete);
    // Unlike Completed, None has no cooldown: the song can be requested again at once.
    song.request = SongRequest::None;
}
