/*
 * Paints a list of quads into an image with up to eight threads, each of which owns one horizontal
 * band of rows. The calling thread first turns the quads into jobs, which the bands then only
 * read. A band paints its jobs in list order: upright ones row by row from column samples worked
 * out once, turned ones pixel by pixel. Both ways end in `put`, which tints and blends a finished
 * row. Colours are taken as premultiplied by their alpha.
 */
#include "engine/rasterizer.h"

#include <cmath>
#include <thread>

#include "engine/pixel_math.h"

namespace engine {
namespace {

constexpr int kMostThreads = 8;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

// The pixels from `begin` up to, and without, `end`.
struct Range {
    int begin = 0;
    int end = 0;

    int size() const { return end - begin; }
    Range within(Range other) const { return {std::max(begin, other.begin), std::min(end, other.end)}; }
};

// The pixels whose centres lie between two coordinates.
Range covered(float from, float to) {
    // Quads that share an edge round it alike, so they neither overlap nor leave a gap: 10..12.5
    // gives pixels 10 and 11, and 12.5..14 gives 12 and 13.
    return {static_cast<int>(std::ceil(from - 0.5F)), static_cast<int>(std::ceil(to - 0.5F))};
}

// Rounds outwards, so that a texel partly inside counts too: 2.3..4.1 gives 2, 3 and 4.
Range touched(float from, float to) { return {static_cast<int>(from), static_cast<int>(std::ceil(to))}; }

// Two neighbouring texels of one axis, and the weight of the second.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;
};

// Stays inside `texels`, so that nothing bleeds in from the next frame of an atlas.
Sample sampleAt(float position, Range texels, Filter filter) {
    // Texel centres lie at halves, hence the 0.5. For position 3.25, `inside` is 2.75 and `fixed`
    // is 704: texel 2, with texel 3 at weight 192 of 256.
    const float inside =
        std::clamp(position - 0.5F, static_cast<float>(texels.begin), static_cast<float>(texels.end - 1));
    int fixed = static_cast<int>(inside * kFullWeight + 0.5F);
    // Rounds to a whole texel, which makes the weight 0: 704 becomes 768, texel 3 alone.
    if (filter == Filter::Nearest) fixed = (fixed + kFullWeight / 2) & -kFullWeight;
    const int first = fixed / kFullWeight;
    return {first, std::min(first + 1, texels.end - 1), static_cast<std::uint32_t>(fixed % kFullWeight)};
}

// A quad with all worked out that its rows share. Made before the threads start, since it may decode the texture.
struct Job {
    // In `replaces` the cheap tests come first, so that `isOpaque` is asked only where its answer
    // counts. The tint's red, green and blue do not matter there, since a tint of alpha 255 leaves
    // the alpha whole.
    explicit Job(const Quad& quad)
        : image(&quad.texture->image()),
          filter(quad.texture->filter()),
          blend(quad.blend),
          color(quad.color),
          replaces(blend == Blend::Normal && color.a == 255 && quad.texture->isOpaque()),
          source(quad.source),
          texelColumns(touched(source.x, source.right()).within({0, image->width})),
          texelRows(touched(source.y, source.bottom()).within({0, image->height})),
          toTexture(Transform{{source.x, source.y}} * quad.toScreen.inverse()) {
        const Rect box = quad.bounds();
        columns = covered(box.x, box.right());
        rows = covered(box.y, box.bottom());
    }

    // Holds for scaled and mirrored quads too. A target column then reads from one place across
    // the texture whatever its row, and `paintUpright` relies on that.
    bool isUpright() const { return toTexture.xAxis.y == 0 && toTexture.yAxis.x == 0; }
    Vec2 texelAt(int x, int y) const {
        return toTexture.apply({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
    }

    // Members are initialised in this order, and later ones read earlier ones. The image belongs
    // to the texture, which must not be unloaded or assigned while the job is in use.
    const Image* image;
    Filter filter;
    Blend blend;
    Color color;
    bool replaces;  // nothing shows through
    Rect source;
    Range texelColumns;
    Range texelRows;
    // From target pixels to texels: undoes `toScreen`, then moves by the corner of `source`.
    Transform toTexture;
    Range columns;
    Range rows;
};

// to[i] = operation(first[i], second[i]), without reading or writing past `count`.
template <class Operation>
void combine(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t* to, int count,
             Operation operation) {
    // A block is loaded before it is stored, so `to` may be the same row as an input. Of 10
    // pixels, two blocks do 8 and the last 2 go singly; what follows them may belong to another
    // thread's band.
    int i = 0;
    for (; i + kPixelsAtOnce <= count; i += kPixelsAtOnce) store(to + i, operation(load(first + i), load(second + i)));
    for (; i < count; ++i) to[i] = operation(splat(first[i]), splat(second[i]))[0];
}

// Paints one horizontal band of the target.
class Band {
public:
    // The room for one more block is for `stretched`, which writes whole blocks.
    Band(Image& target, Range rows)
        : target_(target), rows_(rows), line_(target.width + kPixelsAtOnce), samples_(line_.size()) {}

    void paint(std::span<const Job> jobs) {
        const auto hidesBand = [&](const Job& job) {
            return job.replaces && job.isUpright() && job.columns.size() >= target_.width &&
                   job.rows.within(rows_).size() == rows_.size();
        };
        const auto background = std::find_if(jobs.rbegin(), jobs.rend(), hidesBand);
        if (background == jobs.rend()) {
            std::fill(target_.row(rows_.begin), target_.row(rows_.end), kOpaqueBlack);
        } else {
            // Keeps the job found and those after it: if it is the fourth of five, its distance
            // from `rbegin` is 1, and `last(2)` leaves the fourth and fifth.
            jobs = jobs.last(background - jobs.rbegin() + 1);
        }

        for (const Job& job : jobs) {
            const Range rows = job.rows.within(rows_);
            const Range columns = job.columns.within({0, target_.width});
            // Ranges that do not meet have a negative size. `paintUpright` needs at least one
            // column for its end samples.
            if (rows.size() <= 0 || columns.size() <= 0) continue;
            if (job.isUpright()) {
                paintUpright(job, columns, rows);
            } else {
                paintTurned(job, columns, rows);
            }
        }
    }

private:
    void paintUpright(const Job& job, Range columns, Range rows) {
        const int count = columns.size();
        const auto column = [&](int i) {
            return sampleAt(job.texelAt(columns.begin + i, 0).x, job.texelColumns, job.filter);
        };
        // The two end columns bound the texels read. In a mirrored quad the right one has the
        // smaller index, hence the min and max below.
        const Sample left = column(0);
        const Sample right = column(count - 1);
        const Range read{std::min(left.first, right.first), std::max(left.second, right.second) + 1};
        // The texture's row can be used as it is when each column moves on by exactly one texel.
        // The last test fails where samples were held back at the edge of the range: 100 columns
        // must span 99 steps.
        const bool unscaled = job.toTexture.xAxis.x == 1 && left.weight == 0 && right.first - left.first == count - 1;
        if (!unscaled) {
            // The entries past `count` repeat the last sample, so that the final block in
            // `stretched` reads valid texels.
            for (int i = 0; i < count + kPixelsAtOnce; ++i) samples_[i] = i < count ? column(i) : right;
        }
        if (std::ssize(mixedRow_) < job.image->width) mixedRow_.resize(job.image->width);

        for (int y = rows.begin; y < rows.end; ++y) {
            const std::uint32_t* texels = textureRow(job, y, read);
            put(job, unscaled ? texels + left.first : stretched(texels, count), target_.row(y) + columns.begin, count);
        }
    }

    // The texture's row at the height of the target's row `y`; good for the columns `read`.
    const std::uint32_t* textureRow(const Job& job, int y, Range read) {
        const Sample row = sampleAt(job.texelAt(0, y).y, job.texelRows, job.filter);
        // The second row would add nothing, so this hands out the texture's own memory, which
        // callers must not write to.
        if (row.weight == 0) return job.image->row(row.first);
        const Lanes weight = weights(splat(row.weight));
        combine(job.image->row(row.first) + read.begin, job.image->row(row.second) + read.begin,
                mixedRow_.data() + read.begin, read.size(),
                [weight](Pixels upper, Pixels lower) { return mixed(upper, lower, weight); });
        return mixedRow_.data();
    }

    const std::uint32_t* stretched(const std::uint32_t* texels, int count) {
        std::uint32_t* line = line_.data();
        const Sample* s = samples_.data();
        for (int i = 0; i < count; i += kPixelsAtOnce, s += kPixelsAtOnce) {
            const Pixels firsts{texels[s[0].first], texels[s[1].first], texels[s[2].first], texels[s[3].first]};
            const Pixels seconds{texels[s[0].second], texels[s[1].second], texels[s[2].second], texels[s[3].second]};
            store(line + i,
                  mixed(firsts, seconds, weights(Pixels{s[0].weight, s[1].weight, s[2].weight, s[3].weight})));
        }
        return line;
    }

    void paintTurned(const Job& job, Range columns, Range rows) {
        for (int y = rows.begin; y < rows.end; ++y) {
            // A turned rectangle is convex, so a row crosses it in one run: once both ends are
            // trimmed, the pixels between need no test.
            Range inside = columns;
            while (inside.size() > 0 && !job.source.contains(job.texelAt(inside.begin, y))) ++inside.begin;
            while (inside.size() > 0 && !job.source.contains(job.texelAt(inside.end - 1, y))) --inside.end;
            for (int x = inside.begin; x < inside.end; ++x) line_[x - inside.begin] = colorAt(job, job.texelAt(x, y));
            put(job, line_.data(), target_.row(y) + inside.begin, inside.size());
        }
    }

    static std::uint32_t colorAt(const Job& job, Vec2 texel) {
        const Sample column = sampleAt(texel.x, job.texelColumns, job.filter);
        const Sample row = sampleAt(texel.y, job.texelRows, job.filter);
        const std::uint32_t* upper = job.image->row(row.first);
        const std::uint32_t* lower = job.image->row(row.second);
        // Lane 0 holds the upper row and lane 1 the lower, so one call mixes both across. The next
        // mixes lane 1 into lane 0.
        const Pixels across = mixed(Pixels{upper[column.first], lower[column.first]},
                                    Pixels{upper[column.second], lower[column.second]}, weights(splat(column.weight)));
        return mixed(across, splat(across[1]), weights(splat(row.weight)))[0];
    }

    void put(const Job& job, const std::uint32_t* from, std::uint32_t* to, int count) {
        // The tinted row goes to `line_`, because `from` may be the texture itself.
        if (job.color != Color{}) from = tinted(from, job.color, count);
        if (job.replaces) {
            std::copy_n(from, count, to);
        } else if (job.blend == Blend::Normal) {
            combine(from, to, to, count, [](Pixels top, Pixels bottom) { return laidOver(top, bottom); });
        } else if (job.blend == Blend::Add) {
            combine(from, to, to, count, [](Pixels top, Pixels bottom) { return added(top, bottom); });
        } else {
            // The top is scaled by its own alpha once more before it is added: a red of 100 at
            // alpha 128 has the weight 129 and adds 50.
            combine(from, to, to, count,
                    [](Pixels top, Pixels bottom) { return added(scaled(top, alphaWeights(top)), bottom); });
        }
    }

    const std::uint32_t* tinted(const std::uint32_t* from, Color color, int count) {
        const auto weight = [&](int channel) {
            // Rounded so that a texel channel of 255 ends up as the tint's own value: alpha 128
            // gives the weight 129, and 255 * 129 / 256 is 128. Full colour at full alpha gives
            // 256, which changes nothing.
            return static_cast<std::uint32_t>(channel * color.a * kFullWeight + 255 * 254) / (255 * 255);
        };
        const Lanes redBlue = Lanes(splat(weight(color.r) << 16 | weight(color.b)));
        const Lanes alphaGreen = Lanes(splat(weight(255) << 16 | weight(color.g)));
        combine(from, from, line_.data(), count, [=](Pixels pixels, Pixels) {
            return joined(redAndBlue(pixels) * redBlue, alphaAndGreen(pixels) * alphaGreen);
        });
        return line_.data();
    }

    Image& target_;
    Range rows_;
    std::vector<std::uint32_t> line_;  // what goes onto one row of the target
    std::vector<Sample> samples_;      // one for each column of the quad
    std::vector<std::uint32_t> mixedRow_;
};

}  // namespace

void rasterize(std::span<const Quad> quads, Image& target) {
    const std::vector<Job> jobs(quads.begin(), quads.end());
    // `hardware_concurrency` may return 0 when it cannot tell; the caller then paints a single
    // band.
    static const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    const auto paintBand = [&](int band) {
        // Neighbouring bands compute the same border, so each row has exactly one painter: 10 rows
        // in 4 bands split at 2, 5 and 7.
        Band(target, {target.height * band / bands, target.height * (band + 1) / bands}).paint(jobs);
    };

    // Declared after `jobs` and `paintBand`, so destroyed before them: the threads are joined
    // while what they use still exists, and the target is complete on return.
    std::vector<std::jthread> threads;
    for (int band = 1; band < bands; ++band) threads.emplace_back(paintBand, band);
    paintBand(0);
}

}  // namespace engine
