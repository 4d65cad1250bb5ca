// The sounds and films that the build made, measured as the engine decodes them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio.h"
#include "engine/media.h"
#include "runtime/sound.h"
#include "runtime/tables/songs.h"
#include "support/real_tables.h"

namespace {

// Stereo samples are interleaved, so a second holds two for each step of the sample rate.
constexpr int kSamplesPerSecond = 2 * engine::Audio::kSampleRate;

struct Measured {
    double seconds = 0;
    double peak = 0;       // of full scale
    double lateStart = 0;  // seconds
    double longestGap = 0;
};

// Takes all its figures in one pass. A gap is a run of samples under kAudible, and since both
// channels are interleaved, sound in either one ends it.
Measured measure(const std::string& file) {
    constexpr double kAudible = 0.005;
    const auto samples = engine::decodeSound(base::contentFolder() + file, engine::Audio::kSampleRate);
    Measured result{.seconds = 1.0 * samples.size() / kSamplesPerSecond};
    double gap = 0;
    for (const std::int16_t sample : samples) {
        // std::abs works on an int here, so -32768 gives 32768 and a size of exactly 1.
        const double size = std::abs(sample) / 32768.0;
        result.peak = std::max(result.peak, size);
        gap = size < kAudible ? gap + 1.0 / kSamplesPerSecond : 0;
        result.longestGap = std::max(result.longestGap, gap);
        // Until the first audible sample, the running gap is the silence since the start. After
        // that the peak stays at or above kAudible, so the value is frozen. A file that is silent
        // throughout reports its whole length.
        if (result.peak < kAudible) result.lateStart = gap;
    }
    return result;
}

TEST(SoundContent, EveryEffectStartsAtOnceAndIsNeitherFaintNorClipped) {
    // Relies on the effects' ids running without a hole from Tap to BattleLose.
    for (int id = toInt(Sound::Tap); id <= toInt(Sound::BattleLose); ++id) {
        SCOPED_TRACE(id);
        const Measured sound = measure(format("package/snd_%d.wav", id));
        EXPECT_GT(sound.peak, 0.1);
        EXPECT_LT(sound.peak, 0.85);
        EXPECT_LT(sound.lateStart, 0.12);
        EXPECT_LT(sound.seconds, id == toInt(Sound::LuckyDraw) ? 14 : 6);
    }
}

TEST(SoundContent, EverySongAndTrackPlaysThroughForUpToAMinute) {
    support::loadRealTables();
    // Being a set, it has a sound that several songs share measured once.
    std::set<int> tracks{toInt(Sound::ClubMusic), toInt(Sound::TitleMusic), toInt(Sound::EditMusic)};
    for (const XSOUNDDATA& song : xSoundData) tracks.insert(song.soundId);
    for (const int id : tracks) {
        SCOPED_TRACE(id);
        const Measured music = measure(format("unpacked/snd_%d.ch3", id));
        EXPECT_GT(music.seconds, 30);
        EXPECT_LT(music.seconds, 60);
        EXPECT_GT(music.peak, 0.25);
        EXPECT_LT(music.peak, 0.95);
        // Silence at the beginning or the end counts as a gap too.
        EXPECT_LT(music.longestGap, 1);
    }
}

TEST(SoundContent, BothFilmsMoveAndSound) {
    for (const std::string file : {"package/vanto_720.mp4", "package/download_720.mp4"}) {
        SCOPED_TRACE(file);
        const auto film = engine::Film::open(base::contentFolder() + file);
        // Stops here on failure, because the lines below dereference the film.
        ASSERT_NE(film, nullptr);
        EXPECT_EQ(film->height(), 720);
        const engine::Image early = film->picture(film->frameAt(1000));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel buffers.
        EXPECT_TRUE(early.pixels != film->picture(film->frameAt(2500)).pixels);
        // Decodes the film's own sound track, whose length has to match the picture's to a tenth
        // of a second.
        const Measured sound = measure(file);
        EXPECT_GT(sound.peak, 0.2);
        EXPECT_NEAR(sound.seconds, film->millis() / 1000.0, 0.1);
    }
}

}  // namespace
