// Every piece in sounds/scores is named by the number under which the game plays it.

#include "base/containers.h"
#include "base/text.h"
#include "kit/job.h"
#include "sounds/encoding.h"
#include "sounds/mixdown.h"

namespace content {
namespace {

constexpr int kFirstEffect = 50;
constexpr int kFirstDownloadedEffect = 300;

void makeSound(const Score& score) {
    const int id = base::toInt(score.name);
    // Numbers 50 to 299 are packaged as WAV; those below and above are downloads in Ogg.
    if (id >= kFirstEffect && id < kFirstDownloadedEffect) {
        saveFile(Place::Package, base::format("snd_%d.wav", id), encodeWav(mixDown(score)));
    } else {
        saveFile(Place::Download, base::format("snd_%d.ch3", id), encodeOgg(mixDown(score)));
    }
}

void makeSounds() {
    std::vector<Score> scores;
    for (const std::string& path : listSources("sounds/scores")) {
        std::ranges::move(readScores(path), std::back_inserter(scores));
    }
    // All scores are read before the work is shared out, so the vector no longer changes while it
    // is used. Each piece needs a number of its own, or two would write the same file.
    parallelFor(base::countOf(scores), [&](int index) { makeSound(scores[index]); });
}

const Job kJob(makeSounds);

}  // namespace
}  // namespace content
