/*
 * Reads motions and dances from two text files and turns them into one pose per tick. A line names
 * a pose for later use, opens an animation, repeats a phrase or adds a key. Keys gather until the
 * next heading or the end of the input, when the stretches between them are filled in as a closed
 * loop. The first lookup reads everything; later ones return references into the same map, which
 * stays until the program ends.
 */
#include "figures/choreography.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/containers.h"
#include "base/text.h"
#include "kit/job.h"

namespace content {
namespace {

using Words = std::istringstream;
using Animations = std::map<std::string, Animation>;  // by heading: "dance disco"

// The order has to match the enum, because readName() turns a name's index into the value. The
// same goes for the props, where "glass" is 1.
constexpr std::array<std::string_view, kGripCount> kGripNames{"fist", "open", "point", "vee", "thumb"};
constexpr std::array<std::string_view, kPropCount> kPropNames{
    "none",  "glass", "shaker", "bottle", "ticket",  "coin",  "phone", "microphone", "glowstick", "rose", "pompom",
    "scarf", "fan",   "heart",  "note",   "sparkle", "anger", "sweat", "snore",      "alert",     "swirl"};

// Pointers to members let one branch of change() read any of these numbers.
const std::map<std::string, double Pose::*> kNumberNames{
    {"lift", &Pose::lift},     {"lean", &Pose::lean},   {"bend", &Pose::bend}, {"twist", &Pose::twist},
    {"head", &Pose::head},     {"nod", &Pose::nod},     {"roll", &Pose::roll}, {"spin", &Pose::spin},
    {"elbows", &Pose::elbows}, {"knees", &Pose::knees}, {"tip", &Pose::tip}};

struct Key {
    int ticks = 0;  // from the key before; for the first key, from the last
    Pose pose;
};

template <class T>
T read(Words& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("a value is missing");
    return value;
}

template <class Enum>
Enum readName(Words& words, const auto& names) {
    const auto name = read<std::string>(words);
    if (!base::contains(names, name)) throw std::runtime_error("unknown name " + name);
    return Enum{base::indexOf(names, name)};
}

// Braces guarantee evaluation from left to right, so the three numbers are taken in the order they
// are written.
Vec3 readVec3(Words& words) { return {read<double>(words), read<double>(words), read<double>(words)}; }

// "lhand", "rhand" and "hands" alike. False when `word` names nothing of a side.
bool readSides(const std::string& word, Words& words, Pose& pose) {
    const auto assign = [&](const std::string& one, const char* both, auto field, auto readValue) {
        const bool left = word == "l" + one || word == both;
        const bool right = word == "r" + one || word == both;
        if (!left && !right) return false;
        // Read after the word has matched, so a failed attempt takes nothing from the line and the
        // next can try. It is read once, even when both sides get it.
        const auto value = readValue(words);
        if (left) pose.sides[0].*field = value;
        if (right) pose.sides[1].*field = value;
        return true;
    };
    return assign("hand", "hands", &BodySide::hand, readVec3) || assign("foot", "feet", &BodySide::foot, readVec3) ||
           assign("grip", "grips", &BodySide::grip, [](Words& in) { return readName<Grip>(in, kGripNames); }) ||
           assign("hold", "holds", &BodySide::held, [](Words& in) { return readName<Prop>(in, kPropNames); });
}

// The slope at a key between two stretches: none where the movement turns round, so that it never overshoots.
double slopeBetween(double before, double after) {
    // The harmonic mean, which stays near the gentler slope: 2 and 6 give 3. Opposite signs or a
    // zero give 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// The pose at `t` (0..1) of the stretch that ends at key `index`.
Pose between(const std::vector<Key>& keys, int index, double t) {
    const int count = base::countOf(keys);
    std::array<Key, 4> near;
    // Copies two keys before the stretch's end, the end itself and one after, wrapping round. With
    // 4 keys and index 0 these are keys 2, 3, 0 and 1. Adding twice the count keeps the index from
    // going negative, even with a single key.
    for (int i = 0; i < 4; ++i) near[i] = keys[(index + 2 * count + i - 2) % count];
    for (int i = 1; i < 4; ++i) {
        // Turns take the short way round, so that a full circle needs no unwinding.
        for (const auto angle : {&Pose::roll, &Pose::spin}) {
            const double previous = near[i - 1].pose.*angle;
            // From 350 to 10 the remainder is 20, so the target becomes 370. Each angle builds on
            // the one already adjusted. A turn of more than 180 needs a key in between, or it goes
            // the other way.
            near[i].pose.*angle = previous + std::remainder(near[i].pose.*angle - previous, 360);
        }
    }
    Pose& from = near[1].pose;
    Pose& to = near[2].pose;
    // Grips, props and marks cannot be blended, so they come from the nearer key and switch
    // halfway.
    Pose pose = t < 0.5 ? from : to;
    // A mark that changes, or changes sides, jumps.
    if (from.mark != to.mark || from.markX * to.markX < 0) {
        // With both ends equal the speed across the stretch is 0, and so are the slopes, which
        // keeps the mark still until it jumps at the middle.
        from.markX = to.markX = pose.markX;
        from.markUp = to.markUp = pose.markUp;
    }

    // These point into the pose, so writing through them below fills in the result.
    const auto result = numbersOf(pose);
    const std::array numbers{numbersOf(near[0].pose), numbersOf(from), numbersOf(to), numbersOf(near[3].pose)};
    for (int n = 0; n < kPoseNumberCount; ++n) {
        const auto speed = [&](int i) {
            // Change per tick on the way to key i. A key with 0 ticks has no stretch to divide by.
            return near[i].ticks > 0 ? (*numbers[i][n] - *numbers[i - 1][n]) / near[i].ticks : 0;
        };
        // Slopes are per tick, while t covers the whole stretch, hence the factor. The curve below
        // is a cubic that meets both keys exactly and has these slopes there. With both at 0,
        // going from 0 to 8 has reached 1.25 at t = 0.25.
        const double leaving = slopeBetween(speed(1), speed(2)) * near[2].ticks;
        const double arriving = slopeBetween(speed(2), speed(3)) * near[2].ticks;
        *result[n] = std::lerp(*numbers[1][n], *numbers[2][n], t * t * (3 - 2 * t)) +
                     t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    return pose;
}

class ChoreographyReader {
public:
    Animations readFiles() {
        for (const char* file : {"figures/motions.txt", "figures/dances.txt"}) {
            Words lines(readSource(file));
            for (std::string line; std::getline(lines, line);) {
                try {
                    // Cuts off a comment; without a '#' the whole line is kept.
                    readLine(Words(line.substr(0, line.find('#'))));
                } catch (const std::runtime_error& error) {
                    throw std::runtime_error(base::format("%s: %s in \"%s\"", file, error.what(), line.c_str()));
                }
            }
        }
        // The last animation has no heading after it to finish it. One left open at the end of the
        // first file goes on into the second.
        finishAnimation();
        return animations_;
    }

private:
    void readLine(Words words) {
        std::string first;
        if (!(words >> first)) return;
        if (first == "pose") {
            const auto name = read<std::string>(words);
            // Kept as text and read where it is used, so a mistake in it is reported with the line
            // that uses it.
            std::getline(words, namedPoses_[name]);
        } else if (first == "motion" || first == "dance") {
            // The keys so far belong to the previous animation, so they are turned into frames
            // before current_ moves on.
            finishAnimation();
            current_ = &animations_[first + " " + read<std::string>(words)];
        } else if (first == "again") {
            repeat(words.str().find("mirrored") != std::string::npos);
        } else {
            addKey(first, words);
        }
    }

    // `timing` is "6", or "6+10" to hold the pose for 10 ticks more.
    void addKey(const std::string& timing, Words& words) {
        if (!current_ || !std::isdigit(timing[0])) throw std::runtime_error("not a key");
        // The first key after a run of "again" lines opens a new phrase; until then the start
        // stays where it was.
        if (phraseEnded_) phraseStart_ = keys_.size();
        phraseEnded_ = false;
        // A key starts from the pose before it, so its line needs to give just what changes. After
        // a mirrored repeat, that is the mirrored pose.
        Pose pose = keys_.empty() ? Pose{} : keys_.back().pose;
        change(pose, words);
        keys_.push_back({base::toInt(timing), pose});
        if (const auto plus = timing.find('+'); plus != std::string::npos) {
            // "6+10" becomes two keys with one pose: 6 ticks to reach it, then 10 in which nothing
            // moves.
            keys_.push_back({base::toInt(timing.substr(plus + 1)), pose});
        }
    }

    // Doubles the keys written since the last run of "again" lines.
    void repeat(bool mirror) {
        // The end is fixed beforehand because the loop adds to the same vector. Keys A B become A
        // B A' B' after "again mirrored", and a further "again" repeats all four.
        for (std::size_t i = phraseStart_, end = keys_.size(); i < end; ++i) {
            keys_.push_back({keys_[i].ticks, mirror ? mirrored(keys_[i].pose) : keys_[i].pose});
        }
        phraseEnded_ = true;
    }

    void change(Pose& pose, Words& words) {
        // Words apply from left to right and later ones win, so "rest" wipes out what came before
        // it on the line.
        for (std::string word; words >> word;) {
            if (word == "rest") {
                pose = {};
            } else if (word == "poster") {
                // Takes the pose as it stands at this word; changes further along the line do not
                // reach it.
                current_->poster = pose;
            } else if (word == "body") {
                pose.body = readVec3(words);
            } else if (word == "mark") {
                pose.mark = readName<Prop>(words, kPropNames);
                pose.markX = read<double>(words);
                pose.markUp = read<double>(words);
            } else if (kNumberNames.contains(word)) {
                pose.*kNumberNames.at(word) = read<double>(words);
            } else if (namedPoses_.contains(word)) {
                // Applied on top of the pose so far, so it changes just what it mentions. It can
                // use other named poses itself.
                Words named(namedPoses_.at(word));
                change(pose, named);
            } else if (!readSides(word, words, pose)) {
                throw std::runtime_error("unknown word " + word);
            }
        }
    }

    // A key with n ticks gives n frames, from the previous pose up to just short of its own, which
    // opens the next stretch. The first key's stretch starts at the last key, so the animation
    // loops.
    void finishAnimation() {
        for (int i = 0; i < base::countOf(keys_); ++i) {
            for (int tick = 0; tick < keys_[i].ticks; ++tick) {
                current_->frames.push_back(between(keys_, i, double(tick) / keys_[i].ticks));
            }
        }
        keys_.clear();
        // Makes the next animation's first key set the phrase start back to 0.
        phraseEnded_ = true;
    }

    std::map<std::string, std::string> namedPoses_;
    Animations animations_;
    // Points into animations_, where a map's entries stay in place as others are added.
    Animation* current_ = nullptr;
    std::vector<Key> keys_;
    std::size_t phraseStart_ = 0;
    bool phraseEnded_ = true;
};

const Animation& find(const std::string& heading) {
    // Initialised once, even when several threads ask at the same time. If reading throws, the
    // next call tries again.
    static const Animations all = ChoreographyReader().readFiles();
    if (!all.contains(heading)) throw std::runtime_error("there is no " + heading);
    return all.at(heading);
}

}  // namespace

// The prefix keeps a motion and a dance of the same name apart.
const Animation& motion(std::string_view name) { return find("motion " + std::string(name)); }
const Animation& dance(std::string_view name) { return find("dance " + std::string(name)); }

}  // namespace content
