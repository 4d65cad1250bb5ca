// The shop's draws of characters and dances, and the collection books that they fill.

#include <algorithm>

#include "backend/families/characters.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// One row per user, so a ten-pull of dances also ends the offer to repeat one of characters, and
// the other way round.
constexpr Sql kSchema = R"(
    -- The reveal of the latest ten-pull offers to draw the same again, one discount step more each time, until the
    -- player leaves it: for another draw, or by logging in again.
    CREATE TABLE IF NOT EXISTS ten_pulls (
        user    INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        product INTEGER NOT NULL,  -- its sales id
        repeats INTEGER NOT NULL   -- the steps that drawing it again takes off
    ) WITHOUT ROWID;
)";

// Sales ids. The draw for pop follows the one for gold.
constexpr int kFirstFreeDraw = 80000;
constexpr int kCharacterForGold = 80004;
constexpr int kDanceForGold = 80006;
constexpr int kTenCharacters = 80008;
constexpr int kTenDances = 80009;

// Gacha tables from this number on hold dances, those below it characters. giveFrom relies on this
// split, so free slots 0 and 1 give characters, 2 and 3 dances.
constexpr int kFirstDanceGacha = 100;
constexpr int kFreeGachas[] = {39, 40, 111, 112};  // by slot
constexpr int kMostRepeats = 3;
// The count is tested before the draw only, so a player with 99 may end up with 109.
constexpr int kMostCharactersBeforeTen = 99;  // that a ten-pull of characters may start with

// The prize goes into whichever reply is passed: the top level for a single draw, a list entry of
// its own for each card of a ten-pull.
void giveFrom(Call& call, int gacha, Reply prize) {
    if (gacha >= kFirstDanceGacha) {
        const int dance = drawDance(call, gacha);
        addDance(call, call.user, dance);
        prize.set("DanceIndex", dance);
    } else {
        const int character = drawCharacter(call, gacha);
        prize.set("Character_Key", addCharacter(call, call.user, character)).set("Character_Index", character);
    }
}

// Takes a world and a user instead of a call, so that it can also serve as the login hook of the
// family.
void forgetTenPullOf(World& world, int user) { world.db.run("DELETE FROM ten_pulls WHERE user = ?", user); }

// Another draw means that the player has left the reveal.
void forgetTenPull(Call& call) { forgetTenPullOf(call, call.user); }

void drawOne(Call& call, int productForGold, int gachaForGold, int gachaForPop) {
    const int forPop = call.request.integer("action", 0, 1);
    forgetTenPull(call);
    // Choosing pop adds 1 to the sales id: a character costs the price of 80004 in gold or of
    // 80005 in pop.
    pay(call, call.tables.offers[productForGold + forPop].price);
    giveFrom(call, forPop ? gachaForPop : gachaForGold, call.reply);
    describeBalances(call);
    call.reply.set("money", balanceOf(call, call.user, RewardKind::Gold));
}

// The tenth comes from a better table.
void drawTen(Call& call, int product, const char* listKey, int gachaForNine, int gachaForTenth) {
    const Offer& offer = call.tables.offers[product];
    const int repeats = call.request.integer("type", 0, kMostRepeats);
    // The client names the discount step it was shown, and it must match the stored one for the
    // same product. Step 0 is a fresh pull at full price and needs no row.
    require(repeats == 0 || call.db.exists("SELECT 1 FROM ten_pulls WHERE user = ? AND product = ? AND repeats = ?",
                                           call.user, product, repeats));
    // Stores the step that the next repeat must name. The steps run 0, 1, 2, 3 and then stay at 3,
    // so the discount stops growing.
    call.db.run("REPLACE INTO ten_pulls VALUES (?, ?, ?)", call.user, product, std::min(repeats + 1, kMostRepeats));
    Price price = offer.price;
    // At 10 percent a step, the second repeat of a pull for 1000 takes off 10 * 2 * 1000 / 100 =
    // 200 and costs 800. The price is a copy, so the table keeps the full amount.
    price.amount -= offer.repeatDiscountPercent * repeats * price.amount / 100;
    pay(call, price);
    for (int card = 0; card < 9; ++card) giveFrom(call, gachaForNine, call.reply.append(listKey));
    giveFrom(call, gachaForTenth, call.reply.append(listKey));
    describeBalances(call);
}

void buyCharacter(Call& call) { drawOne(call, kCharacterForGold, 6, 8); }
void buyDance(Call& call) { drawOne(call, kDanceForGold, 106, 108); }
void buyTenCharacters(Call& call) {
    // Tested before drawTen, which already records the pull and takes the payment.
    require(*call.db.integer("SELECT count(*) FROM characters WHERE user = ?", call.user) <= kMostCharactersBeforeTen);
    drawTen(call, kTenCharacters, "Characters", 37, 38);
}
void buyTenDances(Call& call) { drawTen(call, kTenDances, "Dances", 109, 110); }

void drawForFree(Call& call) {
    const int slot = call.request.integer("type", 0, std::size(kFreeGachas) - 1);
    // An earlier draw blocks this one if it came after this moment. The slack moves the moment
    // later, which shortens the wait a little for a client whose clock runs ahead. A slot never
    // drawn has no row and passes.
    const Time latest = call.now + kClockSlack - call.tables.offers[kFirstFreeDraw + slot].freeSeconds;
    require(!call.db.exists("SELECT 1 FROM free_draws WHERE user = ? AND slot = ? AND drawn_at > ?", call.user, slot,
                            latest));
    call.db.run("INSERT OR REPLACE INTO free_draws VALUES (?, ?, ?)", call.user, slot, call.now);
    forgetTenPull(call);
    giveFrom(call, kFreeGachas[slot], call.reply);
}

void listCharacterBook(Call& call) {
    call.reply.setList(
        "CharacterBook",
        call.db.rows("SELECT character AS Character_Index FROM character_book WHERE user = ?", call.user));
}

// The dances table serves as the book itself, whereas characters have a separate table for theirs.
void listDanceBook(Call& call) {
    call.reply.setList("DanceBook", call.db.rows("SELECT dance AS DanceIndex FROM dances WHERE user = ?", call.user));
}

}  // namespace

extern const Family kDrawsFamily = {
    .schema = kSchema,
    .routes =
        {
            {110, buyCharacter},
            {159, buyDance},
            {216, listCharacterBook},
            {217, listDanceBook},
            {274, buyTenCharacters},
            {275, buyTenDances},
            {277, drawForFree},
        },
    .loggedIn = forgetTenPullOf,
};

}  // namespace backend
