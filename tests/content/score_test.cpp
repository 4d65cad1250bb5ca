/*
 * Tests the path from score text to sound: parsing into timed notes, synthesis, mixing and
 * encoding. Scores are written inline and checked by note times, pitches, sample counts and error
 * messages.
 */
#include "sounds/score.h"

#include <gmock/gmock.h>

#include "sounds/encoding.h"
#include "sounds/mixdown.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Score scoreOf(const std::string& lines) { return parseScores("tune.txt", "piece 1\n" + lines).at(0); }

std::vector<std::pair<double, int>> secondsAndPitches(const Score& score) {
    std::vector<std::pair<double, int>> notes;
    for (const Note& note : score.notes) notes.emplace_back(1.0 * note.start / kSampleRate, note.tone.pitch);
    return notes;
}

TEST(Scores, ShortLinesRepeatAndFollowTheChords) {
    using testing::Pair;
    const Score score = scoreOf("tempo 120\nsection a\nchords Am | Bb G7\nsawbass 1.3.\nplay a");
    // At tempo 120 a bar of four beats lasts 2 seconds and each of the four steps half a second.
    // The short line repeats in bar two: 1 and 3 are the chord's root and third, so Am gives 33
    // and 36, Bb gives 34, and G7 at second 3 gives 47.
    EXPECT_THAT(secondsAndPitches(score), ElementsAre(Pair(0, 33), Pair(1, 36), Pair(2, 34), Pair(3, 47)));
    EXPECT_EQ(score.length, samplesIn(4));
}

TEST(Scores, AHeldNoteIsInTuneAndLastsOverTheBarLine) {
    const Score score = scoreOf("seconds 1\nchip a4 | - .");
    ASSERT_EQ(score.notes.size(), 1);
    const Samples samples = synthesise(score.notes[0].tone);
    int cycles = 0;
    // Counts upward zero crossings over exactly one second, so the count is the frequency, 440 for
    // a4. The stretch runs past the bar line at 1 second and would come up short if the note ended
    // there.
    for (int i = samplesIn(0.3); i < samplesIn(1.3); ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 2);
}

TEST(Scores, ALoopIsExactlyItsBarsAndEncodesTheSameEveryTime) {
    const Score score = scoreOf("seconds 0.5\nloop\ncrash .x");
    const Stereo sound = mixDown(score);
    EXPECT_EQ(sound.length(), samplesIn(0.5));
    // The crash starts halfway, at 0.25 seconds, so sound in the first 0.1 seconds can only be its
    // tail carried round to the loop's start.
    EXPECT_GT(loudestStretch(std::span(sound.left).first(samplesIn(0.1)), 0.1), 0.01);
    EXPECT_TRUE(encodeOgg(sound) == encodeOgg(mixDown(score)));
}

TEST(Scores, MistakesAreReportedWithTheirLine) {
    for (const char* line : {"kazoo c4", "lead h4", "lead c", "lead c4 | | c4", "play chorus", "tempo fast"}) {
        EXPECT_THAT([&] { scoreOf(line); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("tune.txt:2")))
            << line;
    }
}

}  // namespace
}  // namespace content
