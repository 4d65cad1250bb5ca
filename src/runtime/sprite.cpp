/*
 * Loads character animations from big-endian sprite files and draws them frame by frame, part by
 * part. loadCharacterSprites fills a table shared by all characters, one entry for a motion and
 * view. drawCharacter writes the character's clothes and frame number into that entry just before
 * drawing, so the entry holds the values of whoever was drawn last. Drawing then passes through
 * drawSpritAuto, which picks the plain or the mirrored form, to drawFrame.
 */
#include "runtime/sprite.h"

#include "base/big_endian.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/tables/characters.h"

namespace {

constexpr int kAnchorAboveTilePoint = 58;
constexpr int kHeadAnchorPart = 13;  // places the hair behind the body, whether or not the part is shown
constexpr int kMaxPixels = 32767;    // far beyond any screen, and small enough for sums not to overflow

constexpr int kFrameReservedNumbers = 8;

void skipNumbers(base::BigEndianReader& in, int count) {
    for (int i = 0; i < count; ++i) in.int32();
}

int readPixels(base::BigEndianReader& in) { return std::clamp(in.int32(), -kMaxPixels, kMaxPixels); }

SpritePart readPart(base::BigEndianReader& in) {
    SpritePart part;
    part.type = SpritePartType{in.int32()};
    // Braces fix the order of the two reads, left to right; as arguments of an ordinary call they
    // could be read in either order.
    part.source = {readPixels(in), readPixels(in)};
    part.width = readPixels(in);
    part.height = readPixels(in);
    part.offset = {readPixels(in), readPixels(in)};
    part.rotation = in.int32() % 360;
    const bool firstFlag = in.int32() != 0;
    // The read stands before the && so that its number is consumed even when the first flag is 0.
    // The other way round, the rest of the file would be read out of step.
    part.shown = in.int32() != 0 && firstFlag;
    part.value = in.int32();
    part.flag = in.int8() != 0;
    return part;
}

void drawClothes(const SpritePart& part, const XIMG* sheet, int x, int y) {
    if (sheet && sheet->loaded()) drawImg({*sheet, part.source.x, part.source.y, part.width, part.height}, x, y);
}

void drawFrame(const XSPRIT& sprite, int x, int y, View view, XFACE& face, bool mirrored) {
    const SpriteFrame* frame = elementAt(sprite.frames, sprite.currentFrame);
    if (!frame || frame->empty()) return;

    // Mirroring must turn the geometry along with the pictures: a part at x offset 12 and angle 30
    // goes to -12 and -30.
    const int sign = mirrored ? -1 : 1;
    ScopedFlip flip(mirrored);
    if (view == View::Front) {
        // A frame of 13 parts or fewer has no anchor part, and a default one stands in.
        const SpritePart anchor = inRange(kHeadAnchorPart, *frame) ? (*frame)[kHeadAnchorPart] : SpritePart{};
        ScopedRotation rotation(sign * anchor.rotation);
        drawHead(face, x + sign * anchor.offset.x, y + anchor.offset.y, view, mirrored, true);
    }
    for (const SpritePart& part : *frame) {
        if (!part.shown) continue;
        // Lasts for one pass of the loop, so the angles of the parts do not add up.
        ScopedRotation rotation(sign * part.rotation);
        const Point at{x + sign * part.offset.x, y + part.offset.y};
        switch (part.type) {
            case SpritePartType::Top:
                drawClothes(part, clothesImg(sprite.topStyle, Garment::Top, view), at.x, at.y);
                break;
            case SpritePartType::Bottom:
                drawClothes(part, clothesImg(sprite.bottomStyle, Garment::Bottom, view), at.x, at.y);
                break;
            case SpritePartType::Head: drawHead(face, at.x, at.y, view, mirrored, false); break;
        }
    }
}

void loadMotions(Motion first, Motion last, View view) {
    for (int number = toInt(first); number <= toInt(last); ++number) loadSpriteData(Motion{number}, view);
}

}  // namespace

XSPRIT& spriteOf(Motion motion, View view) {
    // Motions outside the table share this entry, so callers can write through the reference
    // unchecked. loadSpriteData turns such motions away before it could give the entry any frames.
    static base::Record<XSPRIT> blank;
    auto* views = elementAt(xSpritNpc, toInt(motion));
    // The comparison is the index: 0 for the front, 1 for the back.
    return views ? (*views)[view == View::Back] : blank;
}

SpriteFile parseSprite(std::string_view bytes) {
    base::BigEndianReader in(bytes);
    SpriteFile file;
    for (int& value : file.header) value = in.int32();
    // Capped from above alone; a negative count just gives no frames.
    const int frameCount = std::min(in.int32(), kMaxSpriteFrames);

    for (int i = 0; i < frameCount; ++i) {
        skipNumbers(in, kFrameReservedNumbers);
        SpriteFrame frame;
        for (int& value : frame.values) value = in.int32();
        // Checking the reader on each turn ends the loop when the data runs out, however large the
        // stored count is.
        for (int left = in.int32(); left > 0 && in.ok(); --left) frame.add(readPart(in));
        // A frame that was cut short is dropped whole, and those before it are kept.
        if (!in.ok()) break;
        file.frames.push_back(frame);
    }
    file.frames.shrink_to_fit();
    return file;
}

bool loadSpriteData(Motion motion, View view) {
    if (!inRange(toInt(motion), xSpritNpc)) return false;
    const std::string name = format(view == View::Back ? "spt%db.spt" : "spt%d.spt", toInt(motion));
    const std::string bytes = loadNativeFileData(name);
    if (bytes.empty()) {
        reportMissing(name);
        return false;
    }
    SpriteFile file = parseSprite(bytes);
    // Replaces the entire entry, so clothes and current frame return to their defaults. When the
    // file is missing, the former entry stays as it was.
    spriteOf(motion, view) = {.motion = motion, .header = file.header, .frames = std::move(file.frames)};
    return true;
}

void loadCharacterSprites() {
    loadMotions(Motion::Appear, Motion::Victory, View::Front);
    loadMotions(Motion::Stand, Motion::ShowDancerRight, View::Front);
    loadMotions(Motion::Stand, Motion::ThumbsUp, View::Back);
    // Beyond those: the last two wishes and anger, and a bartender mixing behind a bar that faces away, would leave
    // their characters undrawn; the club has more motions than the numbers up to 177 hold.
    loadMotions(Motion::WantSong, Motion::Angry, View::Front);
    loadMotions(Motion::WantSong, Motion::Angry, View::Back);
    for (const View view : {View::Front, View::Back}) {
        loadSpriteData(Motion::MixDrink, view);
        for (const int dance : xDance.all) loadSpriteData(danceData(dance).animation, view);
    }
}

bool prcSprit(const XSPRIT& sprite, int& frame) {
    // With 4 frames, a frame of 3 goes to 0 and gives true, the end of a round. A sprite without
    // frames gives true at once.
    if (++frame < countOf(sprite.frames)) return false;
    frame = 0;
    return true;
}

void drawSprit(const XSPRIT& sprite, int x, int y, View view, XFACE& face) {
    drawFrame(sprite, x, y, view, face, false);
}

void reverseSprit(const XSPRIT& sprite, int x, int y, View view, XFACE& face) {
    drawFrame(sprite, x, y, view, face, true);
}

void drawSpritAuto(XSPRIT& sprite, int x, int y, View view, XFACE& face, Facing facing) {
    loadFaceImg(face.id);
    face.expression = actExpression(sprite.motion);

    y -= kAnchorAboveTilePoint;
    // The pictures serve these two facings as they are and the other two mirrored.
    if (facing == Facing::DownLeft || facing == Facing::UpRight) drawSprit(sprite, x, y, view, face);
    if (facing == Facing::DownRight || facing == Facing::UpLeft) reverseSprit(sprite, x, y, view, face);
}

void drawCharacter(XFACE& face, Motion motion, int frame, int x, int y, Facing facing) {
    XSPRIT& sprite = spriteOf(motion, viewOf(facing));
    sprite.topStyle = sprite.bottomStyle = face.id;
    sprite.currentFrame = frame;
    drawSpritAuto(sprite, x, y, viewOf(facing), face, facing);
}

void drawCharacter(int character, Motion motion, int frame, int x, int y, int percent, Facing facing) {
    // This face lasts for one call, so the expression that drawSpritAuto sets is not carried to
    // the next.
    XFACE face{.id = character, .blinkCountdown = kSharedCountdown, .mouthCountdown = kSharedCountdown};
    // The f makes this a fraction: 150 percent is 1.5, where whole numbers would give 1.
    ScopedZoom zoom(percent / 100.0f, x, y);
    drawCharacter(face, motion, frame, x, y, facing);
}
