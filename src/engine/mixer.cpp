/*
 * Plays music, sound effects and raw samples through SDL_mixer. `open` prepares the device and the
 * destructor undoes this in reverse. Effects and samples share the channels through `play`, which
 * notes the caller's handle so that `stopEffect` can find the sound again; music runs apart from
 * them.
 */
#include "engine/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBufferSamples = 1024;

// Out of range volumes are clamped; 0.5 becomes 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

// On a machine without a sound card the system's sound library complains at length, though nothing is wrong.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(errors_, STDERR_FILENO);
        close(errors_);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real error output,
    // which the destructor puts back.
    int errors_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Mixer> Mixer::open(int sampleRate) {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Sounds must be freed while the mixer is still open; left to the members' own destructors,
    // they would go after it closed.
    music_.reset();
    effects_.clear();
    samplesChunk_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void Mixer::stopMusic() { Mix_HaltMusic(); }
bool Mixer::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }
void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

void Mixer::playEffect(const std::string& path, float volume, int handle) {
    Chunk& chunk = effects_[path];
    // Loaded once per path and kept. A failed load leaves null, so the next call tries again.
    if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()));
    play(chunk.get(), volume, handle);
}

void Mixer::playSamples(std::vector<std::int16_t> samples, int handle) {
    samplesChunk_.reset();  // stops it, before its samples go
    samples_ = std::move(samples);
    // The chunk does not copy the samples but points into `samples_`.
    samplesChunk_.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()), samples_.size() * sizeof samples_[0]));
    play(samplesChunk_.get(), 1, handle);
}

void Mixer::play(Mix_Chunk* chunk, float volume, int handle) {
    // The first idle channel, or -1 when all are busy, in which case the sound is skipped.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    handles_[channel] = handle;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void Mixer::stopEffect(int handle) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Starting another sound on a channel replaces its handle, so an old handle does not stop
        // the newcomer.
        if (handles_[channel] == handle) Mix_HaltChannel(channel);
    }
}

}  // namespace engine
