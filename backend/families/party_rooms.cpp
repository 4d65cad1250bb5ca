/*
 * Opens, lists, finds and renames parties, and hands out the reward for a cleared level. Rooms are
 * described in two steps: currentParty brings the party up to date, then the rooms view is read in
 * the protocol's terms. Lists and searches call keepPartiesGoing first, so that there are
 * residents' parties to show. The reward for a level passes through party_concepts, where a
 * waiting mark is set when the success is reported and taken away by the claim, which also opens
 * the next level.
 */
#include "backend/families/party_rooms.h"

#include <algorithm>

#include "backend/families/floor.h"
#include "backend/families/gifts.h"
#include "backend/families/party_residents.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kNoParty = 2;
constexpr int kPageSize = 20;
// Ended parties stay in the list for this long, with a remaining time of 0.
constexpr int kListedAfterEnd = 3 * kMinute;
// Counted in bytes: a Hangul syllable takes three in UTF-8, so 42 of them fit.
constexpr std::size_t kLongestName = 127;  // bytes
constexpr std::size_t kLongestPassword = 4;

// Refusals of a new party.
constexpr int kHasParty = 3;
constexpr int kBadName = 4;

constexpr int kBadNewName = 2;

// A user without a row for the concept has cleared nothing yet.
int clearedLevels(Call& call, int theme) {
    return call.db.integer("SELECT cleared_levels FROM party_concepts WHERE user = ? AND concept = ?", call.user, theme)
        .value_or(0);
}

// The room holds as many guests as the club does by its size, whatever "activeGuestLimit" says.
int capacityOf(Call& call) {
    return call.tables.tuning("capacity",
                              required(call.db.integer("SELECT enlarged FROM clubs WHERE user = ?", call.user)));
}

void describeRoom(World& world, Reply reply, int key) {
    // Has to run before the view is read, since it may add scores or end the party.
    const Party party = currentParty(world, key);
    reply.set(required(world.db.row("SELECT * FROM rooms WHERE Party_Key = ?", key)));
    reply.set("Time", std::max<Time>(party.endsAt - world.now, 0));
}

// Everything that can refuse the party is checked before the hearts are paid and the row is
// written. A user who has cleared 2 levels of a concept may open its levels 0, 1 and 2.
void openParty(Call& call) {
    const Request& request = call.request;
    Party party{.host = call.user,
                .name = request.text("RoomName", kLongestName),
                .theme = request.integer("Concept", 0, kPartyConcepts - 1),
                .level = request.integer("Party_Grade", 0, kPartyLevels - 1),
                .guestLimit = capacityOf(call),
                .password = request.text("Password", kLongestPassword)};
    // The level before it cleared, and the club furnished for it, as the game's cards show.
    require(party.level <= clearedLevels(call, party.theme) &&
            rulesOf(call, party).conceptScore <= ClubFloor(call, call.user).conceptScore(call.tables, party.theme));
    // Also refuses a user who has not yet left a party that is over.
    require(!partyNotLeft(call, call.user), kHasParty);
    require(!hasBannedWord(party.name), kBadName);
    pay(call, {RewardKind::Hearts, rulesOf(call, party).openHearts});

    party = addParty(call, party);
    // addParty seats nobody, so the host is let in here like any other member; the row is then
    // read back for its id and partner uses.
    letIn(call, party.key, call.user, standIn(request));
    const Row host = memberInside(call, party);
    call.reply.set("Party_Key", party.key).set("RoomName", party.name);
    call.reply.set("Participants_Key", host.integer("id")).set("nikita", host.integer("partner_uses"));
    describeBalances(call);
}

// The newest first. "Type" is a concept, or -1 for all.
void listParties(Call& call) {
    keepPartiesGoing(call);
    // Pages go by id: a negative "LastParty_Key" starts at the newest party, any other lists those
    // older than it. The keys are collected first, as describing a room can change the parties.
    for (const int key : call.db.integers(R"(
        SELECT id FROM parties WHERE ends_at > ?1 AND (?2 < 0 OR id < ?2) AND (?3 < 0 OR concept = ?3)
        ORDER BY id DESC LIMIT ?4)",
                                          call.now - kListedAfterEnd, call.request.integer("LastParty_Key"),
                                          call.request.integer("Type"), kPageSize)) {
        describeRoom(call, call.reply.append("PartyRoomList"), key);
    }
}

void searchParty(Call& call) {
    keepPartiesGoing(call);
    // A host may have several parties on record; the first row is the newest that has not run out.
    const auto key = call.db.integer(R"(
        SELECT parties.id FROM parties JOIN users ON users.id = host
        WHERE nickname = ? AND ends_at > ? ORDER BY parties.id DESC)",
                                     call.request.text("strNickname"), call.now);
    describeRoom(call, call.reply, required(key, kNoParty));
}

// "userKey" is the owner of the club that was entered, who need not be the one asking.
void getClubParty(Call& call) {
    const Party party = currentParty(call, call.request.integer("Party_Key"), kNoParty);
    // Those still waiting at the door are found too, unlike with memberInside.
    call.reply.set("Participants_Key", required(findMember(call, party.key, call.user), kNoParty).integer("id"));
    describeRoom(call, call.reply, party.key);
}

void renameParty(Call& call) {
    const std::string name = call.request.text("RoomName", kLongestName);
    require(!hasBannedWord(name), kBadNewName);
    // The host in the condition is the permission check: for anybody else no row changes and the
    // request is refused.
    require(call.db.run("UPDATE parties SET name = ? WHERE id = ? AND host = ?", name,
                        call.request.integer("Party_Key"), call.user) > 0);
}

void claimClearReward(Call& call) {
    const int theme = call.request.integer("ConceptNum", 0, kPartyConcepts - 1);
    // Read before the update raises the count, because the old count is the level just cleared:
    // with 2 cleared, the reward is that of level 2 and the count becomes 3.
    const Party cleared{.name = {}, .theme = theme, .level = clearedLevels(call, theme)};
    // Testing and clearing reward_waits in one statement makes a second claim change no row and be
    // refused.
    require(call.db.run(R"(
        UPDATE party_concepts SET cleared_levels = cleared_levels + 1, reward_waits = 0
        WHERE user = ? AND concept = ? AND reward_waits)",
                        call.user, theme) > 0);
    sendGift(call, call.user, {rulesOf(call, cleared).clearReward, "파티 클리어 보상"});
}

}  // namespace

// Ordering by the host's role puts players' parties first only while Player has a lower number
// than Resident.
std::optional<int> runningPartyOf(World& world, int user) {
    return world.db.integer(R"(
        SELECT party FROM party_members JOIN parties ON parties.id = party JOIN users ON users.id = host
        WHERE user = ? AND NOT gone AND ends_at > ? ORDER BY role, party_members.id DESC)",
                            user, world.now);
}

void describeParty(Call& call) {
    const bool resident = roleOf(call, call.user) == Role::Resident;
    // Started before the lookup, so that a resident's new party can already be found.
    if (resident) keepPartiesGoing(call);
    call.reply.set("PartyKey",
                   (resident ? runningPartyOf(call, call.user) : partyNotLeft(call, call.user)).value_or(-1));
}

void describeConcepts(Call& call) {
    for (int theme = 0; theme < kPartyConcepts; ++theme) {
        const auto row = call.db.row("SELECT * FROM party_concepts WHERE user = ? AND concept = ?", call.user, theme);
        // The client counts concepts from 1, so concept 0 goes out as "ConceptNum1".
        const std::string number = std::to_string(theme + 1);
        call.reply.set("ConceptNum" + number, row ? row->integer("cleared_levels") : 0);
        call.reply.set("ConceptReward" + number, row ? row->integer("reward_waits") : 0);
    }
}

extern const Family kPartyRoomsFamily = {
    .routes =
        {
            {112, openParty},
            {117, listParties},
            {170, renameParty},
            {210, getClubParty, Sender::User, kAnyCaller},
            {235, claimClearReward},
            {273, searchParty},
        },
};

}  // namespace backend
