#pragma once

// Immediate-mode drawing: what is drawn lasts for one frame, and later calls cover earlier ones.

#include <optional>
#include <utility>

#include "runtime/game.h"
#include "runtime/image.h"
#include "runtime/numbers.h"

// The point of a picture or a text that is put at the position given.
enum class Anchor {
    Center = 0,
    Bottom = 1,
    Top = 2,
    TopLeft = 3,
    Left = 4,
    Right = 5,
};

// Both additive modes ignore the drawing alpha.
enum class Blend {
    Off = -1,
    Additive = 0,      // weighted by the picture's alpha
    AdditiveFull = 1,  // the colours as they are, never tinted
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Zoom {
    float factor = 1.0f;
    PointF center{cx, cy};  // y counts from the bottom of the screen
};

// What every drawing call reads. It lasts until it is changed, so change it with the guards below.
struct DrawState {
    Color color;  // of texts, filled rectangles and tinted pictures
    int alpha = 255;
    Blend blend = Blend::Off;
    bool tint = false;
    bool flip = false;
    int rotation = 0;              // degrees, clockwise
    std::optional<int> scale;      // percent; wins over scaleXY
    std::optional<Point> scaleXY;  // percent
    Zoom zoom;                     // scales sizes, and positions about its centre
    const XIMG* mask = nullptr;
};

inline base::Kept<DrawState> xDraw;

inline void gSetColor(Color color) { xDraw.color = color; }
inline void gSetColor(int r, int g, int b) { xDraw.color = {r, g, b}; }
inline void gSetAlpha(int alpha) { xDraw.alpha = std::clamp(alpha, 0, 255); }
inline void gSetBlend(Blend blend) { xDraw.blend = blend; }

// Clips do not nest: opening one closes the one that is open.
void gSetClip(bool open, int x = 0, int y = 0, int w = 0, int h = 0);

// `drawImg(imgClr, x, y)`, `drawImg(whole(imgFameLvIcon).row(grade, 8), x, y)`, `drawImg(atlasFrame(3).lower(), x, y)`
void drawImg(const Cutout& cutout, float x, float y, Anchor anchor = Anchor::Center);

// A width and a height of 0 draw the whole picture.
void drawImg(const XIMG& img, float x, float y, int srcX, int srcY, int w, int h, Anchor anchor = Anchor::Center);

// The same for atlas frames.
void drawPacker(int frame, float x, float y, Anchor anchor = Anchor::Center);
void drawPacker(int frame, float x, float y, int srcX, int srcY, int w, int h, Anchor anchor = Anchor::Center);

// One picture at a size in percent.
void drawScaled(const Cutout& cutout, float x, float y, int percent, Anchor anchor = Anchor::Center);

// In the current colour and alpha.
void fillRect(float x, float y, int w, int h);

// Covers the screen, and leaves the current colour and alpha alone.
void fillScreen(Color color, int alpha = 255);

// The dimmer under every popup and overlay.
void drawPopupBg();

// Pictures drawn between these two calls go onto `canvas`, counted from its top left, unscaled and unturned. The second
// call then draws canvas and all as one picture.
void setLayerGroup(const XIMG& canvas);
void getLayerGroup(float x, float y, Anchor anchor = Anchor::Center);

// The club's floor and inner walls, which are drawn once and kept from frame to frame.
struct TileGroup {
    bool rebuild = false;  // set by whatever changes the floor
    int width = 0;
    int height = 0;
    engine::Node* node = nullptr;
};

inline base::Kept<TileGroup> xTileGroup;

// Pictures drawn between these two calls, within (0, 0, width, height), replace the tile group.
void beginTileGroup(int width, int height);
void endTileGroup();

// Shows the tile group in this frame, with its top left at (x, y).
void drawGroup(float x, float y);

// Gives a variable a value until the end of the scope.
template <class T>
class [[nodiscard]] Scoped {
public:
    Scoped(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ~Scoped() { variable_ = before_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable_;
    T before_;
};

// `ScopedScale scale(80);` draws at 80 % to the end of the block. An inner guard replaces an outer one of its kind.
struct ScopedScale : Scoped<std::optional<int>> {
    explicit ScopedScale(std::optional<int> percent) : Scoped(xDraw.scale, percent) {}
};

struct ScopedScaleXY : Scoped<std::optional<Point>> {
    ScopedScaleXY(int percentX, int percentY) : Scoped(xDraw.scaleXY, Point{percentX, percentY}) {}
};

struct ScopedZoom : Scoped<Zoom> {
    explicit ScopedZoom(float factor, float aboutX = cx, float aboutY = cy)
        : Scoped(xDraw.zoom, {factor, {aboutX, lcdH - aboutY}}) {}
};

struct ScopedAlpha : Scoped<int> {
    explicit ScopedAlpha(int alpha) : Scoped(xDraw.alpha, std::clamp(alpha, 0, 255)) {}
};

struct ScopedBlend : Scoped<Blend> {
    explicit ScopedBlend(Blend blend = Blend::Additive) : Scoped(xDraw.blend, blend) {}
};

struct ScopedFlip : Scoped<bool> {
    explicit ScopedFlip(bool flip = true) : Scoped(xDraw.flip, flip) {}
};

struct ScopedRotation : Scoped<int> {
    explicit ScopedRotation(int degrees) : Scoped(xDraw.rotation, degrees) {}
};

// Pictures show only where `mask`, laid over their middle, is opaque. Null masks nothing.
struct ScopedMask : Scoped<const XIMG*> {
    explicit ScopedMask(const XIMG* mask) : Scoped(xDraw.mask, mask) {}
};

class [[nodiscard]] ScopedTint {
public:
    explicit ScopedTint(Color color) : color_(xDraw.color, color) {}

private:
    Scoped<Color> color_;
    Scoped<bool> tint_{xDraw.tint, true};
};

// An outer clip is set aside meanwhile, not intersected.
class [[nodiscard]] ScopedClip {
public:
    ScopedClip(int x, int y, int w, int h);
    explicit ScopedClip(const Rect& area) : ScopedClip(area.x, area.y, area.w, area.h) {}
    ~ScopedClip();
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    std::optional<Rect> outer_;
};
