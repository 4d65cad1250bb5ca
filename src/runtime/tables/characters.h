#pragma once

// Characters and dances. Their row numbers are their ids, on the wire and in the names of their pictures.

#include "runtime/face.h"
#include "runtime/motion.h"
#include "runtime/tables/kinds.h"

constexpr int kMaxCharacters = 2048;
constexpr int kMaxDances = 128;
constexpr int kMaxDanceSlots = 10;

// Characters of any other kind never walk the street, and cannot be drawn or collected.
enum class StreetKind { Common = 0, Special = 1, Never = 2 };

struct XCHARACTERDATA {
    Text<64> name;
    Text<160> description;
    int grade = 0;
    Gender gender = Gender::Female;
    Job job = Job::Dj;
    StreetKind streetKind = StreetKind::Common;
    int gachaGroup = 0;
    std::array<int, 3> specialDances{};  // kNone for none
    std::array<int, 3> specialDrinks{};  // likewise
    int danceSlots = 0;

    // At work.
    int jobPercent = 0;  // a DJ's excitement while playing, a bartender's speed, a ticketer's visit rate
    int income = 0;      // a DJ's gold in ten seconds, a bartender's for a serving, a ticketer's extra percent
    int fame = 0;
    int performanceSeconds = 0;
    int performanceNotes = 0;  // the price of starting one
    int performanceExp = 0;

    // As a guest.
    int excitement = 0;  // added to the club's, also at work
    int visitPercent = 0;
    int requiredExcitement = 0;  // may leave a club that has less
    int staySeconds = 0;
    int tip = 0;

    // In the minigames.
    int pangScorePercent = 0;  // also shown as a dancer's score
    int pangSeconds = 0;
    int power = 0;

    // The bars on the character's card.
    int fameGauge = 0;
    int profitGauge = 0;

    bool collected = false;  // set from the collection book's reply
};

// The characters that walk the street, in table order.
struct XSTREETCHARACTERS {
    List<int, 512> all;  // also those of the draws, the collection book and the loading card
    List<int, 256> common;
    List<int, 256> special;
};

struct XDANCEDATA {
    Text<64> name;
    Motion animation = Motion::None;
    int score = 0;
    int grade = 0;
    int gachaGroup = 0;

    bool collected = false;  // set from the collection book's reply
};

using DanceIds = List<int, kMaxDances>;

struct XDANCE {
    DanceIds all;
    std::array<DanceIds, kGradeCount> byGrade;
};

inline base::Loaded<std::array<XCHARACTERDATA, kMaxCharacters>> xCharacterData;
inline base::Loaded<XSTREETCHARACTERS> xStreetCharacters;
inline base::Loaded<std::array<XDANCEDATA, kMaxDances>> xDanceData;
inline base::Loaded<XDANCE> xDance;

// The face's expression during each animation.
inline base::Loaded<std::array<Expression, 256>> xActData{};

inline const XCHARACTERDATA& characterData(int character) { return rowAt(xCharacterData, character); }
inline const XDANCEDATA& danceData(int dance) { return rowAt(xDanceData, dance); }
inline Expression actExpression(Motion motion) { return rowAt(xActData, toInt(motion)); }
