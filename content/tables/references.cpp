/*
 * Checks that the tables agree with each other before they are converted. checkTables() runs the
 * rules for single tables first, then follows each link from a column of ids to the table that it
 * names. checkReward() does the same for one reward cell and is called by whoever knows which
 * columns hold rewards. Both look ids up in targets_, which is loaded once by the constructor, and
 * the first broken rule throws with the row's origin.
 */
#include "tables/references.h"

#include <set>

#include "base/containers.h"
#include "tables/convert.h"

namespace content {
namespace {

// Each number in `column` of `table` must exist in `target`, which has to be a key of
// References::targets_; checkNames() throws for an unknown one.
struct Link {
    std::string table;
    std::string column;
    std::string target;
};

const Link kLinks[] = {
    {"characters", "dances", "dance"},       {"characters", "drinks", "drink"},
    {"interior", "theme", "theme"},          {"floors", "opponents", "character"},
    {"floors", "dances", "dance"},           {"parties", "success_box", "box"},
    {"parties", "failure_box", "box"},       {"parties", "host_box", "box"},
    {"parties", "score_boxes", "box"},       {"parties", "popularity_boxes", "box"},
    {"parties", "lucky_box", "box"},         {"package_contents", "package", "package"},
    {"event_popups", "packages", "package"}, {"ai_actions", "responses", "response"},
};

// The game knows these by their row, and other tables by their id.
void checkRowOrder(std::string_view table, std::string_view column, int first) {
    // `first` is this function's own copy and counts along with the rows, so a gap, a repeated id
    // or a swapped pair fails at the first row that is off.
    for (const Row& row : readTable(table)) row.require(row.number(column) == first++, "the ids must count up by one");
}

void checkUnique(std::string_view table, std::string_view column) {
    std::set<int> seen;
    for (const Row& row : readTable(table)) row.require(seen.insert(row.number(column)).second, "the number is taken");
}

void checkItemCodes() {
    for (const Row& item : readTable("interior")) {
        const int code = item.number("code");
        // The first limit matches the sixteen kinds that placementFile() has room for. Code 150511
        // passes as item 511 of kind 15; 150512 and 160000 fail.
        item.require(code > 0 && code / 10'000 < 16 && code % 10'000 < 512, "the code is outside the catalogue");
    }
}

void checkGachaGroups() {
    constexpr int kFirstDanceTable = 100;
    // Read with its grade columns, so that a `gacha_group` that comes from the grade is found too.
    const Table characters = readCompleteTable("characters");
    const Table dances = readTable("dances");
    for (const Row& entry : readTable("gacha")) {
        const Table& prizes = entry.number("table") < kFirstDanceTable ? characters : dances;
        entry.require(findRow(prizes, "gacha_group", entry.number("group")), "the group is empty");
    }
}

void checkAiWeights() {
    const Table weights = readTable("ai_weights");
    std::map<std::string, int> sums;
    // The sums must be complete before the second loop judges them: a node with rows of 60 and 40
    // is right, though its first row alone is not. Rows of the node "rule" need not add up.
    for (const Row& weight : weights) sums[weight.text("node")] += weight.number("percent");
    for (const Row& weight : weights) {
        const std::string& node = weight.text("node");
        weight.require(node == "rule" || sums[node] == 100, "the node's percentages do not add up to 100");
    }
}

// A quest's result shows what it pays; a lesson whose step has no first reward would even be collected unseen.
void checkQuestRewards() {
    const std::pair<std::string_view, std::string_view> kFirstRewards[] = {
        {"quests", "reward1"}, {"event_quests", "reward1"}, {"missions", "reward"}, {"date_quests", "reward"}};
    for (const auto& [table, column] : kFirstRewards) {
        for (const Row& row : readTable(table)) row.require(row.text(column) != "-", "the quest shows no reward");
    }
}

}  // namespace

// Links and rewards write short ids and `base` is added for the lookup: package 3 is the row with
// id 130003. Songs have no key column, so their id is the row's index from 0. The names are also
// the reward kinds that checkReward() can look up.
References::References()
    : targets_{{"item", {readTable("interior"), "code"}},
               {"character", {readTable("characters"), "id"}},
               {"dance", {readTable("dances"), "id"}},
               {"song", {readTable("songs"), ""}},
               {"box", {readTable("gifts"), "box"}},
               {"ticket", {readTable("gacha"), "table"}},
               {"package", {readTable("packages"), "id", 130'000}},
               {"drink", {readTable("drinks"), "id", 20'000}},
               {"theme", {readTable("themes"), "id", 110'000}},
               {"response", {readTable("ai_responses"), "id"}}} {}

void References::checkNames(const Row& row, const std::string& target, int id) const {
    const auto& [rows, key, base] = targets_.at(target);
    // The local `base` does not get in the way of base::inRange, since a name before "::" is
    // looked up among namespaces and types, not variables.
    const bool found = key.empty() ? base::inRange(id, rows) : findRow(rows, key, base + id) != nullptr;
    row.require(found, "there is no " + target + " " + std::to_string(id));
}

void References::checkReward(const Row& row, std::string_view column) const {
    const std::vector<std::string> words = row.words(column);
    if (words.empty() || words.front() == "-") return;
    row.require(words.size() == 2, "a reward is a kind and a value");
    // A kind that is no target, such as gold, has nothing to look up, so just its two-word form is
    // checked.
    if (targets_.contains(words[0])) checkNames(row, words[0], row.toNumber(words[1]));
}

void References::checkTables() const {
    checkRowOrder("characters", "id", 0);
    checkRowOrder("dances", "id", 0);
    checkRowOrder("levels", "level", 1);
    checkRowOrder("floors", "floor", 0);
    checkRowOrder("relationships", "grade", 0);
    // Takes the first id from the target's base, so that the row order and the lookup of packages
    // cannot drift apart.
    checkRowOrder("packages", "id", targets_.at("package").base);
    checkUnique("interior", "code");
    checkUnique("dances", "motion");
    checkUnique("songs", "sound");
    checkUnique("tuning", "key");
    checkItemCodes();
    checkGachaGroups();
    checkAiWeights();
    checkQuestRewards();

    for (const Link& link : kLinks) {
        for (const Row& row : readTable(link.table)) {
            // An empty cell yields no ids and passes; -1, written "-", means none.
            for (const int id : row.numbers(link.column)) {
                if (id != -1) checkNames(row, link.target, id);
            }
        }
    }
}

}  // namespace content
