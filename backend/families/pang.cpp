// Rounds of Pang: paid for at the start, and counted for the party at the end.

#include <algorithm>

#include "backend/families/characters.h"
#include "backend/families/friends.h"
#include "backend/families/pang_score.h"
#include "backend/families/party_state.h"
#include "backend/families/wallet.h"
#include "base/containers.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    -- Members who have paid for a round and not yet reported it.
    CREATE TABLE IF NOT EXISTS pang_rounds (
        member     INTEGER PRIMARY KEY REFERENCES party_members ON DELETE CASCADE,
        started_at INTEGER NOT NULL
    );
)";

enum class Partners { WithSpecial = 0, MembersOnly = 1 };

constexpr int kEndedBeforeStart = 3;
constexpr int kEndedBeforeReport = 2;

constexpr int kPartnerShare = 10;  // the partner is sent one part in so many
constexpr int kCoupleIntimacy = 1;

// A round that is started while the last one can still be going on takes its place, and counts as no further game.
void startRound(Call& call) {
    const Party party = currentParty(call, call.request.integer("Party_Key"), kEndedBeforeStart);
    require(party.running(), kEndedBeforeStart);
    const Row member = memberInside(call, party);
    const bool special = call.request.choice("Type", Partners::MembersOnly) == Partners::WithSpecial;
    require(!special || member.integer("partner_uses") > 0, kCannotPay);
    pay(call, {RewardKind::Hearts, rulesOf(call, party).pangHearts});

    const int id = member.integer("id");
    const int seconds = pangRoundSeconds(call.tables, pangDeckOf(call, call.user).character);
    const bool replaces =
        call.db.exists("SELECT 1 FROM pang_rounds WHERE member = ? AND started_at > ?", id, call.now - seconds);
    call.db.run("REPLACE INTO pang_rounds VALUES (?, ?)", id, call.now);
    call.reply.set(required(call.db.row(R"(
        UPDATE party_members SET pang_games = pang_games + ?, partner_uses = partner_uses - ? WHERE id = ?
        RETURNING pang_games AS PangCount, partner_uses AS nikita)",
                                        !replaces, special, id)));
    call.reply.set("Party_achieve", party.phase);
    describeBalances(call);
}

// A partner who has left meanwhile gets nothing.
void rewardPartner(Call& call, const Party& party, int score) {
    const int partner = call.request.integer("ReceiveuserKey");
    const bool member = partner != call.user && findMember(call, party.key, partner);
    if (!member && partner != operatorUser(call)) return;
    addIntimacy(call, call.user, partner, kCoupleIntimacy);
    if (member && score >= kPartnerShare) {
        sendAction(call, party.key, call.user, partner, static_cast<int>(PangGame::Couple), score / kPartnerShare);
    }
}

// Refuses a round that ends sooner than its countdown allows, or scores more than its time allows.
void countRound(Call& call, Party& party, Time started) {
    const int score = call.request.amount("ActionScore");
    const PangGame game = call.request.choice("ActionNum", PangGame::Couple);
    const PangDeck deck = pangDeckOf(call, call.user);
    const Time seconds = call.now - started;
    require(seconds >= pangRoundSeconds(call.tables, deck.character));
    require(score <= mostPangScore(call.tables, deck, game, seconds));

    const std::string line = call.request.text("Content");
    require(line.starts_with(userRow(call, call.user).text("nickname") + "님이 "));
    postChat(call, party.key, line);
    if (game == PangGame::Couple) rewardPartner(call, party, score);
    addPartyScore(call, party, call.user, score);
}

// A report that is sent again counts once. One that comes too late is no refusal, as it has to tell the party's phase.
void reportRound(Call& call) {
    Party party = currentParty(call, call.request.integer("Party_Key"), kEndedBeforeReport);
    const auto round = call.db.row("DELETE FROM pang_rounds WHERE member = ? RETURNING started_at",
                                   memberInside(call, party).integer("id"));
    if (!party.running()) {
        call.reply.set("RESULT", kEndedBeforeReport);
    } else if (round) {
        countRound(call, party, round->time("started_at"));
    }
    call.reply.set("Party_achieve", party.phase);
}

// The deck takes the character's special dances and the dances owned; one that is already in it stays after its copy
// is sold. The deck bounds the round's score, so a dance not owned would raise the bound.
void savePangDances(Call& call) {
    const int key = call.request.integer("Character_Key");
    const Character& character = ownedCharacter(call, call.user, key);
    const PangDances dances = call.request.numbered<std::tuple_size_v<PangDances>>("DancePang");
    const PangDances before = pangDancesOf(call, key);
    for (auto dance = dances.begin(); dance != dances.end(); ++dance) {
        require(*dance == kNoDance || call.tables.dances.has(*dance));
        require(*dance == kNoDance || isSpecialDance(character, *dance) || base::contains(before, *dance) ||
                danceCopies(call, call.user, *dance) > 0);
        // A dance stands in one slot at most.
        require(*dance == kNoDance || std::find(dance + 1, dances.end(), *dance) == dances.end());
    }
    setPangDances(call, key, dances);
}

}  // namespace

extern const Family kPangFamily = {
    .schema = kSchema,
    .addedColumns = {{"pang_rounds", "started_at",
                      "ALTER TABLE pang_rounds ADD COLUMN started_at INTEGER NOT NULL DEFAULT 0"}},
    .routes = {{122, reportRound}, {139, startRound}, {211, savePangDances}},
};

}  // namespace backend
