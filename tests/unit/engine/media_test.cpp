/*
 * Checks how the engine takes in pictures, sounds and films, most of which the tests build in
 * memory and write to the data folder. The fixture's helpers make a tiny sound and a tiny film
 * whose length and content are known, so that a test can move the clock and predict what is heard
 * or shown. Video players report to one shared list of events, in the order in which they happen.
 * MemoryWatch stands between SDL and its allocator, to show that a picture is refused before
 * memory is spent on it.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>

#include "base/files.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/media.h"
#include "engine/texture_cache.h"
#include "engine/video_player.h"
#include "support/engine_fixture.h"
#include "support/pictures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Event = VideoPlayer::Event;

class EngineMedia : public EngineTest {
protected:
    std::string write(const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(base::replaceFile(dataFolder.path() + name, bytes));
        return dataFolder.path() + name;
    }

    // Two seconds of one level: 8,000 mono samples a second, of 8 bits.
    std::string writeSound() {
        // Writes a number as four bytes, lowest first, as RIFF wants. The top byte is fixed at
        // zero, so a value must stay below 2^24.
        const auto word = [](std::uint32_t value) {
            return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                               '\0'};
        };
        // The RIFF size of 16036 is the 16000 samples and the 36 bytes of headers that follow it.
        // Two 16-bit fields share one word: 0x10001 is PCM with one channel, and 0x80001 is one
        // byte a sample frame with 8 bits a sample.
        return write("tune.ch3", "RIFF" + word(16036) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) +
                                     word(8000) + word(0x80001) + "data" + word(16000) + std::string(16000, '\xC0'));
    }

    // Two seconds: a black picture, then a white one.
    std::string writeFilm() {
        // A 16 x 16 picture in 4:2:0 has 256 bytes of brightness and two colour planes of 64 each.
        // 0x80 is the neutral colour, so only the light differs between frames.
        const auto frame = [](char light) { return "FRAME\n" + std::string(256, light) + std::string(128, '\x80'); };
        return write("film.y4m", "YUV4MPEG2 W16 H16 F1:1 Ip A1:1 C420jpeg\n" + frame('\x10') + frame('\xEB'));
    }

    // The scene owns the player. Its events go to the fixture's list, so with several players the
    // list holds the events of them all.
    VideoPlayer& addPlayer() {
        auto& player = director.runningScene().addChild(std::make_unique<VideoPlayer>());
        player.setListener([this](Event event) { events.push_back(event); });
        return player;
    }

    std::vector<Event> events;
};

TEST_F(EngineMedia, ATextureOutlivesItsRemovalAndAKeyCanBeGivenANewPicture) {
    TextureCache& cache = director.textures();
    const Texture* photo = cache.add("photo", Image::filled(3, 2, {255, 0, 0, 51}).encodePng());
    ASSERT_NE(photo, nullptr);
    // The pointer must stay usable after the removal, and the same key must later give the same
    // object with new pixels. Code that holds a texture therefore never has to look it up again.
    cache.remove(photo);
    EXPECT_EQ(photo->image().at(2, 1), (Color{255, 0, 0, 51}));

    EXPECT_EQ(cache.add("photo", Image::filled(5, 5, {0, 0, 255}).encodePng()), photo);
    EXPECT_EQ(photo->image().at(4, 4), (Color{0, 0, 255}));
}

TEST_F(EngineMedia, APictureOfThePackageIsReadAgainWhenItsPixelsAreNeededOnceMore) {
    const std::string file = write("lamp.png", Image::filled(4, 4, {0, 255, 0}).encodePng());
    TextureCache& cache = director.textures();
    const Texture* lamp = cache.add(file);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->image().at(3, 3), (Color{0, 255, 0}));

    cache.remove(lamp);
    // Yellow in place of green proves that the pixels were let go at the removal and come from the
    // file again, not from a copy in memory.
    write("lamp.png", Image::filled(4, 4, {255, 255, 0}).encodePng());  // as a later download would
    EXPECT_EQ(lamp->image().at(3, 3), (Color{255, 255, 0}));
    EXPECT_EQ(cache.add(file), lamp);
}

TEST_F(EngineMedia, DamagedPicturesAreRefusedAndMissingFilesNoted) {
    const std::string png = Image::filled(30, 30, {}).encodePng();
    EXPECT_EQ(director.textures().add("cut", png.substr(0, png.size() / 2)), nullptr);
    EXPECT_EQ(director.textures().add("text", "<html>404</html>"), nullptr);
    EXPECT_EQ(director.textures().add("nowhere.png"), nullptr);
    EXPECT_EQ(director.audio().playEffect("nowhere.wav"), 0);
    // Only names that were looked up as files are noted. The two damaged pictures came as bytes,
    // so they are not in the list.
    EXPECT_THAT(director.files().missing(), ElementsAre("nowhere.png", "nowhere.wav"));
}

// While it lives, SDL gets no block of memory larger than kLargest, and the largest that it asks for is noted.
class MemoryWatch {
public:
    // One mebibyte is ample for a 128 x 128 picture, which takes 65,536 bytes at four a pixel, and
    // far below the 3.6 GB of one with 30,000 pixels a side.
    static constexpr std::size_t kLargest = 1 << 20;

    // The real functions are fetched first, because the watched ones call through to them. Only
    // one watch may live at a time: a second would save the watched functions as the real ones,
    // and they would call themselves without end. Freeing is passed on unchanged, so a block may
    // outlive the watch.
    MemoryWatch() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, free_);
    }
    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;
    ~MemoryWatch() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

    static std::size_t largest() { return largest_; }

private:
    static bool allowed(std::size_t size) {
        // The size is noted before it is judged, so a refused request counts too.
        largest_ = std::max<std::size_t>(largest_, size);
        return size <= kLargest;
    }
    static void* watchedMalloc(std::size_t size) { return allowed(size) ? malloc_(size) : nullptr; }
    static void* watchedCalloc(std::size_t count, std::size_t size) {
        return allowed(count * size) ? calloc_(count, size) : nullptr;
    }
    static void* watchedRealloc(void* block, std::size_t size) {
        return allowed(size) ? realloc_(block, size) : nullptr;
    }

    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::atomic<std::size_t> largest_ = 0;
};

TEST_F(EngineMedia, APictureFromAnotherPlayerIsRefusedFromItsHeaderUnlessItIsASmallPng) {
    constexpr int kSide = 128;
    const std::string claim = support::pngClaiming(30'000, 30'000);
    ASSERT_EQ(Image::pngSize(claim)->width, 30'000);
    ASSERT_LT(claim.size(), 100u);
    const struct {
        const char* name;
        std::string bytes;
        bool taken;
    } pictures[] = {
        {"of the largest size", Image::filled(kSide, kSide, {0, 0, 255}).encodePng(), true},
        {"claiming 30,000 pixels a side", claim, false},
        {"claiming so without its end", support::pngClaiming(30'000, 30'000, false), false},
        {"claiming one pixel more", support::pngClaiming(kSide + 1, kSide), false},
        {"claiming no width", support::pngClaiming(0, kSide), false},
        {"claiming a negative width", support::pngClaiming(-1, kSide), false},
        {"a bitmap", std::string("BM") + std::string(60, '\0'), false},
    };
    TextureCache& cache = director.textures();
    for (const auto& picture : pictures) {
        // A new watch for each picture sets the largest size back to zero, so one picture's
        // request is not blamed on the next.
        const MemoryWatch watch;
        const Texture* texture = cache.addSmallPng(picture.name, picture.bytes, kSide);
        EXPECT_EQ(texture != nullptr, picture.taken) << picture.name;
        if (texture) {
            EXPECT_EQ(texture->image().at(kSide - 1, kSide - 1), (Color{0, 0, 255}));
        }
        EXPECT_LE(MemoryWatch::largest(), MemoryWatch::kLargest) << picture.name;
    }
}

TEST_F(EngineMedia, ScalingDownAveragesThePixels) {
    Image stripes = Image::filled(40, 40, {0, 0, 0});
    // Every other row is white. Each pixel of the result covers 4 x 8 pixels, four white rows and
    // four black, so the mean is about 128. Picking single pixels would give 0 or 255.
    for (int y = 0; y < stripes.height; y += 2) std::fill_n(stripes.row(y), stripes.width, 0xFFFFFFFF);
    const Color grey = stripes.scaled({0, 0, 40, 40}, 10, 5).at(5, 2);
    EXPECT_NEAR(grey.r, 128, 2);
    EXPECT_EQ(grey.a, 255);
}

TEST_F(EngineMedia, SilentMusicLastsAsLongAsItsFile) {
    Audio& audio = director.audio();
    audio.playMusic(writeSound(), false);
    runSeconds(1.9);
    EXPECT_TRUE(audio.isMusicPlaying());
    // 1.9 and 0.2 seconds make 2.1, just past the two seconds of the file. The looped music below
    // is still playing after 5 seconds, well into its third round.
    runSeconds(0.2);
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic(writeSound(), true);
    runSeconds(5);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(EngineMedia, ADevicePlaysMusicEffectsAndAFilmsSound) {
    // SDL reads this variable when it opens its audio, so it must be set before the Audio is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(director.files(), clock, true);
    ASSERT_TRUE(audio.isAudible());
    audio.playMusic(writeSound(), false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopEffect(audio.playEffect(writeSound()));
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    const auto samples = decodeSound(writeSound(), Audio::kSampleRate);
    // Two seconds of two channels, with some room for what resampling adds or drops.
    ASSERT_NEAR(samples.size(), 2 * 2 * Audio::kSampleRate, 500);
    // 0xC0 lies 64 above the middle of an 8-bit sample's range, 128, so it is half of full level,
    // about 16384 in 16 bits.
    EXPECT_GT(samples[samples.size() / 2], 10000);
    EXPECT_NE(audio.playSamples(samples), 0);
}

TEST_F(EngineMedia, AFilmFollowsTheClockAndATapPausesIt) {
    VideoPlayer& player = addPlayer();
    player.play(writeFilm());
    runSeconds(0.5);
    tap(10, 10);
    runSeconds(3);
    // The pause at 0.5 seconds holds the black first picture, though the clock has run to 3.5. One
    // second after resuming, the film stands at 1.5 and shows the white one.
    EXPECT_LT(director.screenshot().at(640, 360).g, 10);

    player.resume();
    runSeconds(1);
    EXPECT_GT(director.screenshot().at(640, 360).g, 245);
    runSeconds(1);
    EXPECT_THAT(events, ElementsAre(Event::Playing, Event::Paused, Event::Playing, Event::Completed));
}

TEST_F(EngineMedia, AFilmThatCannotBePlayedReportsAStop) {
    addPlayer().play(write("broken.mp4", "not a film"));
    addPlayer().play("nowhere.mp4");
    runFrames(3);
    // Neither the file with unusable content nor the absent one may report Playing first.
    EXPECT_THAT(events, ElementsAre(Event::Stopped, Event::Stopped));
}

}  // namespace
}  // namespace engine
