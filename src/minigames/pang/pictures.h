#pragma once

// The pictures of Pang and of its lobbies. A round also draws those of the lobby from which it was started.

#include "runtime/draw.h"
#include "runtime/pictures.h"

inline base::Loaded<std::array<XIMG, 5>> imgPang_BG = pictureSet<5>("pang_bg%d.chs");
inline base::Loaded<std::array<XIMG, 2>> imgPangPause = pictureSet<2>("pangpause%d.png");
inline base::Loaded<std::array<XIMG, 3>> imgPangAuto = pictureSet<3>("pangauto%d.chs");

inline base::Loaded<std::array<XIMG, 2>> imgPangLobbyBg = pictureSet<2>("panglobbybg%d.chs");  // by mode
inline base::Loaded<std::array<XIMG, 3>> imgPangLobbyFriend = pictureSet<3>("panglobby%d.png", 5);
inline base::Loaded<std::array<XIMG, 2>> imgPangLobbyPhotoBg = pictureSet<2>("panglobbyphotobg%d.png");
inline base::Loaded<std::array<XIMG, 2>> imgPangLobbySlot = pictureSet<2>("panglobbyslot%d.png");

struct PangPhotoSize {
    int frame = 100;  // percent
    int photo = 62;   // percent
};

// A user's photo in its frame; the frame alone for kNone.
void drawPangPhoto(Point at, int userKey, PangPhotoSize size);

// The photo keeps its share of a frame that is drawn at `percent`.
void drawPangPhoto(Point at, int userKey, int percent = 100);

// `grade` + 1 stars from `first` on.
void drawPangStars(Point first, int grade);

// A character that idles to the beat.
void drawPangIdler(int character, Point at, int percent);

// A heart in the colour of a block.
Cutout pangColorHeart(int color);

// The blocks of all five colours, one above the other.
Cutout pangBlockStrip();
Cutout pangBlockPicture(int color);
void drawPangBlock(Point at, int color);

// "댄스시작" ends just before `at`, where the price in hearts begins.
void drawPangStartCaption(Point at);
