#pragma once

#include "runtime/tables/kinds.h"

constexpr int kPartyLevelCount = 10;  // that the screens offer
constexpr int kPartyRankGradeCount = 8;

// One level of one concept.
struct XPARTYDATA {
    int targetScore = 0;
    int seconds = 0;
    int requiredConceptScore = 0;
    int openHearts = 0;
    int joinHearts = 0;
    int pangHearts = 0;
    Reward clearReward;

    // Gift boxes.
    int successBox = 0;
    int failureBox = 0;
    int hostBox = 0;
    std::array<int, 3> scorePlaceBoxes{};
    std::array<int, 3> popularityPlaceBoxes{};
    int luckyBox = 0;

    // Party points, for the weekly ranking.
    int basePoints = 0;
    int hostPoints = 0;
    std::array<int, 3> scorePlacePoints{};
    int pointsPerPang = 0;

    // In the order in which the reward list shows them.
    std::array<int, 10> boxes() const {
        const auto& score = scorePlaceBoxes;
        const auto& popular = popularityPlaceBoxes;
        return {successBox, failureBox, hostBox,    score[0],   score[1],
                score[2],   popular[0], popular[1], popular[2], luckyBox};
    }
};

struct XPARTYRANKGRADE {
    Text<64> name;
    bool byPercentile = false;  // else by place
    int limit = 0;              // the worst place or percentile that still earns the grade
    List<Reward, 2> rewards;
};

constexpr int kPartyLevelRows = 128;  // of each concept's table

inline base::Loaded<std::array<std::array<XPARTYDATA, kPartyLevelRows>, kPartyConceptCount>> xPartyData;
inline base::Loaded<std::array<XPARTYRANKGRADE, kPartyRankGradeCount>> xPartyRankGrade;  // the last is the best

inline const XPARTYDATA& partyData(PartyConcept partyConcept, int level) {
    const bool known = inRange(toInt(partyConcept), xPartyData);
    return rowAt(xPartyData[known ? toInt(partyConcept) : 0], known ? level : kNone);
}
inline const XPARTYRANKGRADE& partyRankData(int grade) { return rowAt(xPartyRankGrade, grade); }
