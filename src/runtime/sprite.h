#pragma once

// Characters as cut-out animations: each frame places pieces of the character's clothes sheets, and its head.

#include <vector>

#include "runtime/common.h"
#include "runtime/face.h"
#include "runtime/motion.h"

constexpr int kMotionCount = 300;
constexpr int kMaxSpriteFrames = 512;
constexpr int kMaxSpriteParts = 20;

enum class SpritePartType { Top = 0, Bottom = 1, Head = 3 };

struct SpritePart {
    SpritePartType type = SpritePartType::Top;
    Point source;  // within the clothes sheet
    int width = 0;
    int height = 0;
    Point offset;      // of the part's centre from the sprite's anchor
    int rotation = 0;  // degrees clockwise
    bool shown = false;
    int value = 0;  // this and the flag the file carries, and nothing draws
    bool flag = false;
};

struct SpriteFrame : List<SpritePart, kMaxSpriteParts> {
    std::array<int, 2> values{};  // carried by the file, not drawn
};

// What a sprite file holds.
struct SpriteFile {
    std::array<int, 2> header{};  // carried, not drawn
    std::vector<SpriteFrame> frames;
};

// One view of one motion, shared by all characters: who wears it and which frame shows are set before each draw.
struct XSPRIT {
    Motion motion = Motion::None;
    int topStyle = 0;
    int bottomStyle = 0;
    std::array<int, 2> header{};
    int currentFrame = 0;
    std::vector<SpriteFrame> frames;
};

inline base::Loaded<std::array<std::array<XSPRIT, 2>, kMotionCount>> xSpritNpc;

// A sprite without frames for a number outside the table.
XSPRIT& spriteOf(Motion motion, View view = View::Front);

// False when the file is missing or empty, which changes nothing.
bool loadSpriteData(Motion motion, View view);

// The header and the frames that the bytes of a sprite file hold in full, up to the capacities.
SpriteFile parseSprite(std::string_view bytes);

// All fixed motions, and every dance of the dance table.
void loadCharacterSprites();

// Advances `frame` by one tick. True when the animation wrapped.
bool prcSprit(const XSPRIT& sprite, int& frame);
inline bool prcSprit(Motion motion, int& frame) { return prcSprit(spriteOf(motion), frame); }

// (x, y) is the point of the tile that the character stands on: the feet are 22 pixels below, the crown 130 above.
void drawSpritAuto(XSPRIT& sprite, int x, int y, View view, XFACE& face, Facing facing);
void drawSprit(const XSPRIT& sprite, int x, int y, View view, XFACE& face);
void reverseSprit(const XSPRIT& sprite, int x, int y, View view, XFACE& face);

// Dresses the motion's sprite as the face's character and draws that frame of it, at the current zoom.
void drawCharacter(XFACE& face, Motion motion, int frame, int x, int y, Facing facing = Facing::DownLeft);

// The same for cards and previews: blinks with `sharedFace`, and is zoomed to `percent` about (x, y).
void drawCharacter(int character, Motion motion, int frame, int x, int y, int percent = 100,
                   Facing facing = Facing::DownLeft);
