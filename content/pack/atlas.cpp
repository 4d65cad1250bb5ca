/*
 * Turns single frames into one picture and one frame file for each atlas. packAtlases checks the
 * frames' numbers, packs the atlases in parallel and swaps the frames for the results. For each
 * atlas, packAtlas decodes its frames, arrange gives them positions, and atlasPicture and
 * frameFile both read those positions, so they must run after it.
 */
#include "pack/atlas.h"

#include <algorithm>
#include <stdexcept>

#include "base/containers.h"
#include "base/text.h"
#include "kit/canvas.h"
#include "kit/job.h"

namespace content {
namespace {

constexpr int kAtlases = 20;
constexpr int kFramesPerAtlas = 250;
// A frame's name is its id: 3017 is number 17 in atlas 3.
constexpr int kIdsPerAtlas = 1000;
constexpr std::array kDownloadedAtlases = {1, 3, 4, 9, 13};
constexpr int kLargestSide = 4096;
constexpr int kMargin = 1;  // repeats a frame's edge, so that scaling it picks up nothing of its neighbours

struct Frame {
    int number;
    Canvas picture;
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Drops each frame where the skyline of those before it is lowest.
Size arrange(std::vector<Frame>& frames, int width) {
    // For each column, the first row that is still free. The width must be at least that of the
    // widest frame with its margins, or no place is found.
    std::vector<int> skyline(width);
    Size used;
    for (Frame& frame : frames) {
        const int span = frame.picture.width() + 2 * kMargin;
        int left = -1;
        int top = 0;
        for (int x = 0; x + span <= width; ++x) {
            // On level ground, moving one to the right swaps a column for one of equal height and
            // adds another, so it can never lie lower than the place before.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int level = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            // On a tie the leftmost place stays. For a span of 3 over heights 5 5 2 2 2, the frame
            // goes to column 2 at level 2.
            if (left >= 0 && level >= top) continue;
            left = x;
            top = level;
        }
        const int bottom = top + frame.picture.height() + 2 * kMargin;
        std::fill_n(skyline.begin() + left, span, bottom);
        frame.x = left + kMargin;
        frame.y = top + kMargin;
        used = {std::max(used.width, left + span), std::max(used.height, bottom)};
    }
    return used;
}

// The narrowest arrangement that is not much taller than wide.
Size arrange(std::vector<Frame>& frames) {
    // Tall frames first. Equal heights keep the order of the items, so the same input gives the
    // same layout.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.picture.height(); });
    int widest = 0;
    for (const Frame& frame : frames) widest = std::max(widest, frame.picture.width() + 2 * kMargin);
    for (int width = 256; width <= kLargestSide; width *= 2) {
        if (width < widest) continue;
        const Size size = arrange(frames, width);
        // Each try overwrites the positions of the one before, so the frames must be left as they
        // are once a size is returned. Width 256 is accepted up to a height of 512.
        if (size.height <= std::min(2 * width, kLargestSide)) return size;
    }
    return {};
}

std::string atlasPicture(const std::vector<Frame>& frames, Size size) {
    Canvas atlas(size.width, size.height);
    for (const Frame& frame : frames) {
        const Rect area = frame.picture.bounds().moved(frame.x, frame.y).inset(-kMargin);
        cairo_set_source_surface(atlas.cairo(), frame.picture.surface(), frame.x, frame.y);
        // Belongs to the source pattern, so it has to be set again after each new source. The fill
        // is a margin larger than the picture, and there the edge pixels repeat.
        cairo_pattern_set_extend(cairo_get_source(atlas.cairo()), CAIRO_EXTEND_PAD);
        cairo_rectangle(atlas.cairo(), area.x, area.y, area.w, area.h);
        cairo_fill(atlas.cairo());
    }
    return atlas.png();
}

std::string frameFile(const std::vector<Frame>& frames) {
    std::vector<Rect> rects;
    for (const Frame& frame : frames) {
        // A frame's place in the list is its number, so gaps are filled with default rectangles:
        // frames 0 and 3 alone make four entries.
        if (frame.number >= base::countOf(rects)) rects.resize(frame.number + 1);
        rects[frame.number] = frame.picture.bounds().moved(frame.x, frame.y);
    }
    std::string list;
    for (const Rect& rect : rects) {
        list += list.empty() ? "\n" : ",\n";
        list += base::format(R"({"frame": {"x": %g, "y": %g, "w": %g, "h": %g}})", rect.x, rect.y, rect.w, rect.h);
    }
    return "{\"frames\": [" + list + "\n]}\n";
}

std::vector<Item> packAtlas(int atlas, const std::vector<Item>& items) {
    std::vector<Frame> frames;
    for (const Item& item : items) {
        const int id = base::toInt(item.name);
        if (item.place != Place::Frame || id / kIdsPerAtlas != atlas) continue;
        frames.push_back({id % kIdsPerAtlas, Canvas::fromPng(item.bytes)});
    }
    if (frames.empty()) return {};

    const Size size = arrange(frames);
    if (size.width == 0) throw std::runtime_error(base::format("the frames of atlas %d do not fit one picture", atlas));
    const bool downloaded = base::contains(kDownloadedAtlases, atlas);
    // The bytes are a PNG under either ending.
    return {{downloaded ? Place::Download : Place::Package,
             base::format("packimg%d.%s", atlas, downloaded ? "chs" : "png"), "the packer", atlasPicture(frames, size)},
            {Place::Package, base::format("packdata%d.dat", atlas), "the packer", frameFile(frames)}};
}

}  // namespace

void packAtlases(std::vector<Item>& items) {
    for (const Item& item : items) {
        const int id = base::toInt(item.name);
        // The test for negative ids is needed since division rounds towards zero: -5 would
        // otherwise count as atlas 0.
        const bool valid = id >= 0 && id / kIdsPerAtlas < kAtlases && id % kIdsPerAtlas < kFramesPerAtlas;
        if (item.place == Place::Frame && !valid) throw std::runtime_error(item.origin + ": no atlas has " + item.name);
    }
    std::vector<std::vector<Item>> atlases(kAtlases);
    // Each task writes only its own slot and just reads `items`, so no lock is needed, and the
    // results are appended in atlas order whichever finishes first.
    parallelFor(kAtlases, [&](int atlas) { atlases[atlas] = packAtlas(atlas, items); });
    std::erase_if(items, [](const Item& item) { return item.place == Place::Frame; });
    for (std::vector<Item>& files : atlases) std::ranges::move(files, std::back_inserter(items));
}

}  // namespace content
