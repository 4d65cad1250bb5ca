#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"

namespace engine {

class Files;
class Mixer;

// One music track and any number of effects. Names are as `Files::fullPath` takes them; a missing file plays nothing.
// Without a sound device nothing is heard, but a track still lasts as long as it is.
class Audio {
public:
    static constexpr int kSampleRate = 44100;

    Audio(Files& files, const base::Clock& clock, bool useDevice);
    ~Audio();

    void playMusic(std::string_view name, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;

    // Returns a handle for `stopEffect`, which is never 0 for an effect that started.
    int playEffect(std::string_view name);
    int playSamples(std::vector<std::int16_t> stereoSamples);  // always at full volume
    void stopEffect(int handle);

    // 0..1
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    float musicVolume() const { return musicVolume_; }

    bool isAudible() const { return mixer_ != nullptr; }
    const std::deque<std::string>& recentEffects() const { return recentEffects_; }  // the latest is last

private:
    Files& files_;
    const base::Clock& clock_;
    std::unique_ptr<Mixer> mixer_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int lastHandle_ = 0;
    std::int64_t silentMusicEnd_ = 0;  // epoch milliseconds
    std::deque<std::string> recentEffects_;
};

}  // namespace engine
