/*
 * Turns text into scores. parseScores gives each line to the Sequencer of the current piece, which
 * keeps settings and stores bars by section. Playing a section turns its lines into notes at once
 * and moves barsPlayed_ on, so a section must be complete before it is played. Positions are
 * counted in bars from the start of the piece and multiplied by one bar length, so tempo and swing
 * belong before the first play.
 */
#include "sounds/score.h"

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "base/text.h"
#include "kit/job.h"
#include "sounds/harmony.h"

namespace content {
namespace {

constexpr double kSoftGain = 0.45;
constexpr double kHeldShare = 0.92;  // of a note's steps; the rest is breath

using Steps = std::vector<std::string>;
using Bars = std::vector<Steps>;

// Empty pieces are dropped, so several separators in a row count as one.
Steps split(std::string_view text, char separator) {
    Steps pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// A bar that names no note may be written without spaces.
Steps stepsOf(std::string_view bar) {
    const Steps words = split(bar, ' ');
    if (words.empty()) throw std::runtime_error("an empty bar");
    // "x.o." becomes four steps, while "Am" holds letters outside this set and stays one step.
    if (words.size() > 1 || words[0].find_first_not_of("xop13578.-") != std::string::npos) return words;
    Steps letters;
    for (const char letter : words[0]) letters.emplace_back(1, letter);
    return letters;
}

Bars barsOf(std::string_view text) {
    Bars bars;
    // Two bar lines side by side are skipped as an empty piece, but a bar of spaces gets as far as
    // stepsOf and is an error.
    for (const std::string& bar : split(text, '|')) bars.push_back(stepsOf(bar));
    if (bars.empty()) throw std::runtime_error("a line without bars");
    return bars;
}

struct Line {
    const Instrument* instrument = nullptr;
    double gain = 1;
    Bars bars;
};

struct Section {
    // There must be at least one bar, as chordAt takes a remainder by their number. barsOf keeps
    // to this by throwing when it finds none.
    Bars chords{{"C"}};
    std::map<std::string, Line> lines;  // by instrument

    // The longest line or chord row sets the length, and shorter ones repeat under it.
    std::size_t barCount() const {
        std::size_t count = chords.size();
        for (const auto& [name, line] : lines) count = std::max(count, line.bars.size());
        return count;
    }

    // The chords of a bar share its steps evenly: with two chords and eight steps, steps 0 to 3
    // get the first and 4 to 7 the second.
    Chord chordAt(std::size_t bar, std::size_t step, std::size_t steps) const {
        const Steps& names = chords[bar % chords.size()];
        return Chord(names[step * names.size() / steps]);
    }
};

// Reads one piece, line by line.
class Sequencer {
public:
    explicit Sequencer(std::string name) : score_{.name = std::move(name)} {}

    void read(const std::string& word, std::string_view rest) {
        const Steps values = split(rest, ' ');
        if (word == "tempo") {
            // The second value is the number of beats in a bar, 4 if left out. A tempo of 120
            // gives bars of 2 seconds, and so does 90 with 3 beats.
            barSeconds_ = 60 / std::stod(values.at(0)) * (values.size() > 1 ? std::stod(values[1]) : 4);
        } else if (word == "seconds") {
            barSeconds_ = std::stod(values.at(0));
        } else if (word == "swing") {
            swungSteps_ = std::stoi(values.at(0));
            swing_ = std::stod(values.at(1));
        } else if (word == "loudness") {
            score_.loudness = std::stod(values.at(0));
        } else if (word == "loop") {
            score_.loops = true;
        } else if (word == "section") {
            current_ = values.at(0);
            // With more than one word, the last names an existing section to start from as a copy,
            // so that later lines change only the new one. Otherwise the section starts empty,
            // even if the name was used before.
            sections_[current_] = values.size() > 1 ? section(values.back()) : Section();
        } else if (word == "chords") {
            sections_[current_].chords = barsOf(rest);
        } else if (word == "play") {
            for (const std::string& name : values) play(section(name));
        } else {
            addLine(word, rest);
        }
    }

    Score finish() {
        // Lines written before any section is named gather under the empty name. They are played
        // here, so a simple piece needs no play line.
        if (sections_.contains("")) play(section(""));
        if (score_.notes.empty()) throw std::runtime_error(score_.name + " plays nothing");
        // The length comes from the bars and not from the notes, so a loop keeps its beat even if
        // the last bar ends in rests.
        score_.length = samplesIn(barsPlayed_ * barSeconds_);
        // The score is moved out, so this must be the last call on a Sequencer.
        return std::move(score_);
    }

private:
    const Section& section(const std::string& name) const {
        if (!sections_.contains(name)) throw std::runtime_error("no section " + name);
        return sections_.at(name);
    }

    void addLine(std::string_view label, std::string_view bars) {
        const Steps nameAndGain = split(label, '*');
        const Instrument* instrument = findInstrument(nameAndGain.at(0));
        if (!instrument) throw std::runtime_error("no instrument " + nameAndGain[0]);
        const double gain = nameAndGain.size() > 1 ? std::stod(nameAndGain[1]) : 1;
        // The key is the name without its gain, so a second line for an instrument in the same
        // section replaces the first, whatever its gain.
        sections_[current_].lines[nameAndGain[0]] = {instrument, gain, barsOf(bars)};
    }

    void play(const Section& section) {
        for (const auto& [name, line] : section.lines) playLine(section, line);
        // Moves on only after all lines are placed, because they sound together from the same bar.
        barsPlayed_ += section.barCount();
    }

    // Every second one of the swung steps comes late.
    int sampleAt(std::size_t bar, std::size_t step, std::size_t steps) const {
        // With 8 swung steps in a bar of 16, steps 2, 6, 10 and 14 are late. In a bar of 4 each
        // step falls on an even eighth, and none is.
        const bool late = step * swungSteps_ % steps == 0 && step * swungSteps_ / steps % 2 == 1;
        return samplesIn((barsPlayed_ + bar + 1.0 * step / steps + (late ? swing_ / swungSteps_ : 0)) * barSeconds_);
    }

    void playLine(const Section& section, const Line& line) {
        std::vector<Note>& notes = score_.notes;
        // Begins past the notes of earlier lines, so a "-" at the very start cannot lengthen them.
        std::size_t firstHeld = notes.size();
        for (std::size_t bar = 0; bar < section.barCount(); ++bar) {
            const Steps& steps = line.bars[bar % line.bars.size()];
            for (std::size_t step = 0; step < steps.size(); ++step) {
                if (steps[step] != "-") {
                    // Marks where the notes of this step begin. A "." adds none, so a "-" after it
                    // holds nothing.
                    firstHeld = notes.size();
                    strike(line, steps[step], section.chordAt(bar, step, steps.size()),
                           sampleAt(bar, step, steps.size()));
                }
                // Runs for the struck step too, which gives new notes their first length; each "-"
                // then stretches them further, also across a bar line. The span is made afresh
                // because strike may move the vector's storage.
                for (Note& held : std::span(notes).subspan(firstHeld))
                    holdUntil(held, sampleAt(bar, step + 1, steps.size()));
            }
        }
    }

    // Lengths are rounded, so that equal notes are synthesised only once.
    static void holdUntil(Note& note, int end) {
        constexpr int kGrain = 64;
        if (note.tone.instrument->drum) return;
        // An end 4000 samples after the start gives 3680, which becomes 3712. Adding one grain
        // keeps the length above zero.
        note.tone.length = (static_cast<int>((end - note.start) * kHeldShare) / kGrain + 1) * kGrain;
    }

    void strike(const Line& line, std::string_view step, const Chord& chord, int start) {
        if (step == ".") return;
        const std::size_t colon = step.find(':');
        // What stands before a colon is sung, and what follows it is the pitch.
        const std::string syllable(colon == step.npos ? "" : step.substr(0, colon));
        const std::string_view names = colon == step.npos ? step : step.substr(colon + 1);

        std::vector<int> pitches;
        // A drum has one pitch, so any step but "." and "-" strikes it.
        if (line.instrument->drum) {
            pitches = {line.instrument->lowest};
        } else if (names.size() == 1) {
            pitches = chord.pitches(names[0], line.instrument->lowest);
        } else {
            for (const std::string& name : split(names, '+')) pitches.push_back(pitchOf(name));
        }
        const double gain = line.gain * (step == "o" ? kSoftGain : 1);
        // The length is still 0 here. playLine sets it for held notes, and for drums it stays 0,
        // so equal hits share one tone.
        for (const int pitch : pitches) score_.notes.push_back({{line.instrument, pitch, 0, syllable}, start, gain});
    }

    Score score_;
    std::map<std::string, Section> sections_;
    std::string current_;
    std::size_t barsPlayed_ = 0;
    double barSeconds_ = 1;
    int swungSteps_ = 8;
    double swing_ = 0;
};

}  // namespace

std::vector<Score> parseScores(std::string_view origin, std::string_view text) {
    std::vector<Score> scores;
    std::optional<Sequencer> piece;
    std::istringstream lines{std::string(text)};
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const Steps words = split(line, ' ');
            if (words.empty() || words[0].starts_with('#')) continue;
            if (words[0] == "piece") {
                // A piece ends only where the next begins, so a mistake found by finish is
                // reported with the line of the next piece.
                if (piece) scores.push_back(piece->finish());
                piece.emplace(words.at(1));
            } else {
                // A line before the first piece makes value() throw, which is reported with its
                // line number like other mistakes.
                piece.value().read(words[0], std::string_view(line).substr(line.find(words[0]) + words[0].size()));
            }
        }
        if (piece) scores.push_back(piece->finish());
    } catch (const std::exception& error) {
        throw std::runtime_error(base::format("%s:%d: %s", std::string(origin).c_str(), number, error.what()));
    }
    return scores;
}

std::vector<Score> readScores(std::string_view path) { return parseScores(path, readSource(path)); }

}  // namespace content
