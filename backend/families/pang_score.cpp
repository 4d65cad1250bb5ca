#include "backend/families/pang_score.h"

#include <algorithm>
#include <string>

namespace backend {
namespace {

constexpr int kBaseSeconds = 20;

// A chain is scored when it is released, and the next is released only once the board is full again. A new block
// drops into its column in four ticks of 33 ms, and a column takes one at a time: so in that time the board refills
// seven blocks at the most, and a longer chain takes as many refills as it has sevens. The countdown stops while the
// board refills, so it is the real time that counts.
constexpr int kTickMillis = 33;
constexpr int kRefillTicks = 4;
constexpr int kColumns = 7;

constexpr int kMostFriends = 4;
constexpr int kPercentPerStar = 2;

// A friend adds their character's stars, twice, in percent.
int mostFriendPercent(const Catalogue& tables, PangGame game) {
    int stars = 0;
    for (const int id : tables.characters.ids()) stars = std::max(stars, tables.characters[id].grade + 1);
    return stars * kPercentPerStar * (game == PangGame::Couple ? 1 : kMostFriends);
}

}  // namespace

PangDeck pangDeckOf(World& world, int user) {
    const Row main = required(world.db.row(R"(
        SELECT character, DancePang0, DancePang1, DancePang2, DancePang3, DancePang4
        FROM characters JOIN users ON characters.id = main_character WHERE users.id = ?)",
                                           user));
    PangDeck deck{main.integer("character"), {}};
    for (std::size_t slot = 0; slot < deck.dances.size(); ++slot) {
        deck.dances[slot] = main.integer("DancePang" + std::to_string(slot));
    }
    return deck;
}

int pangRoundSeconds(const Catalogue& tables, int character) {
    return kBaseSeconds + tables.characters[character].pangSeconds;
}

// As if each refill brought a chain of seven blocks, with a combo one longer than the last, of the slot with the best
// dance, shared with the partner, and with friends of the highest grade.
std::int64_t mostPangScore(const Catalogue& tables, const PangDeck& deck, PangGame game, Time seconds) {
    // The clock counts whole seconds, and the first chain needs no refill before it.
    const std::int64_t refills = (std::max<Time>(seconds, 0) + 1) * 1000 / (kTickMillis * kRefillTicks) + 1;
    const int blockScore = tables.tuning("pang_block_score");
    std::int64_t mostARefill = 0;
    for (const int dance : deck.dances) {
        const bool set = dance != kNoDance;
        const std::int64_t chain = kColumns * blockScore + (set ? tables.dances[dance].score : 0);
        mostARefill = std::max(mostARefill, game == PangGame::Couple && set ? 2 * chain : chain);
    }
    // In percent: the character's bonus, and the combo, which grows by one with each chain.
    const int characterPercent = tables.characters[deck.character].pangPercent;
    const std::int64_t percents = refills * (100 + characterPercent) + refills * (refills - 1) / 2;
    const std::int64_t total = mostARefill * percents / 100;
    return total * (100 + mostFriendPercent(tables, game)) / 100;
}

}  // namespace backend
