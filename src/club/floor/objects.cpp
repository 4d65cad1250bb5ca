/*
 * Draws interior items from pictures that are loaded when first asked for and kept in one table by
 * kind, index, side and part. A call to drawObj checks the code, fetches the base picture and
 * shows a placeholder while that is still loading; then it draws the base and lays the lights over
 * it, with an opacity read from a curve at the shared tick count. The menu variant scales the same
 * drawing, and freeInteriorImg gives the whole table back at once.
 */
#include "club/floor/objects.h"

#include <cstdint>

#include "club/world_map.h"
#include "runtime/draw.h"
#include "runtime/loading.h"
#include "runtime/sprite.h"

namespace {

struct ItemSide {
    XIMG base;
    XIMG lights;
};

struct ItemPictures {
    ItemSide front;
    ItemSide back;
};

base::Loaded<std::array<std::array<ItemPictures, kItemsPerKind>, kInteriorKindCount>> itemPictures;

// How bright the lights are in each tick of their period, in percent. What is not listed of a period is dark.
constexpr std::uint8_t kPulse[61] = {0,  3,  7,  10, 13, 17, 20, 23, 27, 30, 33,  37, 40, 43, 47, 50, 53, 57, 60, 63,
                                     67, 70, 73, 77, 80, 83, 87, 90, 93, 97, 100, 97, 93, 90, 87, 83, 80, 77, 73, 70,
                                     67, 63, 60, 57, 53, 50, 47, 43, 40, 37, 33,  30, 27, 23, 20, 17, 13, 10, 7,  3};
constexpr std::uint8_t kFlash[31] = {0,  13, 100, 100, 100, 99, 97, 92, 81, 66, 52, 42, 34, 28,
                                     23, 19, 16,  13,  11,  8,  7,  5,  4,  3,  2,  1,  1};
constexpr std::uint8_t kFade[61] = {100, 100, 100, 100, 100, 100, 100, 99, 99, 99, 99, 99, 98, 98, 97, 97, 97, 96,
                                    95,  95,  94,  93,  92,  91,  89,  88, 86, 83, 80, 77, 71, 56, 30, 23, 19, 16,
                                    14,  12,  10,  9,   7,   6,   6,   5,  4,  3,  3,  2,  2,  2,  1,  1,  1,  1};
constexpr std::uint8_t kFlicker[96] = {0,  0,  0,  0,  10, 22, 35, 50, 66, 78, 87, 93, 96, 96, 92, 87, 80, 72, 63,
                                       56, 50, 48, 51, 56, 58, 57, 53, 47, 40, 32, 24, 16, 9,  3,  0,  0,  0,  1,
                                       6,  7,  5,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10, 23, 37, 51, 64,
                                       75, 83, 90, 93, 94, 93, 90, 86, 81, 77, 76, 74, 68, 59, 47, 35, 21, 8};
constexpr std::uint8_t kSwell[72] = {0,  0,  0,  1,  3,  7,  12, 20, 32, 52, 87, 100, 99, 99, 99, 98, 98, 97,
                                     96, 95, 94, 93, 92, 91, 90, 89, 87, 86, 84, 83,  81, 80, 78, 76, 75, 73,
                                     71, 69, 67, 66, 64, 62, 60, 58, 56, 54, 52, 50,  48, 46, 44, 42, 39, 37,
                                     35, 33, 31, 29, 26, 24, 22, 20, 18, 16, 13, 11,  9,  7,  5,  3,  1};
constexpr std::uint8_t kGlint[72] = {0,  0,  2,  6,  13, 25, 50, 91, 100, 100, 100, 99, 99, 98, 96, 93, 90,
                                     84, 77, 69, 61, 54, 48, 43, 38, 34,  31,  28,  25, 23, 20, 18, 16, 15,
                                     13, 12, 11, 9,  8,  7,  6,  6,  5,   4,   3,   3,  2,  2,  1,  1,  1};
constexpr std::uint8_t kStrobe[16] = {0, 12, 100, 45, 23, 11, 4, 1};

// By ActKind.
constexpr std::array<std::span<const std::uint8_t>, 9> kLightCurves{
    {{}, kPulse, {}, kFlash, kFade, kFlicker, kSwell, kGlint, kStrobe}};

struct ShowDancer {
    Motion motion;
    int character;
    Point offset;
    bool mirrored;
};

constexpr ShowDancer kShowDancers[] = {
    {Motion::ShowDancerLeft, 20, {-60, 190}, true},
    {Motion::ShowDancerRight, 30, {20, 180}, false},
};

constexpr std::array kMenuIconPixels{30, 50, 60, 75, 130};

// Rotations 0 and 1 show the front, 2 and 3 the back; the odd ones are mirror images, so two
// pictures serve four turns.
bool showsBack(int code) { return interiorRotation(code) >= 2; }

bool isMirrored(int code) { return interiorRotation(code) % 2 == 1; }

// The name is built from kind, index, side and part: kind 3, index 12, rotation 2 and the lights
// give tile3_12bt.chs. What comes back may still be loading, so drawObj checks loaded() before it
// draws the base.
XIMG& loadItemPicture(int code, XIMG ItemSide::*part) {
    ItemPictures& pictures = itemPictures[toInt(interiorKind(code))][interiorIndex(code)];
    ItemSide& side = showsBack(code) ? pictures.back : pictures.front;
    XIMG& img = side.*part;
    if (img.width != 0) return img;
    return loadImgSdCard(format("tile%d_%d%s%s.chs", toInt(interiorKind(code)), interiorIndex(code),
                                showsBack(code) ? "b" : "", part == &ItemSide::lights ? "t" : ""),
                         img);
}

const XIMG& loadObjImg(int code) {
    // Declared outside the `if` so that the filter lasts until the picture has been asked for;
    // inside, it would end before loadItemPicture runs. Only surfaces get it.
    std::optional<ScopedNearestFilter> seamless;
    if (isSurface(getMapType(interiorKind(code)))) seamless.emplace();
    return loadItemPicture(code, &ItemSide::base);
}

const XIMG& loadObjImgAct(int code) { return loadItemPicture(code, &ItemSide::lights); }

void drawItemPicture(const XIMG& img, Point at, int code) {
    // A door's back picture shows it open, and lies where the closed one does.
    const bool door = interiorKind(code) == InteriorKind::Door;
    const Point offset = interiorDrawOffset(door ? setInteriorPos(code, interiorRotation(code) % 2) : code);
    ScopedFlip flip(isMirrored(code));
    drawImg(img, at.x + offset.x, at.y + offset.y);
}

void drawShowDancers(Point at, bool mirrored) {
    for (const ShowDancer& dancer : kShowDancers) {
        XSPRIT& sprite = spriteOf(dancer.motion);
        if (sprite.frames.empty()) continue;
        XFACE face{.id = dancer.character, .blinkCountdown = kSharedCountdown, .mouthCountdown = kSharedCountdown};
        loadFaceImg(face.id);
        sprite.topStyle = sprite.bottomStyle = face.id;
        sprite.currentFrame = prcCnt % countOf(sprite.frames);
        // A dancer is reversed when just one of the two is mirrored. In a mirrored item the first
        // dancer moves from x -60 to +60 and is drawn unreversed.
        const auto draw = dancer.mirrored != mirrored ? reverseSprit : drawSprit;
        draw(sprite, at.x + (mirrored ? -dancer.offset.x : dancer.offset.x), at.y + dancer.offset.y, View::Front, face);
    }
}

void drawLights(Point at, int code) {
    const ActKind act = interiorData(code).actKind;
    if (act == ActKind::Dancers) return drawShowDancers(at, isMirrored(code));
    const auto* curve = elementAt(kLightCurves, toInt(act));
    if (!curve || curve->empty()) return;

    // The curve's length is its period. At tick 18 kStrobe, 16 long, gives entry 2, which is 100
    // and keeps the alpha already in force; one tick later 45 percent becomes alpha 45 * 255 / 100
    // = 114.
    const int percent = (*curve)[prcCnt % curve->size()];
    ScopedAlpha alpha(percent == 100 ? xDraw.alpha : percent * 255 / 100);
    drawItemPicture(loadObjImgAct(code), at, code);
}

}  // namespace

const XIMG* objImg(int code) { return code != 0 && isInteriorCode(code) ? &loadObjImg(code) : nullptr; }

void drawObj(Point at, int code, TileParts parts) {
    const XIMG* base = objImg(code);
    if (!base) return;
    if (!base->loaded()) return drawConecting(at.x, at.y);

    // Only floor tiles may be drawn in parts; for another kind the caller's choice is overruled,
    // so its base cannot be left out.
    if (interiorKind(code) != InteriorKind::FloorTile) parts = TileParts::Both;
    if (parts != TileParts::Lights) drawItemPicture(*base, at, code);
    if (parts != TileParts::Base) drawLights(at, code);
}

void drawObjMenu(int code, int x, int y, MenuIconSize size) {
    if (!isInteriorCode(code)) return;
    const int unturned = withoutRotation(code);
    const XIMG* base = objImg(unturned);
    if (!base) return;
    if (!base->loaded()) return drawConecting(x, y);

    // The longer side decides: a 200 by 150 picture at Medium gives 100 * 60 / 200 = 30 percent.
    // This divides by the size, which is why a picture still loading has left above.
    const int percent = 100 * kMenuIconPixels[toInt(size)] / std::max(base->width, base->height);
    ScopedZoom zoom(percent / 100.0f, x, y);
    // drawItemPicture adds this offset again, so taking it off first puts the picture itself on
    // the wanted point.
    const Point offset = interiorDrawOffset(unturned);
    drawObj({x - offset.x, y - offset.y}, unturned);
}

void freeInteriorImg() {
    for (auto& ofKind : itemPictures) {
        // Pointers from objImg lead into this table, so a picture fetched before this call must be
        // asked for again.
        for (auto& [front, back] : ofKind) freePictures({front.base, front.lights, back.base, back.lights});
    }
}
