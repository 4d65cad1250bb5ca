// The seeded clubs are written against the tables by hand, so a change of the tables can spoil them.

#include <gmock/gmock.h>

#include <set>

#include "backend/families/layout.h"
#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using ::testing::Contains;
using Tile = std::pair<int, int>;

// Facing must be 0 to 3, since it indexes the array without wrapping. Facing 1 takes {2, 5} to {2,
// 6}, and facing 3 takes it to {2, 4}.
Tile stepFrom(Tile tile, int facing) {
    constexpr Tile kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return {tile.first + kSteps[facing].first, tile.second + kSteps[facing].second};
}

// Lays a club out as the client would, and fails the test where two things meet.
class Survey {
public:
    // The size has to be set before the loop, because add() needs it both for the floor's edge and
    // for the row of the entrance. Overlaps are reported while the layout is being read, with the
    // item's code in the trace.
    Survey(const Catalogue& tables, int size, const Json::Value& layout) : size_(size) {
        for (const Json::Value& element : layout["Interior"]) {
            const int code = element["Item_Index"].asInt();
            SCOPED_TRACE(code);
            // The code carries its rotation: without it, it is the index into the table of items,
            // and with it, it decides which way the footprint lies.
            const Extent extent = tables.items[withoutRotation(code)].footprint(rotationOf(code));
            add(code, {element["x"].asInt(), element["y"].asInt()}, extent);
        }
    }

    // Only the layer of tables blocks the way, so rugs, floor tiles, hangings and wall items can
    // be walked over or past.
    bool isFree(Tile tile) const { return isOnFloor(tile) && !taken_.contains({ItemKind::Table, tile}); }

    // Floods the floor from the entrance, then looks at the four sides of each goal. A goal stands
    // on a taken tile itself, so it counts as reached when a tile beside it is.
    void expectEverythingReachable() const {
        ASSERT_TRUE(isFree(entrance_));
        std::set<Tile> reached;
        walk(entrance_, reached);
        for (const Tile& goal : goals_) {
            bool beside = false;
            for (int facing = 0; facing < 4; ++facing) {
                const Tile next = stepFrom(goal, facing);
                beside |= reached.contains(next);
                // Whoever gets up from a chair may step to any side of it, and must find the way out from there.
                EXPECT_TRUE(!isFree(next) || reached.contains(next)) << "shut in " << next.first << ", " << next.second;
            }
            EXPECT_TRUE(beside) << goal.first << ", " << goal.second;
        }
    }

private:
    bool isOnFloor(Tile tile) const {
        return std::min(tile.first, tile.second) >= 0 && std::max(tile.first, tile.second) < size_;
    }

    // A tile beyond the floor fails without being recorded; a tile on it fails when emplace finds
    // it already taken in the same layer.
    void take(ItemKind layer, Tile tile) {
        EXPECT_TRUE(isOnFloor(tile) && taken_.emplace(layer, tile).second) << tile.first << ", " << tile.second;
    }

    void add(int code, Tile at, Extent extent) {
        switch (const ItemKind kind = kindOf(code)) {
            case ItemKind::TicketBooth: return;
            // The entrance is the tile in the last row at the door's position. The door then goes
            // on as an outer wall item, so it clashes with whatever else hangs at that place.
            case ItemKind::Door: entrance_ = {at.first, size_ - 1}; [[fallthrough]];
            case ItemKind::OuterWallItem: return addToWall(ItemKind::OuterWallItem, at.first, extent);
            case ItemKind::InnerWallItem: return addToWall(kind, at.first, extent);
            case ItemKind::FloorTile:
            case ItemKind::Rug:
            // Each of these kinds is a layer of its own: a rug may lie under a table, but two rugs
            // may not overlap.
            case ItemKind::Hanging: return cover(kind, at, extent);
            case ItemKind::DjBooth:
            case ItemKind::Bar:
                // This row lies on the side opposite to the rotation: one step to x - 1 for
                // rotation 0 and to y - 1 for rotation 1. The sum must stay below 4 for stepFrom.
                // Falling through then makes the booth or bar a goal and lays its own footprint.
                cover(ItemKind::Table, stepFrom(at, rotationOf(code) + 2), extent);  // the staff's row
                [[fallthrough]];
            case ItemKind::Chair: goals_.push_back(at); [[fallthrough]];
            default: cover(ItemKind::Table, at, extent);
        }
    }

    void addToWall(ItemKind layer, int position, Extent extent) {
        // One number holds both the wall and the place along it: kWallAlongY + 3 becomes {3, 1},
        // and 3 alone becomes {3, 0}. Here y only tells the walls apart. The longer side is laid
        // along x, whichever way the item is turned.
        cover(layer, {position % kWallAlongY, position / kWallAlongY}, {std::max(extent.x, extent.y), 1});
    }

    void cover(ItemKind layer, Tile at, Extent extent) {
        for (int x = 0; x < extent.x; ++x) {
            for (int y = 0; y < extent.y; ++y) take(layer, {at.first + x, at.second + y});
        }
    }

    // Each tile is entered once, as insert refuses a repeat; together with the floor's edge this
    // ends the recursion.
    void walk(Tile from, std::set<Tile>& reached) const {
        if (!isFree(from) || !reached.insert(from).second) return;
        for (int facing = 0; facing < 4; ++facing) walk(stepFrom(from, facing), reached);
    }

    int size_;
    // Lies off the floor, so a layout without a door fails the first check of
    // expectEverythingReachable.
    Tile entrance_{-1, -1};
    std::set<std::pair<ItemKind, Tile>> taken_;  // all furniture shares the layer of tables
    std::vector<Tile> goals_;
};

class BackendSeed : public BackendTest {
protected:
    // Both the floor's size and the layout come from the client's replies, so the survey judges
    // what a player would be shown.
    Survey survey(const Player& owner) {
        return {tables(), kSmallestFloor + client.gameData(owner)["Enlarged"].asInt(), client.send(owner, 104)};
    }
};

TEST_F(BackendSeed, EveryClubIsSoundAndStaffedFromItsOwnersCharacters) {
    std::vector<int> users;
    inWorld([&](World& world) { users = world.db.integers("SELECT id FROM users"); });
    EXPECT_GE(users.size(), 23u);
    const std::string visitor = client.newPlayer("구경꾼").token;
    for (const int key : users) {
        SCOPED_TRACE(key);
        // The visitor's token is combined with the key of the club's owner, so the requests below
        // ask about a club that is not the sender's.
        const Player owner{.token = visitor, .key = key};  // as a visitor looks at it
        survey(owner).expectEverythingReachable();

        const Json::Value layout = client.send(owner, 104);
        std::vector<int> working = column(client.send(owner, 153)["StageCharacterList"], "Character_Key");
        working.push_back(client.gameData(owner)["mainCharacter"].asInt());
        for (const ItemKind kind : {ItemKind::DjBooth, ItemKind::Bar, ItemKind::TicketBooth}) {
            working.push_back(firstOfKind(layout, kind)["Character_Key"].asInt());
        }
        // IsSubsetOf pairs each working key with a listed one of its own. A character that belongs
        // to somebody else fails, and so does one that holds two posts, unless the list has its
        // key twice.
        EXPECT_THAT(working, ::testing::IsSubsetOf(column(client.send(owner, 111)["Character"], "Character_Key")));
        EXPECT_EQ(firstOfKind(layout, ItemKind::DjBooth)["STATE"], 2);
        EXPECT_FALSE(client.send(owner, 179)["Guest"].empty());
        EXPECT_FALSE(client.send(owner, 207)["SocialList"].empty());
        EXPECT_THAT(column(client.send(owner, 183)["Music"], "choice"), Contains(1));
    }
}

TEST_F(BackendSeed, NoSeededNicknameEndsInTheHonorificThatTheGameAddsToIt) {
    std::vector<int> honoured;
    inWorld([&](World& world) { honoured = world.db.integers("SELECT id FROM users WHERE nickname LIKE ?", "%님"); });
    EXPECT_THAT(honoured, ::testing::IsEmpty());
}

TEST_F(BackendSeed, TheStartingKitCarriesANewPlayerThroughTheLessons) {
    const Player player = client.newPlayer("새내기");
    const Survey floor = survey(player);
    floor.expectEverythingReachable();
    for (const Tile& tile : {Tile{4, 0}, {0, 4}, {0, 5}, {1, 4}, {1, 5}, {0, 7}, {1, 7}})
        EXPECT_TRUE(floor.isFree(tile));

    const Json::Value avatar = client.gameData(player)["mainCharacter"];
    const Json::Value owned = client.send(player, 111)["Character"];
    // A set, because what matters is that four different jobs are covered: nine characters remain
    // besides the avatar, and several share a job.
    std::set<Job> idleJobs;
    for (const Json::Value& character : owned) {
        const Character& row = tables().characters[character["Character_Index"].asInt()];
        if (character["Character_Key"] == avatar) {
            EXPECT_EQ(row.sex, Sex::Male);
        } else {
            idleJobs.insert(row.job);
        }
        EXPECT_EQ(character["Dance0"], -1);
    }
    EXPECT_EQ(idleJobs.size(), 4u);
    EXPECT_EQ(owned.size(), 10u);

    constexpr int kGoldDraw = 80004;
    // Adds up what the gold must cover: one draw, one composition and one of each item in the list
    // below. The balance may be larger, but not smaller.
    int gold = tables().offers[kGoldDraw].price.amount + tables().tuning("compose_gold", 0);
    for (const int code : {11, 10008, 20025, 30027, 80103, 140009}) gold += tables().items[code].price.amount;
    EXPECT_GE(balances(player).gold, gold);
    // The notes at hand plus those of the first recipe must still fit into the storage of item 11.
    EXPECT_LE(balances(player).notes + tables().recipes[0].notes, tables().items[11].noteStorage);
    // Exactly one song is owned, and it is not chosen yet, unlike in the seeded clubs, where some
    // song must be.
    EXPECT_THAT(column(client.send(player, 183)["Music"], "choice"), ::testing::ElementsAre(0));
}

}  // namespace
}  // namespace backend
