/*
 * Works directly on the memory of Cairo image surfaces: blurs, turns grey, measures, subtracts and
 * encodes as PNG. Each public function wraps its surface in a Pixels for as long as it touches the
 * bytes. blurPixels runs one line blur in both directions by transposing the picture in between,
 * and encodePng passes rows through straighten, a filter and deflated before it wraps them in
 * chunks. Apart from blurPixels, which also takes A8 surfaces, the functions expect four bytes a
 * pixel.
 */
#include "kit/pixels.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/big_endian.h"

namespace content {
namespace {

using Byte = std::uint8_t;

// A surface's memory, for as long as it is being worked on.
struct Pixels {
    // Cairo has to finish pending drawing before its memory is used directly, and has to be told
    // afterwards that the memory changed, which the destructor does.
    explicit Pixels(cairo_surface_t* image) : surface(image) { cairo_surface_flush(surface); }
    ~Pixels() { cairo_surface_mark_dirty(surface); }

    Byte* row(int y) const { return data + y * stride; }
    std::uint32_t* colors(int y) const { return reinterpret_cast<std::uint32_t*>(row(y)); }

    cairo_surface_t* surface;
    // These initialisers read `surface`, so it has to stay declared before them.
    Byte* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
};

// Averages each of `count` lines of `length` bytes with its `radius` neighbours on both sides. Edge lines repeat.
void boxBlur(Byte* lines, int count, int length, int radius, std::vector<Byte>& before) {
    // The output overwrites `lines`, but the sums still need the old values of lines already
    // passed, so they are read from this copy.
    before.assign(lines, lines + count * length);
    const auto line = [&](int index) { return &before[std::clamp(index, 0, count - 1) * length]; };
    // A fixed-point 1 / (2 * radius + 1), which replaces a division for each byte. For radius 1 it
    // is 21845.
    const std::uint32_t share = std::lround(65536.0 / (2 * radius + 1));
    std::vector<std::uint32_t> sums(length);
    for (int index = -radius; index <= radius; ++index) {
        const Byte* added = line(index);
        for (int i = 0; i < length; ++i) sums[i] += added[i];
    }
    // The sums slide: each step adds the line that enters the window and takes off the one that
    // leaves. With radius 1 and lines of 10, 40 and 70, the first sum is 10 + 10 + 40 = 60, giving
    // 20, and the next is 60 + 70 - 10 = 120, giving 40.
    for (int index = 0; index < count; ++index) {
        Byte* __restrict out = lines + index * length;
        std::uint32_t* __restrict sum = sums.data();
        const Byte* entering = line(index + radius + 1);
        const Byte* leaving = line(index - radius);
        for (int i = 0; i < length; ++i) {
            // Adding 32768 rounds to the nearest. The limit is for wide windows, where a share
            // that was rounded up could carry a full sum past 255.
            out[i] = std::min((sum[i] * share + 32768) >> 16, 255u);
            sum[i] += entering[i] - leaving[i];
        }
    }
}

template <class Pixel>
void transpose(const Byte* from, Byte* to, int rows, int columns) {
    const auto* source = reinterpret_cast<const Pixel*>(from);
    auto* target = reinterpret_cast<Pixel*>(to);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) target[x * rows + y] = source[y * columns + x];
    }
}

// One row as PNG wants it: red first, and not premultiplied.
void straighten(const std::uint32_t* colors, int width, Byte* out) {
    for (int x = 0; x < width; ++x, out += 4) {
        const std::uint32_t alpha = colors[x] >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = colors[x] >> (16 - 8 * channel) & 0xFF;
            // Undoes the premultiplication, rounded: 64 at alpha 128 becomes (64 * 255 + 64) / 128
            // = 128. Alpha 0 must not reach the division, and at 255 there is nothing to undo.
            out[channel] = alpha == 0 || alpha == 255 ? value : std::min((value * 255 + alpha / 2) / alpha, 255u);
        }
        out[3] = alpha;
    }
}

std::string deflated(std::vector<Byte>& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    // Room for the worst case, so that a single call with Z_FINISH can take all the input.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = bytes.data();
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Byte*>(packed.data());
    stream.avail_out = packed.size();
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Thrown only after deflateEnd, so that zlib's memory is released on failure too.
    if (result != Z_STREAM_END) throw std::runtime_error("a picture cannot be compressed");
    return packed;
}

void appendChunk(std::string& png, const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    base::appendBigEndian(png, data.size());
    png += body;
    base::appendBigEndian(png, crc32(0, reinterpret_cast<const Byte*>(body.data()), body.size()));
}

}  // namespace

void blurPixels(cairo_surface_t* surface, double reach) {
    const Pixels pixels(surface);
    // Counts the padding at the end of a row as pixels, so that the transposed picture fills
    // `turned` exactly.
    const int columns = pixels.stride / pixels.channels;
    const auto turn = pixels.channels == 1 ? transpose<Byte> : transpose<std::uint32_t>;
    std::vector<Byte> turned(pixels.stride * pixels.height);
    std::vector<Byte> scratch;
    const auto blurLines = [&](Byte* lines, int count, int length) {
        constexpr int kPasses = 3;
        for (int pass = 0; pass < kPasses; ++pass) {
            // The three radii add up to the rounded reach: 5 gives 1, 2 and 2, and 1 gives 0, 0
            // and 1.
            const int radius = (std::lround(reach) + pass) / kPasses;
            if (radius > 0) boxBlur(lines, count, length, radius, scratch);
        }
    };
    blurLines(pixels.data, pixels.height, pixels.stride);
    turn(pixels.data, turned.data(), pixels.height, columns);
    blurLines(turned.data(), columns, pixels.height * pixels.channels);
    turn(turned.data(), pixels.data, columns, pixels.height);
}

void desaturatePixels(cairo_surface_t* surface) {
    const Pixels pixels(surface);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            std::uint32_t& color = pixels.colors(y)[x];
            // The weights add up to 256, so white stays 255. Grey is never above the largest
            // channel, which keeps a premultiplied colour within its alpha.
            const std::uint32_t grey =
                (77 * (color >> 16 & 0xFF) + 150 * (color >> 8 & 0xFF) + 29 * (color & 0xFF)) >> 8;
            color = (color & 0xFF000000) | grey * 0x010101;
        }
    }
}

Rect drawnArea(cairo_surface_t* surface) {
    constexpr std::uint32_t kFaintestAlpha = 5;
    const Pixels pixels(surface);
    int left = pixels.width, top = pixels.height, right = 0, bottom = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.colors(y)[x] >> 24 < kFaintestAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the last pixel, so any hit makes `right` at least 1, and 0
    // means that nothing was found.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

void keepDifference(cairo_surface_t* surface, cairo_surface_t* below) {
    const Pixels pixels(surface);
    const Pixels under(below);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            Byte* want = pixels.row(y) + 4 * x;
            const Byte* have = under.row(y) + 4 * x;
            int alpha = 0;
            for (int i = 0; i < 4; ++i) {
                // The least alpha with which this channel can get from `have` to `want`; the
                // largest over the channels wins. Neither divisor can be zero, since `have` is
                // below 255 here and above 0 in the next case.
                if (want[i] > have[i]) alpha = std::max(alpha, 255 * (want[i] - have[i]) / (255 - have[i]));
                if (want[i] < have[i]) alpha = std::max(alpha, 255 * (have[i] - want[i]) / have[i]);
            }
            // What `below` does not supply. From 200 down to 100, alpha is 255 * 100 / 200 = 127,
            // `below` still gives 200 * 128 / 255 = 100, and 0 is left to add.
            for (int i = 0; i < 4; ++i) want[i] = std::clamp(want[i] - have[i] * (255 - alpha) / 255, 0, alpha);
            pixels.colors(y)[x] = (pixels.colors(y)[x] & 0xFFFFFF) | alpha << 24;
        }
    }
}

std::string encodePng(cairo_surface_t* surface) {
    constexpr Byte kFilterUp = 2;
    const Pixels pixels(surface);
    const int rowBytes = 4 * pixels.width;
    std::vector<Byte> filtered((rowBytes + 1) * pixels.height);
    std::vector<Byte> above(rowBytes);
    std::vector<Byte> row(rowBytes);
    for (int y = 0; y < pixels.height; ++y) {
        straighten(pixels.colors(y), pixels.width, row.data());
        Byte* out = &filtered[y * (rowBytes + 1)];
        *out++ = kFilterUp;
        // Differences wrap around at 256, so 3 below 250 is stored as 9. The first row is compared
        // with zeros.
        std::transform(row.begin(), row.end(), above.begin(), out, [](Byte now, Byte up) { return now - up; });
        row.swap(above);
    }

    std::string header;
    base::appendBigEndian(header, pixels.width);
    base::appendBigEndian(header, pixels.height);
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    header.append("\x08\x06\0\0\0", 5);  // 8 bits a channel, RGBA, not interlaced

    std::string png = "\x89PNG\r\n\x1A\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated(filtered));
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace content
