/*
 * Loads and frees the pictures of a round and draws the small pieces that the round and its
 * lobbies share, such as photos, stars, idling characters and blocks. The helpers only draw or cut
 * out pictures, so the sets they use must be loaded by then.
 */
#include "minigames/pang/pictures.h"

#include "club/world_map.h"
#include "minigames/pang.h"
#include "minigames/pang/board.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "server/photos.h"
#include "social/party.h"

namespace {

constexpr Atlas kPangAtlas{3};
constexpr int kBlocksFrame = 3019;

constexpr int kStarPitch = 25;
constexpr int kStarPercent = 68;

}  // namespace

void pangPictures(bool load) { loadOrFreePictures(load, {kPangAtlas, imgPang_BG, imgPangPause, imgPangAuto}); }

void loadPangImg() { pangPictures(true); }

void freePangImg() { pangPictures(false); }

void drawPangPhoto(Point at, int userKey, PangPhotoSize size) {
    const auto& [back, rim] = imgPangLobbyPhotoBg;
    drawScaled(back, at.x, at.y, size.frame);
    // Between back and rim, so that the rim covers the photo's edge.
    if (userKey != kNone) drawScaledPhoto(at.x, at.y, userKey, size.photo);
    drawScaled(rim, at.x, at.y, size.frame);
}

void drawPangPhoto(Point at, int userKey, int percent) {
    // For 80 percent the photo becomes 62 * 80 / 100 = 49.
    drawPangPhoto(at, userKey, {percent, PangPhotoSize{}.photo * percent / 100});
}

void drawPangStars(Point first, int grade) {
    // Grades count from 0, so the lowest still shows one star.
    for (int star = 0; star <= grade; ++star) {
        drawScaled(imgPangLobbyStar[0], first.x + kStarPitch * star, first.y, kStarPercent);
    }
}

void drawPangIdler(int character, Point at, int percent) {
    // At least 1, since a sprite without frames would make the remainder below divide by zero.
    const int frames = std::max(countOf(spriteOf(Motion::Groove).frames), 1);
    drawCharacter(character, Motion::Groove, prcCnt % frames, at.x, at.y, percent);
}

Cutout pangColorHeart(int color) { return whole(imgPangLobby[0]).row(color, kPangColors); }

Cutout pangBlockStrip() { return atlasFrame(kBlocksFrame); }

// `color` picks one of kPangColors equal rows, counted from 0.
Cutout pangBlockPicture(int color) { return pangBlockStrip().row(color, kPangColors); }

void drawPangBlock(Point at, int color) { drawImg(pangBlockPicture(color), at.x, at.y); }

void drawPangStartCaption(Point at) {
    gDrawStringBold(at.x - 5, at.y, "댄스시작", Anchor::Right, 30, kWhite, kActionOutline);
    // The price comes from the same rule that the lobby checks before it starts a round.
    drawIconStringBold(Icon::Heart, IconSize::Small, format("-%d", partyRules().pangHearts), at.x, at.y, Anchor::Left,
                       30, kWhite, kActionOutline);
}
