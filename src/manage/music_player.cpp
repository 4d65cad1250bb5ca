#include "manage/music_player.h"

#include "club/counters.h"
#include "manage/song_requests.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/popup.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "server/messages/music.h"

namespace {

constexpr ListLayout kPlaylistLayout = songListAt(cx - 276, cy - 40);
constexpr ListLayout kOthersLayout = songListAt(cx + 279, cy - 40);
constexpr Rect kWindow{0, cy - 100, lcdW, 383};
constexpr XTOUCH kRequestsButton = XTOUCH::centered(cx + 448, cy - 185, 140, 70);
constexpr int kRowButtonSide = 60;
constexpr int kBadgeFrame = 4061;
constexpr Color kRewardColor{255, 255, 100};

enum class Slot { InPlaylist = 0, Owned = 1, ForSale = 2, PriceTag = 3 };

base::Loaded<XIMG> imgMusicPlayerBg{"musicplayerbg.png"};
base::Loaded<std::array<XIMG, 4>> imgMusicPlayerSlot = pictureSet<4>("musicplayerslot%d.png");
base::Loaded<XIMG> imgMusicPlayerPlayBtn{"musicplayerplaybtn.png"};

struct RowControls {
    int song = 0;
    XTOUCH preview;
    XTOUCH action;  // removes, adds or buys
};

struct Side {
    XDRAGSCROLL list;
    List<RowControls, 8> rows;
};

base::Record<Side> leftSide;
base::Record<Side> rightSide;
base::Record<Side*> pressedSide = &leftSide;

void drawOffer(const XSOUNDDATA& song, int x, int y) {
    drawImg(imgMusicPlayerSlot[toInt(Slot::PriceTag)], x - 1, y - 4);
    gSetColor(kWhite);
    drawIconString(iconOf(song.currency), IconSize::Small, setCommaNum(song.price), x + 227, y - 18, Anchor::Right, 25);
    gSetColor(kRewardColor);
    drawIconString(rewardIcon(song), IconSize::Tiny, std::to_string(song.requestReward.value), x + 87, y + 17,
                   Anchor::Center, 20);
}

RowControls drawRow(int index, int x, int y) {
    const XSOUNDDATA& song = songData(index);
    const Slot slot = !song.owned ? Slot::ForSale : song.inPlaylist ? Slot::InPlaylist : Slot::Owned;
    const XIMG& face = imgMusicPlayerSlot[toInt(slot)];
    drawMusicThumbnail(x - 202, y - 3, index);
    drawImg(face, x, y);
    drawSongTitle(x - 133, y - 25, song);
    if (index == xMusicPlayer.preview) {
        drawPlayingMark(x - 133, y - 25);
    } else {
        drawImg(imgMusicPlayerPlayBtn, x - 130, y - 20);
    }
    if (!song.owned) drawOffer(song, x, y);

    return {.song = index,
            .preview = {x - 163, y - 55, kRowButtonSide, kRowButtonSide},
            .action = song.owned ? XTOUCH{x + 195, y - 60, kRowButtonSide, kRowButtonSide} : touchArea(face, x, y)};
}

void drawSide(Side& side, const ListLayout& layout, const SongList& songs) {
    side.rows.clear();
    for (const ListRow& row : scrollList(side.list, layout, songs.size())) {
        side.rows.add(drawRow(songs[row.index], row.x, row.y));
    }
}

void drawLesson() {
    addTutoKeyAt({8001}, kMusicCloseArea.center(), kNoHint, HintSide::LowerLeft);
    if (!xMusicPlayer.playlist.empty()) meetTutoGoal(kPlaylistLesson);
    if (xMusicPlayer.others.empty()) return;
    addTutoKeyAt({kPlaylistLesson}, {kOthersLayout.x + 225, kOthersLayout.y + rightSide.list.offset - 30},
                 "재생목록을 선택하시면 음악구매 및\n클럽음악의 재생순서를 정하실 수 있습니다.", HintSide::UpperLeft);
}

void tryOut(int song) {
    xMusicPlayer.preview = song;
    playSnd(songData(song).soundId);
}

void offer(int song) {
    xMusicPlayer.selected = song;
    const auto [currency, amount] = pickedSongPrice();
    if (canPay(chargedIn(currency), amount)) openPopup(Popup::BuySong);
}

void moveBetweenLists(XSOUNDDATA& song) {
    song.inPlaylist = !song.inPlaylist;
    song.playOrder = song.inPlaylist ? xMusicPlayer.nextTurn : kNone;
    if (song.inPlaylist) {
        requestAddMusic(song.musicKey, song.playOrder);
    } else {
        requestDelMusic(song.musicKey);
    }
    initMusicPlayer();
}

void tapRow(const Side& side) {
    for (const RowControls& row : side.rows) {
        if (touchCheck(row.preview)) return tryOut(row.song);
    }
    // From the bottom up, as a row's button reaches into the row above.
    for (int slot = side.rows.size() - 1; slot >= 0; --slot) {
        const RowControls& row = side.rows[slot];
        if (!touchCheck(row.action)) continue;
        return songData(row.song).owned ? moveBetweenLists(xSoundData[row.song]) : offer(row.song);
    }
}

}  // namespace

void initMusicPlayer() {
    SongList& playlist = xMusicPlayer.playlist;
    playlist.clear();
    addSongs(playlist, [](const XSOUNDDATA& song) { return song.owned && song.inPlaylist; });
    exchangeSort(playlist, [](int a, int b) { return songData(a).playOrder < songData(b).playOrder; });
    xMusicPlayer.nextTurn = playlist.empty() ? 0 : saturatedSum(songData(playlist.back()).playOrder, 1);

    xMusicPlayer.others.clear();
    addSongs(xMusicPlayer.others, [](const XSOUNDDATA& song) { return song.owned && !song.inPlaylist; });
    addSongs(xMusicPlayer.others, [](const XSOUNDDATA& song) { return !song.owned; });
}

void drawMusicPlayer() {
    drawPopupBg();
    drawImg(imgMusicPlayerBg, cx, cy);
    setBackTarget(kMusicCloseArea);
    if (const int requests = openRequestCount(); requests > 0) {
        drawPacker(kBadgeFrame, cx + 498, cy - 215);
        gDrawString(cx + 498, cy - 215, std::to_string(requests), Anchor::Center, 25, kWhite);
    }
    turnPlayingMark();

    ScopedClip clip(kWindow);
    drawSide(leftSide, kPlaylistLayout, xMusicPlayer.playlist);
    drawSide(rightSide, kOthersLayout, xMusicPlayer.others);
    drawLesson();
}

void keyMusicPlayer(const ScreenTouch& touch) {
    if (pressed(kMusicCloseArea)) return closeScreen(Screen::MusicPlayer);
    if (pressed(kRequestsButton)) {
        openMusicRecv(Screen::MusicPlayer);
        refreshOwnMusicList();
        return;
    }
    if (isPress()) pressedSide = touch.x < cx ? &leftSide : &rightSide;
    if (tappedSongList(pressedSide->list, kWindow)) tapRow(*pressedSide);
}

void musicPlayerPictures(bool load) {
    loadOrFreePictures(load, {imgMusicPlayerBg, imgMusicPlayerSlot, imgMusicPlayerPlayBtn, imgMusicPlaying});
}

Price pickedSongPrice() {
    const XSOUNDDATA& song = songData(xMusicPlayer.selected);
    return {song.currency, song.price};
}

void buyPickedSong() {
    XSOUNDDATA* song = elementAt(xSoundData, xMusicPlayer.selected);
    if (!song) return;
    pay(chargedIn(song->currency), song->price, "음악구매");
    song->owned = true;
    song->request = SongRequest::None;
    requestBuyMusic(xMusicPlayer.selected);
    initMusicPlayer();
}
