// The requests that the player has received, and the songs that can be requested in a friend's club.

#include "club/world_map.h"
#include "manage/music_player.h"
#include "manage/song_requests.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/photos.h"
#include "server/users.h"

namespace {

// Shows two lists of songs, the requests received and the songs to request from a friend, with
// shared code for rows and touches. Each init function fills its list and settles the order. Each
// drawing empties rowButtons and then adds an area, a function and a song for each button in the
// rows it places. A tap runs the first button under the finger, so the buttons are those of the
// screen drawn last, and drawing has to come before touches.
constexpr ListLayout kList = songListAt(cx, cy - 30);
constexpr Rect kWindow{0, cy - 90, lcdW, 383};
constexpr int kStatusX = 316;  // from the middle of a row
constexpr int kCompleteButtonFrame = 7;
constexpr int kRequestButtonFrame = 8;
constexpr int kRequestIconFrame = 1068;
constexpr Color kValueColor{129, 80, 48};

// The rows of the slot's picture.
enum class Slot { Requested = 0, Idle = 1, IdleCover = 2 };

// The values are the positions of the two pictures in imgMusicRecvGage.
enum class Gauge { Playing = 0, Resting = 1 };

base::Loaded<XIMG> imgMusicRecvBg{"musicrecvbg.png"};
base::Loaded<XIMG> imgMusicSendBg{"musicsendbg.png"};
base::Loaded<XIMG> imgMusicRecvSlot{"musicrecvslot.png"};
base::Loaded<std::array<XIMG, 2>> imgMusicRecvGage =
    pictureSet<2>("musicrecvgage%d.png");  // each a track over its filling
base::Loaded<XIMG> imgMusicRecvPause{"musicrecv0.png"};
base::Loaded<XIMG> imgMusicRecvPlay{"musicrecv1.png"};
base::Loaded<XIMG> imgMusicRecvDelete{"musicrecv2.png"};

// A button in a row, as it was last drawn.
struct RowButton {
    XTOUCH touch;
    void (*act)(int song) = nullptr;
    int song = 0;
};

base::Record<List<RowButton, 16>> rowButtons;
base::Record<Screen> recvCaller = Screen::Floor;

// The area starts as kNoTouch and is returned by reference, so that the caller's drawing can fill
// it in.
XTOUCH& addRowButton(void (*act)(int song), int song) { return rowButtons.add({kNoTouch, act, song})->touch; }

void drawSlot(Slot slot, int x, int y) { drawImg(whole(imgMusicRecvSlot).row(toInt(slot), 3), x, y); }

void drawHeader(const XIMG& background, int y, std::string_view count) {
    drawPopupBg();
    drawImg(background, cx, y);
    setBackTarget(kMusicCloseArea);
    drawImg(atlasFrame(kRequestIconFrame).lower(), cx + 290, cy - 175);
    gDrawString(cx + 312, cy - 175, count, Anchor::Left, 25, kWhite);
    rowButtons.clear();
}

void drawSong(int index, int x, int y, int photoPercent) {
    const XSOUNDDATA& song = songData(index);
    drawMusicThumbnail(x - 478, y - 3, index);
    drawSlot(hasOpenRequest(song) ? Slot::Requested : Slot::Idle, x, y);
    if (hasOpenRequest(song)) {
        // The scale ends with this block, so the title and the numbers after it keep their full
        // size.
        ScopedScale scale(photoPercent);
        drawProfilePhoto(x + 455, y - 4, song.requesterKey);
    }
    drawSongTitle(x - 410, y - 27, song);
    gDrawString(x + 5, y, setTimeNum2(song.requestSeconds), Anchor::Center, 25, kValueColor);
    drawIconString(rewardIcon(song), IconSize::Small, format("x%d", song.requestReward.value), x + 155, y,
                   Anchor::Center, 25);
}

// How long the request has yet to play, or the song to rest. A request that has not played has no seconds of its own.
void drawTimeLeft(int index, int x, int y) {
    // Taken from xSoundData itself because the next line may change the song while it is being
    // drawn.
    XSOUNDDATA& song = xSoundData[index];
    if (song.request == SongRequest::Waiting) song.elapsedSeconds = 0;
    const bool resting = song.request == SongRequest::Completed;
    // A playing request adds its earlier seconds to the present ones: 50 elapsed and 70
    // accumulated of 180 leave 60. A resting song counts only the elapsed seconds, against its
    // cooldown. The sum is saturated and so cannot overflow.
    const int passed = resting ? song.elapsedSeconds : saturatedSum(song.elapsedSeconds, song.accumulatedSeconds);
    const int total = resting ? song.requestCooldown : song.requestSeconds;
    const Cutout gauge = imgMusicRecvGage[toInt(resting ? Gauge::Resting : Gauge::Playing)];
    drawImg(gauge.upper(), x, y);
    // The filling is anchored at the track's left edge, so it grows to the right as time passes.
    drawImg(gauge.lower().filled(passed, total), x - gauge.w / 2, y, Anchor::Left);
    // Once more time has passed than the total, the text stays at zero instead of going negative.
    gDrawString(x, y, format("%s 남음", setTimeNum(std::max(total - passed, 0)).c_str()), Anchor::Center, 25, kWhite);
}

void drawReceivedRow(int index, int x, int y) {
    const XSOUNDDATA& song = songData(index);
    drawSong(index, x, y, 70);
    // The cases go in this order: a request that is played out offers its completion, a song open
    // to requests says so, and what remains is still playing, waiting or resting and shows its
    // time.
    if (isRequestPlayedOut(song)) {
        XTOUCH& complete = addRowButton(completeRequest, index);
        drawButton(complete, atlasFrame(kCompleteButtonFrame).lower(), x + kStatusX, y - 4, "완료", 30, kActionOutline);
        // Undoes the 4 by which the button was drawn higher, so the touch area is centered on the
        // row.
        complete.y += 4;
    } else if (isOpenToRequests(song)) {
        gDrawString(x + kStatusX, y - 4, "신청대기중", Anchor::Center, 30, kValueColor);
    } else {
        drawTimeLeft(index, x + kStatusX, y - 4);
    }
    // The cover goes over what the row has drawn so far, and the return leaves out the delete and
    // play buttons, which need a request.
    if (!hasOpenRequest(song)) return drawSlot(Slot::IdleCover, x, y);

    const bool playing = song.request == SongRequest::Playing;
    XTOUCH& remove = addRowButton(deleteRequest, index);
    drawButton(remove, imgMusicRecvDelete, x + 520, y - 3);
    remove.y += 3;  // it answers about the middle of the row
    // Both pictures lead to the same function, which gets only the song; the picture shows what a
    // tap will do.
    drawButton(addRowButton(playOrPauseRequest, index), playing ? imgMusicRecvPause : imgMusicRecvPlay, x - 100, y - 4);
    // The state alone is not enough: the mark appears only on the song that the music player has
    // as its preview.
    if (playing && index == xMusicPlayer.preview) drawPlayingMark(x - 410, y - 27);
}

void drawRequestableRow(int index, int x, int y) {
    const XSOUNDDATA& song = songData(index);
    drawSong(index, x, y, 45);
    if (!isOpenToRequests(song)) {
        drawTimeLeft(index, x + kStatusX, y - 4);
    } else {
        // No button has been added yet, so this is the first song that can be requested, and the
        // hint appears only once. The test has to come before addRowButton.
        if (rowButtons.empty()) {
            addTutoKeyAt({kSongRequestLesson}, {x + kStatusX, y - 4}, "신청버튼을 누르면\n신청곡 요청이 완료됩니다.",
                         HintSide::UpperLeft);
        }
        XTOUCH& request = addRowButton(requestSong, index);
        if (hasRequestsLeft()) {
            drawButton(request, atlasFrame(kRequestButtonFrame).lower(), x + kStatusX, y - 4, "신청", 30, kLinkOutline);
        }
        // Set after the drawing and whether or not the button was drawn, so a tap here still
        // reaches requestSong when no requests are left.
        request = {x + 245, y - 25, 140, 50};
    }
    if (!hasOpenRequest(song)) drawSlot(Slot::IdleCover, x, y);
}

void drawRows(SongRequestScreen& screen, void (*drawRow)(int song, int x, int y)) {
    ScopedClip clip(kWindow);
    for (const ListRow& row : scrollList(screen.list, kList, screen.songs.size())) {
        drawRow(screen.songs[row.index], row.x, row.y);
    }
}

void keyRows(SongRequestScreen& screen) {
    // A tap outside the window is dropped, because a row that is cut off at the edge may have a
    // button reaching beyond it.
    if (!tappedSongList(screen.list, kWindow)) return;
    for (const RowButton& button : rowButtons) {
        // Returns after the first match, so that one tap never runs two buttons.
        if (touchCheck(button.touch)) return button.act(button.song);
    }
}

}  // namespace

void openMusicRecv(Screen caller) {
    // Kept until the screen closes, as keyMusicRecv returns the player to it.
    recvCaller = caller;
    openScreen(Screen::MusicRecv);
}

void initMusicRecv() {
    SongList& songs = xMusicRecv.songs;
    songs.clear();
    // Songs with an open request come first, and the second pass adds the other songs that are
    // owned. Its test excludes open requests, so no song appears twice.
    addSongs(songs, hasOpenRequest);
    addSongs(songs, [](const XSOUNDDATA& song) { return song.owned && !hasOpenRequest(song); });
}

void drawMusicRecv() {
    drawHeader(imgMusicRecvBg, cy, format("받은 신청곡:%d곡", openRequestCount()));
    // Once for each drawing and outside the rows, so its pace does not depend on how many are
    // visible.
    turnPlayingMark();
    drawRows(xMusicRecv, drawReceivedRow);
}

void keyMusicRecv(const ScreenTouch&) {
    if (pressed(kMusicCloseArea)) return closeScreen(Screen::MusicRecv, recvCaller);
    keyRows(xMusicRecv);
}

void musicRecvPictures(bool load) {
    loadOrFreePictures(load, {imgMusicRecvBg, imgMusicRecvSlot, imgMusicRecvGage, imgMusicRecvPause, imgMusicRecvPlay,
                              imgMusicRecvDelete});
}

void initMusicSend() {
    SongList& songs = xMusicSend.songs;
    songs.clear();
    // Songs without a request go to the top, where the tutorial's hint can point at one.
    addSongs(songs, [](const XSOUNDDATA& song) { return song.owned && song.request == SongRequest::None; });
    // With nothing to request the lesson could not be finished, so its goal counts as met. The
    // test has to stand between the two passes, since the second fills the list with songs that
    // already have a request.
    if (songs.empty()) meetTutoGoal(kSongRequestLesson);
    addSongs(songs, [](const XSOUNDDATA& song) { return song.owned && song.request != SongRequest::None; });
}

void drawMusicSend() {
    // The number left is read from the owner of the club being visited, not from the player.
    drawHeader(imgMusicSendBg, cy - 4, format("남은신청횟수:%d곡", userOf(xWorldMap.ownerKey).socialSong));
    drawRows(xMusicSend, drawRequestableRow);
}

void keyMusicSend(const ScreenTouch&) {
    if (pressed(kMusicCloseArea)) return closeScreen(Screen::MusicSend);
    keyRows(xMusicSend);
}

// The slot and the gauges are shared with the other screen. The play, pause and delete pictures
// are left out, as these rows do not draw them.
void musicSendPictures(bool load) { loadOrFreePictures(load, {imgMusicSendBg, imgMusicRecvSlot, imgMusicRecvGage}); }
