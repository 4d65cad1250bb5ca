/*
 * Plays one music track and any number of effects through a mixer, and keeps only the books when
 * there is none. A silent track is then an end time that is compared with the clock, so waiting
 * for music to finish still works.
 */
#include "engine/audio.h"

#include <limits>

#include "engine/files.h"
#include "engine/media.h"
#include "engine/mixer.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedEffects = 64;

}  // namespace

Audio::Audio(Files& files, const base::Clock& clock, bool useDevice)
    : files_(files), clock_(clock), mixer_(useDevice ? Mixer::open(kSampleRate) : nullptr) {}

// Defined here because destroying the `unique_ptr` needs the full `Mixer` type, which the header
// only declares.
Audio::~Audio() = default;

void Audio::playMusic(std::string_view name, bool loop) {
    // Comes before the file check, so asking for a missing track still ends the current one.
    stopMusic();
    if (!files_.require(name)) return;
    if (mixer_) {
        mixer_->playMusic(files_.fullPath(name), loop);
    } else if (loop) {
        // An end that the clock does not reach, so the loop plays until it is stopped.
        silentMusicEnd_ = std::numeric_limits<std::int64_t>::max();
    } else {
        silentMusicEnd_ = clock_.epochMillis() + mediaMillis(files_.fullPath(name));
    }
}

void Audio::stopMusic() {
    silentMusicEnd_ = 0;
    if (mixer_) mixer_->stopMusic();
}

bool Audio::isMusicPlaying() const {
    return mixer_ ? mixer_->isMusicPlaying() : clock_.epochMillis() < silentMusicEnd_;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer_) mixer_->setMusicVolume(volume);
}

int Audio::playEffect(std::string_view name) {
    // Noted before the file check, so names of missing files are listed too.
    recentEffects_.emplace_back(name);
    if (recentEffects_.size() > kRememberedEffects) recentEffects_.pop_front();
    if (!files_.require(name)) return 0;
    ++lastHandle_;
    if (mixer_) mixer_->playEffect(files_.fullPath(name), effectsVolume_, lastHandle_);
    return lastHandle_;
}

int Audio::playSamples(std::vector<std::int16_t> stereoSamples) {
    if (stereoSamples.empty()) return 0;
    ++lastHandle_;
    if (mixer_) mixer_->playSamples(std::move(stereoSamples), lastHandle_);
    return lastHandle_;
}

void Audio::stopEffect(int handle) {
    if (mixer_) mixer_->stopEffect(handle);
}

}  // namespace engine
