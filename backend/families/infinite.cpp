// The infinite stage: deck presets, and challenges, which the backend scores by itself.

#include <map>
#include <tuple>

#include "backend/families/characters.h"
#include "backend/families/gifts.h"
#include "backend/families/infinite_score.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "base/containers.h"

namespace backend {
namespace {

// savePreset fills the columns by position, so their order and number must match its fourteen
// values.
constexpr Sql kSchema = R"(
    -- Named as on the wire. An empty place has no row.
    CREATE TABLE IF NOT EXISTS deck_places (
        user           INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        team           INTEGER NOT NULL,
        num            INTEGER NOT NULL,
        CharacterIndex INTEGER NOT NULL,
        DanceIndex0 INTEGER, DanceIndex1 INTEGER, DanceIndex2 INTEGER, DanceIndex3 INTEGER, DanceIndex4 INTEGER,
        DanceIndex5 INTEGER, DanceIndex6 INTEGER, DanceIndex7 INTEGER, DanceIndex8 INTEGER, DanceIndex9 INTEGER,
        PRIMARY KEY (user, team, num)
    ) WITHOUT ROWID;
)";

constexpr int kLost = 4;
constexpr int kPresets = 3;
constexpr int kDeckPlaces = 9;
constexpr int kScoringDances = 6;
// Stands for an empty place, in a preset as in a sent deck.
constexpr int kNobody = -1;

void listPresets(Call& call) {
    call.reply.setList("teamAllInfo", call.db.rows("SELECT * FROM deck_places WHERE user = ?", call.user));
}

// A preset is only a wish: the client casts it from what the player owns when it is loaded.
void savePreset(Call& call) {
    const int team = call.request.integer("team", 0, kPresets - 1);
    const std::vector<Request> places = call.request.list("teamInfo");
    require(places.size() == kDeckPlaces);
    // The old rows go first: a place that is now empty sends nothing to overwrite its row, and a
    // place that is filled again would clash with the primary key.
    call.db.run("DELETE FROM deck_places WHERE user = ? AND team = ?", call.user, team);
    for (int place = 0; place < kDeckPlaces; ++place) {
        const int character = places[place].integer("CharacterIndex");
        if (character == kNobody) continue;
        require(call.tables.characters.has(character));
        // Takes the slots as separate arguments, since the insert binds one value a column; an
        // empty slot is stored as kNoDance.
        const auto store = [&](auto... dances) {
            require(((dances == kNoDance || call.tables.dances.has(dances)) && ...));
            call.db.run("INSERT INTO deck_places VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", call.user, team,
                        place, character, dances...);
        };
        std::apply(store, places[place].numbered<std::tuple_size_v<DanceSlots>>("DanceIndex"));
    }
}

// Empty slots and empty places are left out, so the size of the result is the number of characters
// in the deck.
std::vector<DeckMember> sentDeck(const Request& request) {
    std::vector<DeckMember> deck;
    for (const Request& place : request.list("BattleCharacterInfo")) {
        DeckMember member{place.integer("CharacterIndex")};
        for (const int dance : place.numbered<kScoringDances>("DanceIndex")) {
            if (dance != kNoDance) member.dances.push_back(dance);
        }
        if (member.character != kNobody) deck.push_back(member);
    }
    return deck;
}

// Counts over the whole deck before asking the database, since two members may need the same
// character or dance. If two members have dance 7 and it is special to one of them, the count is 2
// - 1, and one owned copy is enough.
void requireOwned(Call& call, const std::vector<DeckMember>& deck) {
    std::map<int, int> characters;
    std::map<int, int> copies;
    for (const DeckMember& member : deck) {
        const Character& character = call.tables.characters[member.character];
        require(std::ssize(member.dances) <= character.danceSlots);
        ++characters[member.character];
        for (const int dance : member.dances) ++copies[dance];
        // Takes off one use for a member that has its special dance in the slots. A special dance
        // that nobody uses stays at zero, which asks for no copy.
        for (const int dance : character.specialDances) copies[dance] -= base::contains(member.dances, dance);
    }
    for (const auto& [character, count] : characters) {
        require(call.db.integer("SELECT count(*) FROM characters WHERE user = ? AND character = ?", call.user,
                                character) >= count);
    }
    for (const auto& [dance, count] : copies) {
        require(
            call.db.integer("SELECT copies FROM dances WHERE user = ? AND dance = ?", call.user, dance).value_or(0) >=
            count);
    }
}

// "clientScore" is not believed.
void challenge(Call& call) {
    const int number = call.request.integer("BattleMission");
    // Just the floor that the player has reached can be fought, so a cleared floor does not give
    // its reward again.
    require(number == userRow(call, call.user).integer("infinite_floor"));
    const Floor& floor = call.tables.floors[number];
    const std::vector<DeckMember> deck = sentDeck(call.request);
    require(!deck.empty() && std::ssize(deck) <= floor.deckSize);
    requireOwned(call, deck);
    // The hearts are paid before the scores are compared, so a lost challenge costs them as well.
    pay(call, {RewardKind::Hearts, floor.hearts});

    // A draw wins.
    const bool won = deckScore(call.tables, floor, deck) >= floorScore(call.tables, floor);
    if (won) {
        call.db.run("UPDATE users SET infinite_floor = ? WHERE id = ?", number + 1, call.user);
        sendGift(call, call.user, {floor.reward, "스테이지" + std::to_string(number + 1) + " 클리어 보상"});
    } else {
        call.reply.set("RESULT", kLost);
    }
    // `won` adds 0 or 1: after floor 12 the reply says 13 on a win, as the stored floor does, and
    // 12 on a loss.
    call.reply.set("BattleMission", number + won);
    describeBalances(call);
}

}  // namespace

extern const Family kInfiniteFamily{.schema = kSchema,
                                    .routes = {{236, challenge}, {292, savePreset}, {293, listPresets}}};

}  // namespace backend
