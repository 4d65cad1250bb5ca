/*
 * Declares the owner of the sound device, along with the music, effects and samples that play on
 * it.
 */
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {

// The sound device. Volumes are 0..1.
class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> open(int sampleRate);
    ~Mixer();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    void playEffect(const std::string& path, float volume, int handle);
    void playSamples(std::vector<std::int16_t> samples, int handle);
    void stopEffect(int handle);

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;
    static constexpr int kChannels = 32;

    // Private, so that a mixer exists only once `open` has the device, and the destructor can
    // close it without checking.
    Mixer() = default;
    void play(Mix_Chunk* chunk, float volume, int handle);

    Handle<Mix_Music, Mix_FreeMusic> music_;
    // By path; entries stay until the mixer goes.
    std::map<std::string, Chunk> effects_;
    // The storage behind `samplesChunk_`, not to be changed while that chunk exists.
    std::vector<std::int16_t> samples_;
    Chunk samplesChunk_;
    std::array<int, kChannels> handles_{};  // of what each channel last started
};

}  // namespace engine
