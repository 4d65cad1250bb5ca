#include "server/messages/music.h"

#include "club/world_map.h"
#include "manage/music_player.h"
#include "manage/song_requests.h"
#include "runtime/analytics.h"
#include "runtime/tables/songs.h"
#include "server/start_up.h"

namespace {

struct AddMusicRecord {
    int musicKey = 0;
    int turn = 0;
};

struct MusicSendRecord {
    int ownerKey = 0;
    int musicKey = 0;
};

struct MusicRecvRecord {
    int musicKey = 0;
    RequestAction action = RequestAction::Delete;
};

struct MusicSuccessRecord {
    int song = 0;
    int musicKey = 0;
    int requesterKey = 0;
};

base::Record<OwnerRecord> xNetGetMusicList;
base::Record<int> xNetBuyMusic;  // the song
base::Record<AddMusicRecord> xNetAddMusic;
base::Record<int> xNetDelMusic;  // the music key
base::Record<MusicSendRecord> xNetMusicSend;
base::Record<MusicRecvRecord> xNetMusicRecv;
base::Record<MusicSuccessRecord> xNetMusicSuccess;

base::Record<bool> ownListWaits = false;
base::Record<bool> ownListHoldsInput = false;

void readSong(XSOUNDDATA& song, const Reply& element) {
    song.owned = true;
    song.musicKey = element["musicKey"];
    song.inPlaylist = element.flag("choice");
    song.playOrder = element["turn"];
    song.request = SongRequest{element["state"]};
    song.requesterKey = element["request_userKey"];
    const bool timed = song.request == SongRequest::Playing || song.request == SongRequest::Completed;
    song.elapsedSeconds = timed ? element["startTime"] : 0;
    song.accumulatedSeconds = element["runTime"];
    readUser(song.requesterKey, element, {"shardingKey", "request_photo0"});
}

}  // namespace

void requestMusicList(int ownerKey) {
    xNetGetMusicList = {ownerKey};
    netSend(Protocol::GetMusicList);
}

void refreshOwnMusicList() {
    xWorldMap.connecting = true;
    ownListHoldsInput = true;
    ownListWaits = true;
    prcMusicList();
}

void prcMusicList() {
    if (!ownListWaits || netEventCount() > 0) return;
    ownListWaits = false;
    requestMusicList(xPlayer.userKey);
}

void buildGetMusicList(Request& request) { request.addKeys(xNetGetMusicList.userKey); }

void recvGetMusicList(const Reply& reply) {
    if (std::exchange<bool>(ownListHoldsInput, false)) xWorldMap.connecting = false;
    if (isStartingUp() && startUpRefused(reply)) return;  // the title would wait behind the notice
    if (refusedWithNotice(reply)) return;
    for (XSOUNDDATA& song : xSoundData) {
        song.owned = song.inPlaylist = false;
        song.playOrder = kNone;
    }
    for (const Reply& element : reply.list("Music")) {
        if (XSOUNDDATA* song = element.pick("musicIdx", xSoundData)) readSong(*song, element);
    }
    if (onScreen(Screen::MusicPlayer)) initMusicPlayer();
    if (onScreen(Screen::MusicRecv)) initMusicRecv();
    continueStartUp();
}

void requestBuyMusic(int song) {
    xWorldMap.connecting = true;  // until the song has its key, it cannot go into the playlist
    addNetEvent(NetEvent::BuyMusic, xNetBuyMusic, song, {.gold = xPlayer.gold, .pop = xPlayer.pop});
}

void buildBuyMusic(Request& request) {
    request.addOwnKeys()
        .add("musicIdx", xNetBuyMusic)
        .addPurchaseKeys(format("music_%d", static_cast<int>(xNetBuyMusic)));
}

void recvBuyMusic(const Reply& reply) {
    xWorldMap.connecting = false;
    XSOUNDDATA* song = elementAt(xSoundData, xNetBuyMusic);
    if (refusedWithNotice(reply) || !song) return;
    if (!checkBalances(reply, {song->currency == Currency::Gold ? Balance::Gold : Balance::Pop})) return;
    song->musicKey = reply["musicKey"];
    trackAsset("음악 획득", song->name, kNoDetail, "음악 구매");
}

void requestAddMusic(int musicKey, int turn) { addNetEvent(NetEvent::AddMusic, xNetAddMusic, {musicKey, turn}); }

void buildAddMusic(Request& request) {
    request.addOwnKeys().add("musicKey", xNetAddMusic.musicKey).add("turn", xNetAddMusic.turn);
}

void requestDelMusic(int musicKey) { addNetEvent(NetEvent::DelMusic, xNetDelMusic, musicKey); }

void buildDelMusic(Request& request) { request.addOwnKeys().add("musicKey", xNetDelMusic); }

void requestMusicSend(int ownerKey, int musicKey) {
    addNetEvent(NetEvent::MusicSend, xNetMusicSend, {ownerKey, musicKey});
}

void buildMusicSend(Request& request) {
    const auto& [ownerKey, musicKey] = xNetMusicSend;
    request.addFriendKeys(ownerKey).add("photo0", xPlayer.photos[0]);
    request.add("music_userKey", ownerKey).add("musicKey", musicKey);
}

void requestMusicRecv(int musicKey, RequestAction action) {
    addNetEvent(NetEvent::MusicRecv, xNetMusicRecv, {musicKey, action});
}

void buildMusicRecv(Request& request) {
    request.addOwnKeys().add("musicKey", xNetMusicRecv.musicKey).add("type", xNetMusicRecv.action);
}

void requestMusicSuccess(int song, const ExpectedBalances& expected) {
    const XSOUNDDATA& row = songData(song);
    addNetEvent(NetEvent::MusicSuccess, xNetMusicSuccess, {song, row.musicKey, row.requesterKey}, expected);
}

void buildMusicSuccess(Request& request) {
    const auto& [song, musicKey, requesterKey] = xNetMusicSuccess;
    request.addFriendKeys(requesterKey).add("musicKey", musicKey).add("musicIdx", song);
    request.add("music_userKey", requesterKey).addMemberKeys();
}

void recvMusicSuccess(const Reply& reply) {
    if (refused(reply)) return;
    checkBalances(reply, {Balance::Heart, Balance::Gold, Balance::Pop, Balance::Beat, Balance::Exp});
}
