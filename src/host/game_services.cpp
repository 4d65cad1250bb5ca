/*
 * Keeps achievements, best scores and the signed-in flag as entries in the preferences, and
 * renders the first two as HTML pages. The number of an achievement or board is part of its key,
 * and the pages find their entries by counting through kSeries and kBoards. The order of those
 * tables is therefore part of the saved data.
 */
#include "host/game_services.h"

#include <array>
#include <vector>

#include "base/containers.h"
#include "base/text.h"
#include "host/boxes.h"

namespace host {
namespace {

using base::format;

// Achievements are numbered through these in order.
struct Series {
    const char* name;
    const char* unit;
    std::vector<int> goals;
};

// Numbers run on from one series to the next: the six level goals are 0 to 5, the next series has
// 6 to 9, and the last ends at 33. A goal inserted anywhere but at the very end shifts the later
// numbers, and unlocks already saved would then show under other goals.
const std::array<Series, 8> kSeries{{
    {"레벨 업", "레벨", {5, 10, 15, 20, 25, 30}},
    {"캐릭터 수집", "명", {10, 20, 50, 100}},
    {"DJ 수집", "명", {5, 10, 20, 30}},
    {"바텐더 수집", "명", {5, 10, 20, 30}},
    {"댄서 수집", "명", {5, 10, 20, 30}},
    {"매표원 수집", "명", {5, 10, 20, 30}},
    {"댄스 수집", "개", {5, 10, 25, 50}},
    {"친구 사귀기", "명", {10, 25, 50, 100}},
}};

constexpr std::array kBoards{"명성도", "인기", "받은 추천"};

constexpr const char* kSignedInKey = "gameServices";

constexpr const char* kStyle = R"(<style>
    body { margin: 0; padding: 16px 40px; background: #fbf8ff; color: #3a3150 }
    p { margin: 4px 0 10px; color: #7c7194 }
    span { display: inline-block; padding: 8px 0 }
    .row { margin: 13px 0 }
    .name { width: 190px; color: #5b21b6; font-weight: bold }
    .goal { width: 108px; margin-right: 10px; text-align: center; border-radius: 20px; background: #e6e0f2; color: #9a90b3 }
    .won { background: #ec4098; color: #fff }
    .board { margin: 18px 0; padding: 22px 36px; border-radius: 20px; background: #f0e8ff; font-size: 36px }
    .score { width: 640px; text-align: right; color: #c0268a; font-weight: bold }
</style>)";

std::string achievementKey(int achievement) { return format("achievement%d", achievement); }
std::string scoreKey(int board) { return format("score%d", board); }

}  // namespace

bool GameServices::isSignedIn() const { return preferences_.get(kSignedInKey) != 0; }

void GameServices::setSignedIn(bool signedIn) { preferences_.set(kSignedInKey, signedIn); }

void GameServices::unlock(int achievement) { preferences_.set(achievementKey(achievement), true); }

bool GameServices::isUnlocked(int achievement) const { return preferences_.get(achievementKey(achievement)) != 0; }

void GameServices::showAchievements() const {
    std::string rows;
    int count = 0;
    int wonCount = 0;
    for (const Series& series : kSeries) {
        rows += format("<div class='row'><span class='name'>%s</span>", series.name);
        for (const int goal : series.goals) {
            // count advances once per goal across all series, which makes it the achievement's
            // number here and the total afterwards.
            const bool won = isUnlocked(count++);
            wonCount += won;
            rows += format("<span class='goal %s'>%d%s</span>", won ? "won" : "", goal, series.unit);
        }
        rows += "</div>";
    }
    showHtml("업적", kStyle + format("<p>%d개 중 %d개 달성</p>", count, wonCount) + rows);
}

// Keeps the maximum: after 500, a score of 300 or another 500 writes nothing.
void GameServices::submitScore(int board, int score) {
    if (score > bestScore(board)) preferences_.set(scoreKey(board), score);
}

int GameServices::bestScore(int board) const { return preferences_.get(scoreKey(board)); }

void GameServices::showLeaderboards(int firstBoard) const {
    std::string rows;
    for (int board = 0; board < base::countOf(kBoards); ++board) {
        const std::string row =
            format("<div class='board'><span class='name'>%s</span><span class='score'>%d</span></div>", kBoards[board],
                   bestScore(board));
        // The requested board goes to the front and the others keep their order: with firstBoard 2
        // the page shows 2, 0, 1. A number that matches no board leaves the order of the table.
        rows.insert(board == firstBoard ? 0 : rows.size(), row);
    }
    // The inner parentheses make a std::string first; without them two character pointers would be
    // added, which does not compile.
    showHtml("리더보드", kStyle + ("<p>나의 최고 기록</p>" + rows));
}

}  // namespace host
