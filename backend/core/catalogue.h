#pragma once

// The game's data tables, as far as the backend decides by them. It reads the very files that it serves.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/message.h"

namespace backend {

// The folder of the tables below the content server's DATA/.
constexpr char kDataVersion[] = "114";

// Rows by id. Ids come from requests, so one that is missing throws Malformed.
template <class Record>
class Table {
public:
    bool has(int id) const { return rows_.contains(id); }
    const Record& operator[](int id) const {
        if (!has(id)) throw Malformed("no table row " + std::to_string(id));
        return rows_.at(id);
    }

    std::vector<int> idsWhere(auto matches) const {
        std::vector<int> found;
        for (const auto& [id, record] : rows_) {
            if (matches(record)) found.push_back(id);
        }
        return found;
    }
    std::vector<int> ids() const {
        return idsWhere([](const Record&) { return true; });
    }

    // For loading: the row, made when it is new.
    Record& fill(int id) { return rows_[id]; }

private:
    std::map<int, Record> rows_;
};

enum class RewardKind {
    None = -1,
    Gold = 0,
    Pop = 1,
    Hearts = 2,
    Notes = 3,
    Exp = 4,
    Interior = 6,  // from here to Package, the value names a thing
    Character = 7,
    Dance = 8,
    Song = 9,
    GiftBox = 10,
    DrawTicket = 11,
    Package = 12,
    UnboxedPop = 13,
    Roses = 17,
};

struct Reward {
    RewardKind kind;
    int value;
};

// A currency of None means real money, or nothing to pay.
struct Price {
    RewardKind currency;
    int amount;
};

enum class Sex { Female = 0, Male = 1 };
enum class Job { Dj = 0, Bartender = 1, Dancer = 2, Ticketer = 3 };

enum class ItemKind {
    MusicBox = 0,
    DjBooth = 1,
    Bar = 2,
    Stage = 3,
    Table = 4,
    Chair = 5,
    Door = 6,
    FloorTile = 7,
    Decoration = 8,
    InnerWall = 9,
    InnerWallItem = 10,
    Rug = 11,
    Hanging = 12,
    OuterWall = 13,
    TicketBooth = 14,
    OuterWallItem = 15,
};

// An item code is rotation x 1,000,000 + kind x 10,000 + index.
constexpr int kRotations = 4;
constexpr int kRotationStep = 1'000'000;
constexpr int rotationOf(int code) { return code / kRotationStep; }
constexpr int withoutRotation(int code) { return code % kRotationStep; }
constexpr ItemKind kindOf(int code) { return ItemKind{withoutRotation(code) / 10'000}; }

// Tiles along x and along y.
struct Extent {
    int x;
    int y;
};

struct Item {
    Price listPrice;  // what selling goes by
    Price price;      // after the discount
    int level;        // from which it is sold for gold
    int fame;
    int incomeCap;
    int dancerCapacity;
    int noteStorage;
    Extent size;  // at rotation 0
    int theme;    // the party concept that it suits

    Extent footprint(int rotation) const { return rotation % 2 == 0 ? size : Extent{size.y, size.x}; }
};

struct Character {
    int grade;  // 0 is one star
    Sex sex;
    Job job;
    int gachaGroup;
    int danceSlots;
    int fame;
    int income;
    int jobPercent;  // for a bartender, the speed
    int performanceSeconds;
    int performanceNotes;
    int performanceExp;
    int power;
    std::array<int, 3> specialDances;  // known without a copy; -1 for none
    std::array<int, 3> specialDrinks;  // that a bartender may sell; -1 for none
    int pangPercent;                   // that a chain of Pang scores more
    int pangSeconds;                   // that a round of Pang lasts longer
};

struct Dance {
    int grade;
    int score;
    int gachaGroup;
};

struct Song {
    Price price;
    int requestSeconds;
    Reward requestReward;
    int requestCooldown;
    int genre;
};

struct Recipe {
    int seconds;
    int notes;
    int level;  // from which it is made
};

struct Drink {
    Price price;
    int seconds;
    int servings;
    int goldPerServing;
    int exp;
    int level;     // from which it is sold
    bool special;  // sold only by the bartenders who know it

    int secondsWith(const Character& bartender) const { return seconds - seconds * bartender.jobPercent / 100; }
};

// An extension, a skin, a draw or a pack of some currency.
struct Offer {
    Price price;
    int level;  // from which it is sold
    int amount;
    int repeatDiscountPercent;  // of a ten-pull
    int freeSeconds;            // between two free draws
    int roses;                  // that come with a pack of pop
    int firstPurchaseBonus;
    std::string productId;  // when the platform sells it
};

struct Package {
    std::string name;
    Price price;
    int purchaseLimit;  // 0 for none
    std::string productId;
    std::vector<Reward> contents;
};

// What the platform sells.
struct Product {
    std::string id;
    std::string name;
    int price;  // won
    int amount;
};

struct HotDeal {
    std::string name;
    int price;  // pop
    Reward reward;
    bool repeatable;
    int stock;  // -1 for no limit
};

struct Level {
    int exp;  // at which the level is left
    std::array<Reward, 3> rewards;
    int musicBoxes, bars, stages;  // that may stand in the club
};

struct LevelReward {
    int level;
    Reward reward;
};

struct GiftBox {
    struct Chance {
        Reward reward;
        int weight;
    };
    std::string name;
    std::vector<Chance> chances;
};

struct Gacha {
    struct Chance {
        int group;
        int weight;
    };
    std::vector<Chance> chances;
};

// Line 0 of Story is the main line. Dated has two lines, daily and weekly, whose steps all run at once.
enum class QuestFamily { Story = 0, Event = 1, Mission = 2, Dated = 3 };

// As the quest tables write it, "4000 - 100": the code (gold earned), the parameter (none) and the target.
struct QuestCondition {
    int code;
    int parameter;  // -1 for none
    int target;
};

struct QuestStep {
    QuestFamily family;
    int line;
    int step;
    int unlock;  // Story only
    std::vector<QuestCondition> conditions;
    std::vector<int> finishPrices;  // Story only; pop, one for each condition
    std::vector<Reward> rewards;
};

struct PartyLevel {
    int targetScore;
    int seconds;
    int conceptScore;  // that the host's club must reach to open it
    int openHearts;
    int joinHearts;
    int pangHearts;
    Reward clearReward;

    // Gift boxes.
    int successBox;
    int failureBox;
    int hostBox;
    int luckyBox;
    std::array<int, 3> scorePlaceBoxes;
    std::array<int, 3> popularityPlaceBoxes;

    // For the weekly ranking.
    int basePoints;
    int hostPoints;
    int pointsPerPang;
    std::array<int, 3> scorePlacePoints;
};

struct PartyRank {
    bool byPercentile;  // else by place
    int limit;          // the worst place or percentile that still earns it
    std::array<Reward, 2> rewards;
};

// A floor of the infinite stage.
struct Floor {
    struct Buff {
        int kind;
        int parameter;
        int percent;
    };
    struct Opponent {
        int character;
        std::vector<int> dances;
    };
    int hearts;
    int deckSize;
    int opponentPercent;
    Reward reward;
    std::vector<Buff> buffs;
    std::vector<Opponent> opponents;
};

struct Catalogue {
    Table<Item> items;  // by code without rotation
    Table<Character> characters;
    Table<Dance> dances;
    Table<Song> songs;
    Table<Recipe> recipes;
    Table<Drink> drinks;
    Table<Offer> offers;  // by sales id, such as 50000 for the first extension
    Table<Package> packages;
    std::vector<Product> products;
    Table<HotDeal> hotDeals;
    Table<Level> levels;
    Table<GiftBox> boxes;
    Table<Gacha> gachas;
    Table<PartyLevel> partyLevels;  // by concept x 100 + level
    Table<PartyRank> partyRanks;
    Table<Floor> floors;
    std::vector<QuestStep> quests;
    Table<Reward> attendance;       // 0..27 the days of the cycle, 100..104 the milestones
    Table<Reward> eventAttendance;  // by event x 100 + day, the first day being 1
    std::vector<LevelReward> eventLevelRewards;
    std::map<std::string, int, std::less<>> tuningValues;

    // By its name in the tuning table; `index` picks one of a run, as in "sell_price_2".
    int tuning(std::string_view name) const;
    int tuning(std::string_view name, int index) const;

    const Product* findProduct(std::string_view id) const;
    const QuestStep* findQuest(QuestFamily family, int line, int step) const;
};

// Throws std::runtime_error when a file or a column is missing.
Catalogue loadCatalogue(const std::string& folder);

}  // namespace backend
