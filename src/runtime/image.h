#pragma once

// Pictures and texture atlases: declaring, loading and freeing them, and naming a piece of one.

#include <initializer_list>
#include <span>

#include "runtime/common.h"

namespace engine {
class Texture;
}

// One picture. Most know their file from the start, `inline XIMG imgClr{"clr.png"};`, and are loaded by `loadImg(img)`:
// a ".png" from the package, a ".chs" from the data folder.
struct XIMG {
    static constexpr int kFailed = -1;

    const char* file = nullptr;  // a "%d" in it stands for `number`
    int number = 0;
    engine::Texture* texture = nullptr;
    int width = 0;  // 0 while not loaded; kFailed once loading has failed, which is never tried again
    int height = 0;

    bool loaded() const { return texture != nullptr; }
};

// Numbered files: `inline auto imgPopupBg = pictureSet<4>("popupbg%d.png");`.
template <int Count>
constexpr std::array<XIMG, Count> pictureSet(const char* pattern, int firstNumber = 0) {
    std::array<XIMG, Count> set{};
    for (XIMG& img : set) img = {pattern, firstNumber++};
    return set;
}

// Each does nothing to a picture that is loaded or has failed. They return `img`, for drawing on first use.
XIMG& loadImg(XIMG& img);
XIMG& loadImg(std::string_view name, XIMG& img);
XIMG& loadImgSdCard(std::string_view name, XIMG& img);
// A picture that another player made, from a file of the data folder that holds different pictures in turn: the
// texture cache knows it as `textureKey`. It fails like a damaged file unless it is a PNG of at most `largestSide`
// pixels a side, which is known before anything is decoded.
XIMG& loadPlayersPicture(std::string_view name, XIMG& img, std::string_view textureKey, int largestSide);

void freeImg(XIMG& img);

// While one lives, the pictures that are loaded get nearest-pixel filtering, so that tiles meet without seams.
class [[nodiscard]] ScopedNearestFilter {
public:
    ScopedNearestFilter();
    ~ScopedNearestFilter();
    ScopedNearestFilter(const ScopedNearestFilter&) = delete;
    ScopedNearestFilter& operator=(const ScopedNearestFilter&) = delete;
};

// A rectangle of a picture. Every drawing call takes one, and a whole XIMG converts to it.
struct Cutout {
    const XIMG* img = nullptr;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    Cutout() = default;
    Cutout(const XIMG& whole) : Cutout(whole, 0, 0, std::max(whole.width, 0), whole.loaded() ? whole.height : 0) {}
    Cutout(const XIMG& from, int left, int top, int width, int height)
        : img(&from), x(left), y(top), w(width), h(height) {}

    Cutout part(int left, int top, int width, int height) const { return {*img, x + left, y + top, width, height}; }

    // One of equal cells.
    Cutout cell(int column, int columns, int row, int rows) const {
        return part(w / columns * column, h / rows * row, w / columns, h / rows);
    }
    Cutout column(int index, int count) const { return cell(index, count, 0, 1); }
    Cutout row(int index, int count) const { return cell(0, 1, index, count); }

    // The two stacked states of a button or a tab.
    Cutout upper() const { return row(0, 2); }
    Cutout lower() const { return row(1, 2); }

    // The filled part of a gauge that grows to the right.
    Cutout filled(long long value, long long full) const {
        return part(0, 0, full > 0 ? static_cast<int>(std::clamp(value, 0LL, full) * w / full) : 0, h);
    }
};

inline Cutout whole(const XIMG& img) { return img; }

constexpr int kAtlasCount = 20;
constexpr int kFramesPerAtlas = 250;

struct XPACKER {
    struct Frame {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    XIMG img;
    std::array<Frame, kFramesPerAtlas> frames{};
};

inline base::Loaded<std::array<XPACKER, kAtlasCount>> xPacker;

// Loads the picture and the frames of an atlas.
void setPacker(int atlas);

// A frame id is atlas x 1000 + frame. An unknown one has no size.
Cutout atlasFrame(int id);

struct Atlas {
    int number = 0;
};

// One entry of a list of what to load: a picture, a set of pictures, a range of a set, or an atlas.
struct Pictures {
    std::span<XIMG> images;
    int atlas = kNone;

    constexpr Pictures(XIMG& img) : images(&img, 1) {}
    constexpr Pictures(std::span<XIMG> range) : images(range) {}
    template <std::size_t Count>
    constexpr Pictures(std::array<XIMG, Count>& set) : images(set) {}
    constexpr Pictures(Atlas whole) : atlas(whole.number) {}
};

// `loadPictures({imgEditTitle, imgEditMode, Atlas{10}})`
void loadPictures(std::initializer_list<Pictures> list);
void freePictures(std::initializer_list<Pictures> list);

// For a screen's set, which is listed once for both directions.
inline void loadOrFreePictures(bool load, std::initializer_list<Pictures> list) {
    load ? loadPictures(list) : freePictures(list);
}
