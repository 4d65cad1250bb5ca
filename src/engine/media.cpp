/*
 * Reads sound and film files through FFmpeg. `MediaTrack` opens a file, picks its best stream of
 * one kind and hands out decoded frames one after another, feeding packets to the decoder whenever
 * it runs dry. `decodeSound` runs such a track to its end and resamples each frame into one stereo
 * buffer. `Film` keeps its track open and moves forwards as later pictures are asked for,
 * converting the current frame to an `Image`.
 */
#include "engine/media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>

#include "engine/handle.h"

namespace engine {
namespace {

// Most of FFmpeg's objects are freed through the address of their pointer.
template <class T, void (*release)(T**)>
void releaseByAddress(T* object) {
    release(&object);
}

template <class T, void (*release)(T**)>
using AvHandle = Handle<T, releaseByAddress<T, release>>;

}  // namespace

// One stream of a file, with its decoder.
class MediaTrack {
public:
    // Null on any failure. What was opened by then is released with the unfinished track.
    static std::unique_ptr<MediaTrack> open(const std::string& path, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* file = nullptr;
        // The prefix makes FFmpeg read the path as a local file, even if the name has a colon that
        // would look like a protocol.
        if (avformat_open_input(&file, ("file:" + path).c_str(), nullptr, nullptr) < 0) return nullptr;
        auto track = std::make_unique<MediaTrack>();
        // Owned from here on, so the early returns below close the file.
        track->file_.reset(file);
        if (avformat_find_stream_info(file, nullptr) < 0) return nullptr;

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (index < 0) return nullptr;
        track->stream_ = file->streams[index];
        track->decoder_.reset(avcodec_alloc_context3(codec));
        const bool ready = avcodec_parameters_to_context(track->decoder_.get(), track->stream_->codecpar) >= 0 &&
                           avcodec_open2(track->decoder_.get(), codec, nullptr) >= 0;
        return ready ? std::move(track) : nullptr;
    }

    const AVStream& stream() const { return *stream_; }
    // FFmpeg counts the duration in microseconds: 2,500,000 gives 2500. An unknown duration is
    // negative and becomes 0.
    std::int64_t millis() const { return std::max<std::int64_t>(file_->duration, 0) / (AV_TIME_BASE / 1000); }
    AVFrame& frame() const { return *frame_; }

    // At the end it returns false and keeps the last frame.
    bool decodeNext() {
        // AVERROR(EAGAIN) means that the decoder wants more packets first. Frames arrive in
        // `next_` because receiving clears its target even when it fails; only a success is
        // swapped into `frame_`.
        int result = 0;
        while ((result = avcodec_receive_frame(decoder_.get(), next_.get())) == AVERROR(EAGAIN)) feed();
        if (result < 0) return false;
        frame_.swap(next_);
        return true;
    }

private:
    void feed() {
        // The null packet starts draining: the decoder gives out the frames it still holds, then
        // reports the end. A read error ends the track in the same way.
        if (av_read_frame(file_.get(), packet_.get()) < 0) {
            avcodec_send_packet(decoder_.get(), nullptr);
        } else if (packet_->stream_index == stream_->index) {
            avcodec_send_packet(decoder_.get(), packet_.get());
        }
        av_packet_unref(packet_.get());
    }

    AvHandle<AVFormatContext, avformat_close_input> file_;
    AvHandle<AVCodecContext, avcodec_free_context> decoder_;
    AvHandle<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    AvHandle<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    AvHandle<AVFrame, av_frame_free> next_{av_frame_alloc()};
    // Belongs to `file_` and is valid only as long as that is open.
    AVStream* stream_ = nullptr;
};

std::int64_t mediaMillis(const std::string& path) {
    const auto track = MediaTrack::open(path, AVMEDIA_TYPE_AUDIO);
    return track ? track->millis() : 0;
}

std::vector<std::int16_t> decodeSound(const std::string& path, int sampleRate) {
    constexpr int kStereo = 2;
    const auto track = MediaTrack::open(path, AVMEDIA_TYPE_AUDIO);
    // The first frame is needed before the resampler can be made, since its layout, format and
    // rate describe the input. The loop below therefore converts before it decodes.
    if (!track || !track->decodeNext()) return {};

    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, kStereo);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, sampleRate, &track->frame().ch_layout,
                        static_cast<AVSampleFormat>(track->frame().format), track->frame().sample_rate, 0, nullptr);
    const AvHandle<SwrContext, swr_free> resampler(made);
    if (!resampler || swr_init(made) < 0) return {};

    std::vector<std::int16_t> samples;
    do {
        const AVFrame& frame = track->frame();
        const std::size_t start = samples.size();
        // An upper bound, counted per channel. With room for 1100 and 1024 converted, the vector
        // grows by 2200 values and is then cut back to 2048 new ones.
        const int room = std::max(swr_get_out_samples(made, frame.nb_samples), 0);
        samples.resize(start + static_cast<std::size_t>(room) * kStereo);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        const int count =
            swr_convert(made, &out, room, const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        samples.resize(start + static_cast<std::size_t>(std::max(count, 0)) * kStereo);
    } while (track->decodeNext());
    return samples;
}

std::unique_ptr<Film> Film::open(const std::string& path) {
    auto track = MediaTrack::open(path, AVMEDIA_TYPE_VIDEO);
    // A zero denominator would make `frameAt` divide by zero.
    const bool playable = track && track->stream().codecpar->width > 0 && track->stream().avg_frame_rate.den > 0;
    return std::unique_ptr<Film>(playable ? new Film(std::move(track)) : nullptr);
}

Film::Film(std::unique_ptr<MediaTrack> track) : track_(std::move(track)) {}

Film::~Film() = default;

int Film::width() const { return track_->stream().codecpar->width; }
int Film::height() const { return track_->stream().codecpar->height; }
std::int64_t Film::millis() const { return track_->millis(); }

int Film::frameAt(std::int64_t millis) const {
    // Rounds down: at 25 frames a second, 1990 ms is 49.75 and gives frame 49.
    return static_cast<int>(static_cast<double>(millis) * av_q2d(track_->stream().avg_frame_rate) / 1000);
}

// Frames count from 0, so frame n needs n + 1 decoded. With 3 decoded, asking for frame 5 decodes
// three more, while asking for frame 2 decodes none. Until a first frame is decoded the picture is
// plain black.
Image Film::picture(int frame) {
    while (decodedFrames_ <= frame && track_->decodeNext()) ++decodedFrames_;
    Image image = Image::filled(width(), height(), {0, 0, 0});
    if (decodedFrames_ == 0) return image;

    const AVFrame& from = track_->frame();
    // Built from the frame's own size and format, which need not match the stream's. RGB32 is
    // 0xAARRGGBB in the machine's byte order, as `Image` stores it.
    const Handle<SwsContext, sws_freeContext> converter(
        sws_getContext(from.width, from.height, static_cast<AVPixelFormat>(from.format), image.width, image.height,
                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) return image;
    constexpr int kOvershoot = 64;  // pixels that the converter's vector code may write past the last row
    image.pixels.resize(image.pixels.size() + kOvershoot);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(image.pixels.data())};
    const std::array<int, 4> strides{image.width * 4};
    sws_scale(converter.get(), from.data, from.linesize, 0, from.height, planes.data(), strides.data());
    // Back to exactly width times height pixels.
    image.pixels.resize(image.pixels.size() - kOvershoot);
    return image;
}

}  // namespace engine
