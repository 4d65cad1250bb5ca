/*
 * Encodes sound and films with FFmpeg into files held in memory and returns their bytes as
 * strings. An encode function creates a MediaFile, adds a stream for each encoder, starts the
 * file, feeds raw frames to the streams and takes the bytes from finish. Each stream has to be
 * ended with a null frame before that, which writeSound and writePictures do themselves. FFmpeg's
 * objects are held by Owned pointers, so an exception from check on the way releases them all.
 */
#include "sounds/encoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <memory>
#include <stdexcept>

#include "kit/job.h"

namespace content {
namespace {

// One deleter for all the FFmpeg types; the overload is picked by the pointer's type.
struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVFormatContext* file) const {
        std::uint8_t* unfinished = nullptr;
        // Freeing the format context does not free its memory buffer, so that is closed and freed
        // first. This also runs after a successful finish, which only copies the bytes.
        avio_close_dyn_buf(file->pb, &unfinished);
        av_free(unfinished);
        avformat_free_context(file);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

void check(int result) {
    // FFmpeg reports failure by negative numbers; zero and above, such as the row count of
    // sws_scale, are success.
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    throw std::runtime_error(std::string("cannot encode: ") +
                             av_make_error_string(reason.data(), reason.size(), result));
}

Owned<AVCodecContext> newEncoder(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) throw std::runtime_error(std::string("FFmpeg lacks the encoder ") + name);
    Owned<AVCodecContext> encoder(avcodec_alloc_context3(codec));
    // Both flags must be set before the encoder is opened. The first keeps library versions and
    // the like out of the output; the second puts the codec's headers beside the stream instead of
    // into its packets, as MP4 needs.
    encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    return encoder;
}

// A file in memory. Add its streams, start it, write to them, and finish it.
class MediaFile {
public:
    explicit MediaFile(const char* format) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* file = nullptr;
        check(avformat_alloc_output_context2(&file, nullptr, format, nullptr));
        // Owned before the next check can throw, so that a failure does not leak it.
        file_.reset(file);
        file->flags |= AVFMT_FLAG_BITEXACT;
        check(avio_open_dyn_buf(&file->pb));
    }

    int addStream(Owned<AVCodecContext> encoder) {
        // Opening comes first because it settles the values that the stream's parameters are then
        // copied from, and the frame size that writeSound reads.
        check(avcodec_open2(encoder.get(), nullptr, nullptr));
        AVStream* stream = avformat_new_stream(file_.get(), nullptr);
        check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
        stream->time_base = encoder->time_base;
        // Streams are added nowhere else, so an encoder's place in this list equals its stream's
        // index.
        encoders_.push_back(std::move(encoder));
        return stream->index;
    }

    const AVCodecContext& encoder(int stream) const { return *encoders_[stream]; }
    void start() { check(avformat_write_header(file_.get(), nullptr)); }

    // Null ends the stream.
    void write(int stream, const AVFrame* frame) {
        AVCodecContext* encoder = encoders_[stream].get();
        check(avcodec_send_frame(encoder, frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        int result = 0;
        // One frame may yield no packet or several, so the encoder is drained after each. The
        // packet can be reused because av_interleaved_write_frame takes its contents and leaves it
        // blank.
        while ((result = avcodec_receive_packet(encoder, packet.get())) >= 0) {
            packet->stream_index = stream;
            // One unit of the encoder's time base, which is one picture; it has to be set before
            // the rescaling, which converts it too.
            if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            // Writing the header may have replaced the time base that addStream proposed. If the
            // file counts in 1/15360 of a second, picture 2 at 30 per second becomes 1024.
            av_packet_rescale_ts(packet.get(), encoder->time_base, file_->streams[stream]->time_base);
            check(av_interleaved_write_frame(file_.get(), packet.get()));
        }
        // These two only mean that the encoder wants another frame or has been fully drained;
        // other errors are real.
        if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) check(result);
    }

    std::string finish() {
        check(av_write_trailer(file_.get()));
        std::uint8_t* bytes = nullptr;
        // The buffer still belongs to file_->pb, hence the copy. The trailer must be written
        // before it is read.
        const int size = avio_get_dyn_buf(file_->pb, &bytes);
        return std::string(bytes, bytes + size);
    }

private:
    Owned<AVFormatContext> file_;
    std::vector<Owned<AVCodecContext>> encoders_;
};

Owned<AVCodecContext> soundEncoder(const char* name) {
    Owned<AVCodecContext> encoder = newEncoder(name);
    encoder->sample_fmt = encoder->codec->sample_fmts[0];
    encoder->sample_rate = kSampleRate;
    // Makes one unit of time one sample, so writeSound can use a sample's index as its time.
    encoder->time_base = {1, kSampleRate};
    av_channel_layout_default(&encoder->ch_layout, 2);
    return encoder;
}

// The plain encoder takes 16-bit pairs, the lossy ones a row of floats for each side.
void copySamples(const Stereo& sound, int start, AVFrame& frame) {
    for (int side = 0; side < 2; ++side) {
        const float* samples = (side == 0 ? sound.left : sound.right).data() + start;
        for (int i = 0; i < frame.nb_samples; ++i) {
            if (frame.format == AV_SAMPLE_FMT_S16) {
                // Left and right alternate: pair 3 goes to places 6 and 7. A sample of 0.5 becomes
                // 16384.
                reinterpret_cast<std::int16_t*>(frame.data[0])[2 * i + side] = std::lround(samples[i] * INT16_MAX);
            } else {
                reinterpret_cast<float*>(frame.data[side])[i] = samples[i];
            }
        }
    }
}

void writeSound(MediaFile& file, int stream, const Stereo& sound) {
    const AVCodecContext& encoder = file.encoder(stream);
    // An encoder without a fixed frame size, such as PCM, reports 0 and gets the whole sound in
    // one frame. With 1024, a sound of 2500 samples goes out as 1024, 1024 and 452.
    const int frameSize = encoder.frame_size > 0 ? encoder.frame_size : sound.length();
    for (int start = 0; start < sound.length(); start += frameSize) {
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = encoder.sample_fmt;
        frame->ch_layout = encoder.ch_layout;
        frame->nb_samples = std::min(frameSize, sound.length() - start);
        frame->pts = start;
        // Allocates by the format, layout and sample count, so these have to be set above.
        check(av_frame_get_buffer(frame.get(), 0));
        copySamples(sound, start, *frame);
        file.write(stream, frame.get());
    }
    file.write(stream, nullptr);
}

std::string encodeSound(const char* format, const char* encoder, const Stereo& sound) {
    MediaFile file(format);
    const int stream = file.addStream(soundEncoder(encoder));
    file.start();
    writeSound(file, stream, sound);
    return file.finish();
}

Owned<AVCodecContext> pictureEncoder(const Film& film) {
    Owned<AVCodecContext> encoder = newEncoder("libx264");
    encoder->width = film.width;
    encoder->height = film.height;
    // With this format libx264 accepts only even widths and heights.
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, film.framesPerSecond};
    encoder->thread_count = 4;  // the bytes depend on it, so it is not the number of cores
    // Without B-frames the packets leave in the order in which the pictures went in.
    encoder->max_b_frames = 0;
    check(av_opt_set(encoder->priv_data, "preset", "superfast", 0));
    return encoder;
}

Owned<AVFrame> shoot(const Film& film, int number) {
    Canvas canvas(film.width, film.height);
    film.draw(canvas, 1.0 * number / film.framesPerSecond);
    // Cairo may hold back drawing until it is flushed, and the converter reads the pixels
    // directly.
    cairo_surface_flush(canvas.surface());

    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = film.width;
    frame->height = film.height;
    frame->pts = number;
    check(av_frame_get_buffer(frame.get(), 0));
    const Owned<SwsContext> converter(sws_getContext(film.width, film.height, AV_PIX_FMT_RGB32, film.width, film.height,
                                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const std::array<const std::uint8_t*, 4> planes{cairo_image_surface_get_data(canvas.surface())};
    const std::array<int, 4> strides{cairo_image_surface_get_stride(canvas.surface())};
    check(sws_scale(converter.get(), planes.data(), strides.data(), 0, film.height, frame->data, frame->linesize));
    return frame;
}

void writePictures(MediaFile& file, int stream, const Film& film) {
    const int count = static_cast<int>(std::lround(film.seconds * film.framesPerSecond));
    // Works through one second at a time, so that no more frames than that are in memory: 75
    // pictures at 30 per second go as 30, 30 and 15. Each call fills its own slot, and the encoder
    // then gets them in order on this thread.
    for (int first = 0; first < count; first += film.framesPerSecond) {
        std::vector<Owned<AVFrame>> frames(std::min(film.framesPerSecond, count - first));
        parallelFor(std::ssize(frames), [&](int i) { frames[i] = shoot(film, first + i); });
        for (const Owned<AVFrame>& frame : frames) file.write(stream, frame.get());
    }
    file.write(stream, nullptr);
}

// Cut or padded to the film's length, and faded out with it.
Stereo soundtrackOf(const Film& film) {
    Stereo sound = film.sound;
    sound.resize(samplesIn(film.seconds));
    const int fade = std::min(samplesIn(0.3), sound.length());
    for (Samples* channel : {&sound.left, &sound.right}) {
        // Counts back from the end: i = 0 is the last sample and becomes silent. With a fade of 4
        // the last samples are scaled by 0.75, 0.5, 0.25 and 0.
        for (int i = 0; i < fade; ++i) channel->rbegin()[i] *= 1.0f * i / fade;
    }
    return sound;
}

}  // namespace

std::string encodeWav(const Stereo& sound) { return encodeSound("wav", "pcm_s16le", sound); }
std::string encodeOgg(const Stereo& sound) { return encodeSound("ogg", "libvorbis", sound); }

std::string encodeMp4(const Film& film) {
    MediaFile file("mp4");
    // Both streams have to exist before start writes the header.
    const int pictures = file.addStream(pictureEncoder(film));
    const int sound = file.addStream(soundEncoder("aac"));
    file.start();
    writeSound(file, sound, soundtrackOf(film));
    writePictures(file, pictures, film);
    return file.finish();
}

}  // namespace content
