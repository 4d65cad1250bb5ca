/*
 * Loads the game's data tables into a Catalogue and looks things up in it. loadCatalogue walks
 * kFiles from top to bottom, and readFile hands each row, with its place in the file, to the
 * reader paired with that file. A reader stores the row under that place, under an id column, or
 * at the end of a list. The helpers that end in "In" turn groups of columns into prices, rewards
 * and quest steps for several readers. In the lookups, tuning throws for an unknown name, while
 * findProduct and findQuest return null.
 */
#include "backend/core/catalogue.h"

#include <algorithm>

#include "base/files.h"
#include "base/table_text.h"

namespace backend {
namespace {

using base::TableRow;

// A sales id is kind x 10,000 + index: 20005 is drink 5 and 130002 is package 2.
enum class SalesKind { Recipe = 0, Drink = 2, Package = 13 };
constexpr int kSalesKindStep = 10'000;

// loadCatalogue appends this after the files are read, so findProduct finds it just like a product
// from the sales table.
const Product kSubscription{"kor_zolvary_pop_daily", "매일 팝 정액제", 5500, 60};

// The prefix picks the pair of columns: "reward1" reads reward1_kind and reward1_value. A kind
// that RewardKind does not list is kept as its number.
Reward rewardIn(const TableRow& row, const std::string& column = "reward") {
    return {RewardKind{row.number(column + "_kind")}, row.number(column + "_value")};
}

Price priceIn(const TableRow& row) { return {RewardKind{row.number("currency")}, row.number("price")}; }

void readItem(Catalogue& tables, const TableRow& row, int) {
    // The full price stays as listPrice. The discount is rounded down, so 999 at 10 percent off
    // costs 999 - 99 = 900.
    const Price price = priceIn(row);
    tables.items.fill(row.number("code")) = {
        .listPrice = price,
        .price = {price.currency, price.amount - price.amount * row.number("discount") / 100},
        .level = row.number("level"),
        .fame = row.number("fame"),
        .incomeCap = row.number("cap"),
        .dancerCapacity = row.number("dancers"),
        .noteStorage = row.number("storage"),
        .size = {row.number("size_w"), row.number("size_h")},
        .theme = row.number("concept"),
    };
}

// The row's place in the file is the character's id, so the order of the rows matters. Special
// drinks are written as sales ids and cut to the keys of `drinks`: 20005 becomes 5, while -1 %
// 10,000 stays -1 and still means none.
void readCharacter(Catalogue& tables, const TableRow& row, int index) {
    tables.characters.fill(index) = {
        .grade = row.number("grade"),
        .sex = Sex{row.number("gender")},
        .job = Job{row.number("job")},
        .gachaGroup = row.number("gacha_group"),
        .danceSlots = row.number("dance_slots"),
        .fame = row.number("fame"),
        .income = row.number("income"),
        .jobPercent = row.number("job_percent"),
        .performanceSeconds = row.number("seconds"),
        .performanceNotes = row.number("notes"),
        .performanceExp = row.number("exp"),
        .power = row.number("power"),
        .specialDances = {row.number("dances_1"), row.number("dances_2"), row.number("dances_3")},
        .specialDrinks = {row.number("drinks_1") % kSalesKindStep, row.number("drinks_2") % kSalesKindStep,
                          row.number("drinks_3") % kSalesKindStep},
        .pangPercent = row.number("pang_percent"),
        .pangSeconds = row.number("pang_seconds"),
    };
}

// Dances, like songs and floors, take their place in the file as their id.
void readDance(Catalogue& tables, const TableRow& row, int index) {
    tables.dances.fill(index) = {row.number("grade"), row.number("score"), row.number("gacha_group")};
}

void readSong(Catalogue& tables, const TableRow& row, int index) {
    tables.songs.fill(index) = {priceIn(row), row.number("request_seconds"), rewardIn(row), row.number("cooldown"),
                                row.number("genre")};
}

// A cost_in of 0 means gold, and any other number means notes.
Drink drinkIn(const TableRow& row) {
    return {
        .price = {row.number("cost_in") == 0 ? RewardKind::Gold : RewardKind::Notes, row.number("cost")},
        .seconds = row.number("seconds"),
        .servings = row.number("amount"),
        .goldPerServing = row.number("gold_per_serving"),
        .exp = row.number("exp"),
        .level = row.number("level"),
        .special = row.number("flag") != 0,
    };
}

Offer offerIn(const TableRow& row) {
    return {
        .price = priceIn(row),
        .level = row.number("level"),
        .amount = row.number("amount"),
        .repeatDiscountPercent = row.number("discount"),
        .freeSeconds = row.number("seconds"),
        .roses = row.number("roses"),
        .firstPurchaseBonus = row.number("first_bonus"),
        .productId = std::string(row.text("product_id")),
    };
}

void readSale(Catalogue& tables, const TableRow& row, int) {
    const int id = row.number("id");
    const int index = id % kSalesKindStep;
    const std::string name(row.text("name"));
    const std::string productId(row.text("product_id"));
    // Kinds without a case fall to the default: 50000 has kind 5 and becomes an offer.
    switch (SalesKind{id / kSalesKindStep}) {
        case SalesKind::Recipe:
            tables.recipes.fill(index) = {row.number("seconds"), row.number("amount"), row.number("level")};
            break;
        case SalesKind::Drink: tables.drinks.fill(index) = drinkIn(row); break;
        case SalesKind::Package:
            // This replaces the whole package, contents included, so a package's contents must be
            // read after its sale or they would be lost.
            tables.packages.fill(index) = {name, priceIn(row), row.number("limit"), productId};
            break;
        // Offers keep the whole id as their key, since 50001 and 60001 would both be 1 without the
        // kind.
        default: tables.offers.fill(id) = offerIn(row);
    }
    // A sale of whichever kind that carries a product id is listed among the products too.
    if (!productId.empty()) tables.products.push_back({productId, name, row.number("price"), row.number("amount")});
}

// Each row is one reward; rows with the same package number add up in the order of the file.
void readPackageContent(Catalogue& tables, const TableRow& row, int) {
    tables.packages.fill(row.number("package")).contents.push_back(rewardIn(row));
}

void readHotDeal(Catalogue& tables, const TableRow& row, int) {
    tables.hotDeals.fill(row.number("id")) = {std::string(row.text("name")), row.number("price"), rewardIn(row),
                                              row.number("repeatable") != 0, row.number("stock")};
}

// Levels count from 1, so row 0 fills level 1.
void readLevel(Catalogue& tables, const TableRow& row, int index) {
    tables.levels.fill(index + 1) = {row.number("exp"),
                                     {rewardIn(row, "reward1"), rewardIn(row, "reward2"), rewardIn(row, "reward3")},
                                     row.number("music_boxes"),
                                     row.number("bars"),
                                     row.number("stages")};
}

// A box is spread over several rows, one for each chance. Each row sets the name again, so the
// last one stays.
void readBoxChance(Catalogue& tables, const TableRow& row, int) {
    GiftBox& box = tables.boxes.fill(row.number("box"));
    box.name = row.text("name");
    box.chances.push_back({rewardIn(row), row.number("weight")});
}

void readGachaChance(Catalogue& tables, const TableRow& row, int) {
    tables.gachas.fill(row.number("table")).chances.push_back({row.number("group"), row.number("weight")});
}

// "score_boxes" reads score_boxes_1 to score_boxes_3, and array index 0 holds the first of them.
std::array<int, 3> placesIn(const TableRow& row, const std::string& column) {
    return {row.number(column + "_1"), row.number(column + "_2"), row.number(column + "_3")};
}

void readPartyLevel(Catalogue& tables, const TableRow& row, int) {
    tables.partyLevels.fill(row.number("id")) = {
        .targetScore = row.number("target"),
        .seconds = row.number("seconds"),
        .conceptScore = row.number("concept_score"),
        .openHearts = row.number("open_hearts"),
        .joinHearts = row.number("join_hearts"),
        .pangHearts = row.number("pang_hearts"),
        .clearReward = rewardIn(row),
        .successBox = row.number("success_box"),
        .failureBox = row.number("failure_box"),
        .hostBox = row.number("host_box"),
        .luckyBox = row.number("lucky_box"),
        .scorePlaceBoxes = placesIn(row, "score_boxes"),
        .popularityPlaceBoxes = placesIn(row, "popularity_boxes"),
        .basePoints = row.number("base_points"),
        .hostPoints = row.number("host_points"),
        .pointsPerPang = row.number("pang_points"),
        .scorePlacePoints = placesIn(row, "place_points"),
    };
}

// A `by` other than 0 makes the limit a percentile; 0 makes it a place.
void readPartyRank(Catalogue& tables, const TableRow& row, int) {
    tables.partyRanks.fill(row.number("grade")) = {
        row.number("by") != 0, row.number("limit"), {rewardIn(row, "reward1"), rewardIn(row, "reward2")}};
}

// Each of the two cells packs three dances, three digits apiece.
Floor::Opponent opponentIn(const TableRow& row, const std::string& column) {
    constexpr int kNoDance = 999;
    Floor::Opponent opponent{row.number(column + "_character")};
    for (const int packed : {row.number(column + "_dances"), row.number(column + "_more_dances")}) {
        // 12034999 splits into 12, 34 and 999, and the 999 is left out. Dance 0 is a real dance,
        // so an empty place needs the marker.
        for (const int dance : {packed / 1'000'000, packed / 1000 % 1000, packed % 1000}) {
            if (dance != kNoDance) opponent.dances.push_back(dance);
        }
    }
    return opponent;
}

void readFloor(Catalogue& tables, const TableRow& row, int index) {
    constexpr int kBuffs = 6;
    constexpr int kOpponents = 9;
    Floor floor{row.number("hearts"), row.number("deck"), row.number("percent"), rewardIn(row)};
    for (int number = 1; number <= kBuffs; ++number) {
        const std::string buff = "buff" + std::to_string(number);
        const int kind = row.number(buff + "_kind");
        // A kind of -1 marks an unused buff. It is skipped without ending the loop, so used ones
        // may follow it.
        if (kind != -1) floor.buffs.push_back({kind, row.number(buff + "_parameter"), row.number(buff + "_percent")});
    }
    for (int number = 1; number <= kOpponents; ++number) {
        // The dance columns are read before the character is checked, so they must exist for an
        // unused opponent as well.
        const Floor::Opponent opponent = opponentIn(row, "opponent" + std::to_string(number));
        if (opponent.character != -1) floor.opponents.push_back(opponent);
    }
    tables.floors.fill(index) = floor;
}

// A step of up to three conditions and three rewards.
QuestStep fullStepIn(QuestFamily family, const TableRow& row) {
    QuestStep step{family, row.number("line"), row.number("step")};
    for (const std::string number : {"1", "2", "3"}) {
        // All three rewards are kept, even one of kind None, so a reward's index matches its
        // column number. Unused conditions are left out instead, and later ones move up.
        step.rewards.push_back(rewardIn(row, "reward" + number));
        const std::string condition = "condition" + number;
        if (row.number(condition + "_code") == -1) continue;
        step.conditions.push_back(
            {row.number(condition + "_code"), row.number(condition + "_parameter"), row.number(condition + "_target")});
        // Being after the `continue`, this adds one price for each condition kept, so both lists
        // share their indexes. The price columns are read for Story alone.
        if (family == QuestFamily::Story) step.finishPrices.push_back(row.number("finish_prices_" + number));
    }
    return step;
}

// Makes a step with exactly one condition and one reward. The caller gives line and step, because
// the tables that use it number them in different ways.
QuestStep simpleStepIn(QuestFamily family, int line, int step, const TableRow& row) {
    return {.family = family,
            .line = line,
            .step = step,
            .conditions = {{row.number("condition_code"), row.number("condition_parameter"),
                            row.number("condition_target")}},
            .rewards = {rewardIn(row)}};
}

void readStoryQuest(Catalogue& tables, const TableRow& row, int) {
    // emplace_back returns the stored step, whose unlock is then set. Steps of the other families
    // leave it at 0.
    tables.quests.emplace_back(fullStepIn(QuestFamily::Story, row)).unlock = row.number("unlock");
}

void readEventQuest(Catalogue& tables, const TableRow& row, int) {
    tables.quests.push_back(fullStepIn(QuestFamily::Event, row));
}

void readMission(Catalogue& tables, const TableRow& row, int) {
    tables.quests.push_back(simpleStepIn(QuestFamily::Mission, row.number("line"), row.number("step"), row));
}

void readDatedQuest(Catalogue& tables, const TableRow& row, int) {
    const int line = row.number("period");
    // No step is read from the row, so it takes the first free one in its line: the third row of a
    // period becomes step 2. The order of the rows thus decides the step numbers.
    int step = 0;
    while (tables.findQuest(QuestFamily::Dated, line, step)) ++step;
    tables.quests.push_back(simpleStepIn(QuestFamily::Dated, line, step, row));
}

void readAttendance(Catalogue& tables, const TableRow& row, int) {
    tables.attendance.fill(row.number("id")) = rewardIn(row);
}

void readEventAttendance(Catalogue& tables, const TableRow& row, int) {
    // Event 3, day 7 gets key 307. Keys of different events stay apart as long as days are below
    // 100.
    tables.eventAttendance.fill(row.number("event") * 100 + row.number("day")) = rewardIn(row);
}

// Kept as a list in file order, so several rows may reward the same level.
void readEventLevel(Catalogue& tables, const TableRow& row, int) {
    tables.eventLevelRewards.push_back({row.number("level"), rewardIn(row)});
}

void readTuning(Catalogue& tables, const TableRow& row, int) {
    // emplace keeps the first value when a name comes twice.
    tables.tuningValues.emplace(row.text("name"), row.number("value"));
}

// Pairs a file with the reader of its rows. Readers that take an id from a column ignore `index`.
struct TableFile {
    const char* name;
    void (*read)(Catalogue&, const TableRow&, int index);
};

constexpr TableFile kFiles[] = {
    {"Interior_data.dat", readItem},
    {"Character_Data.dat", readCharacter},
    {"ActionData.dat", readDance},
    {"Music_Data.dat", readSong},
    {"Sales_Data.dat", readSale},
    {"Package_Data.dat", readPackageContent},  // after the sales, which name the packages
    {"Hotdeal_Data.dat", readHotDeal},
    {"Level_Data.dat", readLevel},
    {"Gift_Data.dat", readBoxChance},
    {"Gacha_Data.dat", readGachaChance},
    {"Party_Data.dat", readPartyLevel},
    {"PartyRank_Data.dat", readPartyRank},
    {"DanceFestival_Data.dat", readFloor},
    {"Quest_Data.dat", readStoryQuest},
    {"EventQuest_Data.dat", readEventQuest},
    {"CustomMission_Data.dat", readMission},
    {"DateMission_Data.dat", readDatedQuest},
    {"LoginReward_Data.dat", readAttendance},
    {"EventDailyReward_Data.dat", readEventAttendance},
    {"LevelupReward_Data.dat", readEventLevel},
    {"CVariable.dat", readTuning},
};

void readFile(Catalogue& tables, const std::string& path, const TableFile& file) {
    const auto bytes = base::readFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    const base::TableText text(*bytes);
    try {
        for (int index = 0; index < text.size(); ++index) file.read(tables, text[index], index);
    } catch (const std::out_of_range& error) {
        // An out_of_range from a reader says nothing of the file, so it is thrown again as a
        // runtime_error with the path in front.
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

int Catalogue::tuning(std::string_view name) const {
    // The map compares with std::less<>, so the view is looked up without making a string.
    const auto found = tuningValues.find(name);
    if (found == tuningValues.end()) throw std::runtime_error("no tuning value " + std::string(name));
    return found->second;
}

// Joins name and index with an underscore and leaves the lookup, and the error for a missing name,
// to the other overload.
int Catalogue::tuning(std::string_view name, int index) const {
    return tuning(std::string(name) + '_' + std::to_string(index));
}

// The first match wins. The pointer leads into `products` and holds only until that vector
// changes.
const Product* Catalogue::findProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

// Searches from the start each time. readDatedQuest calls it while `quests` still grows, so there
// the pointer serves only as a test; a later push_back may move the steps.
const QuestStep* Catalogue::findQuest(QuestFamily family, int line, int step) const {
    for (const QuestStep& quest : quests) {
        if (quest.family == family && quest.line == line && quest.step == step) return &quest;
    }
    return nullptr;
}

Catalogue loadCatalogue(const std::string& folder) {
    Catalogue tables;
    // An exception from one file leaves this function at once, so a partly filled catalogue is
    // never returned.
    for (const TableFile& file : kFiles) readFile(tables, folder + '/' + file.name, file);
    tables.products.push_back(kSubscription);
    return tables;
}

}  // namespace backend
