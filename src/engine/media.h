#pragma once

// Films and sound files, read with FFmpeg.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"

namespace engine {

// How long the file plays; 0 when it cannot be read.
std::int64_t mediaMillis(const std::string& path);

// The whole sound track as interleaved stereo; empty when there is none.
std::vector<std::int16_t> decodeSound(const std::string& path, int sampleRate);

class MediaTrack;

// The pictures of a film, from its start to its end.
class Film {
public:
    // Null when the file holds no film that can be decoded.
    static std::unique_ptr<Film> open(const std::string& path);
    ~Film();

    int width() const;
    int height() const;
    std::int64_t millis() const;
    int frameAt(std::int64_t millis) const;

    // Decodes forwards only: an earlier frame gives the latest picture again, and so does one past the end.
    Image picture(int frame);

private:
    explicit Film(std::unique_ptr<MediaTrack> track);

    std::unique_ptr<MediaTrack> track_;
    int decodedFrames_ = 0;
};

}  // namespace engine
