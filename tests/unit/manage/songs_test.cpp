/*
 * Checks the music player's lists, song purchases, and song requests from asking through playing
 * and pausing to the reward. State lives in the rows of xSoundData, which own() prepares and the
 * replies overwrite, while xMusicPlayer and xMusicRecv hold lists of row numbers built from them.
 * Actions queue requests that a test sends and answers one at a time, and xWorldMap.connecting
 * shows whether input is held meanwhile.
 */
#include "club/world_map.h"
#include "engine/node.h"
#include "manage/music_player.h"
#include "manage/song_requests.h"
#include "progress/options.h"
#include "runtime/push.h"
#include "runtime/tables/tuning.h"
#include "server/messages/music.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

class SongsTest : public MessageTest {
protected:
    SongsTest() {
        support::loadRealTables();
        xWorldMap.clubEntered = true;
    }

    // Returns the table's own row, so later changes to it are seen by the game. The key 500 + song
    // differs from the row number, so a request that mixes up the two is noticed.
    static XSOUNDDATA& own(int song, SongRequest request = SongRequest::None) {
        xSoundData[song].owned = true;
        xSoundData[song].musicKey = 500 + song;
        xSoundData[song].request = request;
        return xSoundData[song];
    }

    static std::vector<int> rows(const SongList& list) { return {list.begin(), list.end()}; }
};

TEST_F(SongsTest, ThePlaylistGoesByTurnAndOwnedSongsLeadTheRest) {
    // The turns 0, 3 and 4 have a gap, as only their order matters: song 2, then 5, then 0. The
    // next turn follows the highest, 4 + 1 = 5.
    for (const auto& [song, turn] : {std::pair{0, 4}, {2, 0}, {5, 3}}) {
        own(song).inPlaylist = true;
        xSoundData[song].playOrder = turn;
    }
    own(6);
    initMusicPlayer();
    EXPECT_THAT(rows(xMusicPlayer.playlist), ElementsAre(2, 5, 0));
    // Song 6 is owned but not in the playlist, so it leads; the rest keep the table's order.
    EXPECT_THAT(rows(xMusicPlayer.others), ElementsAre(6, 1, 3, 4, 7));
    EXPECT_EQ(xMusicPlayer.nextTurn, 5);
}

TEST_F(SongsTest, APurchaseHoldsInputUntilItsReplyWhateverThatSays) {
    xPlayer.pop = 100;
    xMusicPlayer.selected = 5;
    buyPickedSong();
    EXPECT_TRUE(xWorldMap.connecting);
    EXPECT_EQ(sendQueued().text("item_id"), "music_5");
    answerQueued(R"("total_balance": 85, "gold": 999, "musicKey": 77)");
    EXPECT_FALSE(xWorldMap.connecting);
    EXPECT_EQ(songData(5).musicKey, 77);

    xMusicPlayer.selected = 6;
    buyPickedSong();
    sendQueued();
    // A refused purchase has to release the input too, or the player could do nothing more.
    answerQueued(R"("RESULT": 1)");
    EXPECT_FALSE(xWorldMap.connecting);
    EXPECT_EQ(takePopup(Popup::Notice), "(182)실패\n");
}

TEST_F(SongsTest, ASongPricedInAnotherCurrencyThanGoldOrPopIsFree) {
    xPlayer.gold = 40;
    xPlayer.pop = 30;
    xPlayer.beat = 20;
    // The player has 20 notes and the price is 15, so the purchase would go through if notes were
    // charged. Unchanged balances show that nothing is taken.
    xSoundData[5].currency = Currency::Notes;
    xSoundData[5].price = 15;
    xMusicPlayer.selected = 5;
    buyPickedSong();
    EXPECT_EQ(xPlayer.gold, 40);
    EXPECT_EQ(xPlayer.pop, 30);
    EXPECT_EQ(xPlayer.beat, 20);
    sendQueued();
    answerQueued(R"("total_balance": 30, "gold": 40, "musicKey": 77)");
    EXPECT_TRUE(songData(5).owned);
}

TEST_F(SongsTest, ReceivedRequestsAreListedAgainWhenTheSongsArrive) {
    own(0);
    // The screen opens before the list has come, so the reply itself must rebuild what is shown.
    // Song 3 has a waiting request and moves ahead of song 0, which has none.
    openMusicRecv(Screen::Floor);
    receive(Protocol::GetMusicList, R"("Music": [{"musicIdx": 0, "state": -1}, {"musicIdx": 3, "state": 0}])");
    EXPECT_THAT(rows(xMusicRecv.songs), ElementsAre(3, 0));
}

TEST_F(SongsTest, ARequestThatHasNotPlayedShowsItsWholePlayTime) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    XSOUNDDATA& song = own(0, SongRequest::Waiting);
    song.requestSeconds = 600;
    // Seconds left over from before the request. Drawing must set them back to 0, or a request of
    // 600 seconds would seem to have only 550 left.
    song.elapsedSeconds = 50;
    openMusicRecv(Screen::Floor);
    drawMusicRecv();
    EXPECT_EQ(song.elapsedSeconds, 0);
}

// A list that overtook the play request would show the song as still waiting.
TEST_F(SongsTest, TheOwnListWaitsForWhatThePlayerDidAndHoldsInputUntilItComes) {
    own(0, SongRequest::Waiting).requestSeconds = 600;
    playOrPauseRequest(0);
    // Only asks for the list; input is held from here although nothing but the play request has
    // been queued.
    refreshOwnMusicList();
    EXPECT_TRUE(xWorldMap.connecting);
    EXPECT_EQ(sendQueued()["PROTOCOL"], toInt(Protocol::MusicRecv));
    // The play request is still unanswered, so this call must not send the list request yet.
    prcMusicList();
    EXPECT_EQ(xNet.protocol, Protocol::MusicRecv);

    answerQueued();
    prcMusicList();
    EXPECT_EQ(xNet.protocol, Protocol::GetMusicList);
    EXPECT_TRUE(xWorldMap.connecting);
    receive(Protocol::GetMusicList, R"("Music": [{"musicIdx": 0, "state": 1, "startTime": 5}])");
    EXPECT_FALSE(xWorldMap.connecting);
    EXPECT_EQ(songData(0).request, SongRequest::Playing);

    // One refresh asks for the list once. Further calls queue nothing.
    prcMusicList();
    EXPECT_EQ(netEventCount(), 0);
    EXPECT_FALSE(xNet.inFlight);
}

TEST_F(SongsTest, TheSongListTimesOnlyWhatPlaysAndKeepsAKnownPhoto) {
    // User 61 is known and has a photo, which the reply must not replace, though it does bring a
    // new sharding key. User 62 is new and takes the photo from the reply.
    addUser(61).photos[0] = 2;
    own(4).inPlaylist = true;
    receive(Protocol::GetMusicList, R"("Music": [
        {"musicIdx": 0, "musicKey": 9, "state": 1, "startTime": 40, "runTime": 5, "request_userKey": 61,
         "shardingKey": 4, "request_photo0": 1},
        {"musicIdx": 1, "state": 2, "startTime": 40, "runTime": 7, "request_userKey": 62, "request_photo0": 1}])");
    // Song 0 is playing and takes its start time as elapsed seconds. Song 1 is paused, so the same
    // start time is dropped and only its 7 seconds of running count.
    EXPECT_EQ(songData(0).elapsedSeconds, 40);
    EXPECT_EQ(songData(1).elapsedSeconds, 0);
    EXPECT_EQ(songData(1).accumulatedSeconds, 7);
    // Song 4 is missing from the reply, which holds the full list, so it is no longer owned and
    // loses its turn.
    EXPECT_FALSE(songData(4).owned);
    EXPECT_EQ(songData(4).playOrder, kNone);
    EXPECT_EQ(userOf(61).photos[0], 2);
    EXPECT_EQ(userOf(61).shardingKey, 4);
    EXPECT_EQ(userOf(62).photos[0], 1);
}

TEST_F(SongsTest, OneRequestPlaysAtATimeAndKeepsItsSeconds) {
    XSOUNDDATA& first = own(0, SongRequest::Playing);
    first.requestSeconds = 600;
    first.elapsedSeconds = 400;
    own(1, SongRequest::Waiting);
    playOrPauseRequest(1);
    // Starting song 1 first pauses song 0, so two requests leave in that order: type 2 for key
    // 500, then type 1 for key 501.
    for (const auto& [musicKey, type] : {std::pair{500, 2}, {501, 1}}) {
        const Reply request = sendQueued();
        EXPECT_EQ(request["musicKey"], musicKey);
        EXPECT_EQ(request["type"], type);
        answerQueued();
    }

    playOrPauseRequest(0);
    // The pause has put 400 of the 600 seconds aside, and the count starts over on resuming. The
    // request is therefore played out at 200, not at 199.
    first.elapsedSeconds = 199;
    EXPECT_FALSE(isRequestPlayedOut(first));
    first.elapsedSeconds = 200;
    EXPECT_TRUE(isRequestPlayedOut(first));
}

// Its reminder would send the player for a reward that no request holds any more.
TEST_F(SongsTest, DeletingThePlayingRequestCancelsItsReminder) {
    // Both settings are on, so the reminder is set at whatever hour the test runs.
    xOption.push = xOption.nightPush = true;
    own(0, SongRequest::Waiting).requestSeconds = 600;
    playOrPauseRequest(0);
    EXPECT_EQ(xPush.seconds[kSongRequestPushSlot], 600);
    deleteRequest(0);
    EXPECT_EQ(xSoundData[0].request, SongRequest::None);
    EXPECT_EQ(xPush.seconds[kSongRequestPushSlot], kNone);
}

TEST_F(SongsTest, ACompletedRequestPaysItsKindOnce) {
    // The order must match that of RewardKind, as the kind is the index. Kind k pays 10 + k, the
    // amounts that the reply repeats.
    const std::array balances{&xPlayer.gold, &xPlayer.pop, &xPlayer.heart, &xPlayer.beat, &xPlayer.exp};
    for (int kind = 0; kind <= toInt(RewardKind::Fame); ++kind) {
        XSOUNDDATA& song = own(kind, SongRequest::Paused);
        song.accumulatedSeconds = song.requestSeconds;
        song.requestReward = {RewardKind{kind}, 10 + kind};
        completeRequest(kind);
        // The second call must neither pay nor queue anything: after one request is sent and
        // answered, none is left.
        completeRequest(kind);
        sendQueued();
        answerQueued(R"("gold": 10, "total_balance": 11, "heart": 12, "beat": 13, "exp": 14)");
        EXPECT_EQ(netEventCount(), 0);
        EXPECT_FALSE(isPopupOpen());
    }
    for (int kind = 0; kind < countOf(balances); ++kind) EXPECT_EQ(*balances[kind], 10 + kind);
}

TEST_F(SongsTest, ARequestNeedsBothAllowancesAndARestedSong) {
    XUSERDATA& owner = addUser(xWorldMap.ownerKey = 200);
    XSOUNDDATA& song = own(0, SongRequest::Completed);
    // Sets both allowances and the rest still needed, then tells whether the request was accepted.
    // A refusal leaves the song as it was, so the cases can follow one another.
    const auto requests = [&](int leftToday, int leftAtClub, int secondsToRest) {
        xPlayer.requestSong = leftToday;
        owner.socialSong = leftAtClub;
        song.elapsedSeconds = song.requestCooldown - secondsToRest;
        requestSong(0);
        return song.request == SongRequest::Waiting;
    };
    EXPECT_FALSE(requests(0, 1, 0));
    EXPECT_FALSE(requests(1, 0, 0));
    EXPECT_FALSE(requests(1, 1, 1));
    EXPECT_TRUE(requests(1, 1, 0));
    // The accepted request has used up the single one allowed, so another is refused from here on.
    EXPECT_FALSE(hasRequestsLeft());
    EXPECT_EQ(owner.friendly, tuning(Tuning::SongRequestIntimacy));
    EXPECT_EQ(sendQueued()["music_userKey"], 200);
}

}  // namespace
