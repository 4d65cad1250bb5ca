// What members do: coming in, moving about, taking points, talking and leaving.

#include <algorithm>

#include "backend/families/party_state.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The request's "type". Arrive queues the caller at the door, Join pays and moves them inside, and
// Refresh only fetches the same reply again.
enum class Entry { Join = 0, Refresh = 1, Arrive = 2 };

// Refusals at the door.
constexpr int kFull = 3;
constexpr int kEnded = 4;
// Also the answer to a newcomer at a party that has ended; one who already waits there gets kEnded
// instead.
constexpr int kNoSuchParty = 5;
constexpr int kWrongPassword = 6;

constexpr int kBadLine = 2;
constexpr int kChatLines = 50;
constexpr int kClockSlack = 30;  // seconds by which a client's clock may be ahead

Party namedParty(Call& call, int refusal = kFailed) {
    return currentParty(call, call.request.integer("Party_Key"), refusal);
}

// Entering or fetching the chat sets seen_at anew, and listMembers derives a player's Onoff_Time
// from it: seen at 1000 and listed at 1012, they show 12.
void markSeen(Call& call, const Party& party) {
    call.db.run("UPDATE party_members SET seen_at = ? WHERE party = ? AND user = ?", call.now, party.key, call.user);
}

bool mayPass(Call& call, const Party& party) {
    return !party.locked() || call.request.text("Password") == party.password ||
           call.db.exists("SELECT 1 FROM invitations WHERE party = ? AND user = ?", party.key, call.user);
}

void arriveAtDoor(Call& call, const Party& party) {
    // A member passes without the checks below, so one who comes back can still open a party that
    // has ended or whose queue is full.
    if (findMember(call, party.key, call.user)) return;
    require(party.running(), kNoSuchParty);
    require(!partyNotLeft(call, call.user));
    require(mayPass(call, party), kWrongPassword);
    // This limits the queue alone; payAndComeIn checks the room inside against guestLimit.
    require(countWaiting(call, party.key) < call.tables.tuning("party_member_limit"), kFull);
    queueAtDoor(call, party.key, call.user);
}

void payAndComeIn(Call& call, const Party& party) {
    // Being inside already is refused too, so a repeated Join does not pay twice.
    require(required(findMember(call, party.key, call.user), kNoSuchParty).integer("waiting"));
    require(party.running(), kEnded);
    require(countInside(call, party.key) < party.guestLimit, kFull);
    pay(call, {RewardKind::Hearts, rulesOf(call, party).joinHearts});
    letIn(call, party.key, call.user, standIn(call.request));
}

// Residents never look away.
void listMembers(Call& call, const Party& party) {
    // Rows marked gone are not filtered out, so whoever left after the end stays listed with their
    // score.
    call.reply.setList("ParticipantsUser", call.db.rows(R"(
        SELECT character_cards.*, party_members.id AS Participants_Key, waiting AS State, x, y, direction,
               rewarded AS reward, votes_left AS recommend, pang_games AS PangCount,
               popularity AS receiveScore, score AS userExcitingScore, iif(role = ?, ? - seen_at, 0) AS Onoff_Time,
               shardingKey, member_no, lv, cards.sex, age, strNickName, strTalk, photo0, party_tier AS lastweekTier
        FROM party_members JOIN users ON users.id = user JOIN cards ON cards.userKey = user
                           JOIN character_cards ON Character_Key = mainCharacter
        WHERE party = ? ORDER BY party_members.id)",
                                                        Role::Player, call.now, party.key));
}

void enterParty(Call& call) {
    const Party party = namedParty(call, kNoSuchParty);
    const Entry entry = call.request.choice("type", Entry::Arrive);
    if (entry == Entry::Arrive) arriveAtDoor(call, party);
    if (entry == Entry::Join) payAndComeIn(call, party);
    // Read after both steps, since Arrive may have just made the row. A Refresh by someone who is
    // no member is refused here.
    const Row member = required(findMember(call, party.key, call.user), kNoSuchParty);
    // Before listMembers, so that a player's own Onoff_Time comes out as 0.
    markSeen(call, party);

    call.reply.set("Time", std::max<Time>(party.endsAt - call.now, 0)).set("Party_achieve", party.phase);
    call.reply.set("RoomName", party.name)
        .set("Password", party.password)
        .set("nikita", member.integer("partner_uses"));
    listMembers(call, party);
    describeBalances(call);
}

// A party that is gone with its host's account is left already.
void leaveParty(Call& call) {
    // Asked before namedParty, which refuses a missing party, so leaving twice ends quietly.
    if (!findMember(call, call.request.integer("Party_Key"), call.user)) return;
    Party party = namedParty(call);
    if (party.running() && party.host == call.user) endParty(call, party, PartyPhase::Failed);

    call.db.run("DELETE FROM party_actions WHERE party = ?1 AND (sender = ?2 OR receiver = ?2)", party.key, call.user);
    call.db.run("UPDATE party_members SET gone = 1 WHERE party = ? AND user = ?", party.key, call.user);
    // Only the row of someone who was inside a party that is over survives this, marked gone and
    // with its score. Those who were waiting, or who leave while it runs, lose theirs.
    call.db.run("DELETE FROM party_members WHERE party = ? AND user = ? AND (waiting OR ?)", party.key, call.user,
                party.running());
    postChat(call, party.key, userRow(call, call.user).text("nickname") + "님이 나가셨습니다.");
}

void moveAvatar(Call& call) {
    const auto [x, y, direction] = standIn(call.request);
    call.db.run("UPDATE party_members SET x = ?, y = ?, direction = ? WHERE id = ?", x, y, direction,
                memberInside(call, namedParty(call)).integer("id"));
}

void listActions(Call& call) {
    const int key = call.request.integer("Party_Key");
    // Called for its effects, not its result: the residents take their turns and an overdue party
    // ends before the rows are read. Checking storedParty first means that a missing party is not
    // refused.
    if (storedParty(call, key)) currentParty(call, key);
    call.reply.setList("ActionPopupList", call.db.rows(R"(
        SELECT party_actions.id AS PopupKey, sender AS SenduserKey, nickname AS SenduserNickName,
               action AS ActionNum, points AS ActionScore
        FROM party_actions JOIN users ON users.id = sender WHERE party = ? AND receiver = ? ORDER BY party_actions.id)",
                                                       key, call.user));
}

// An action that has lapsed, with its sender's leaving or the party's end, brings nothing.
void takeAction(Call& call) {
    Party party = namedParty(call);
    // Deleting and reading in one statement makes each bubble count once: a second tap finds no
    // row and adds nothing.
    if (const auto points =
            call.db.integer("DELETE FROM party_actions WHERE id = ? AND party = ? AND receiver = ? RETURNING points",
                            call.request.integer("PopupKey"), party.key, call.user)) {
        call.db.run("UPDATE party_members SET popularity = popularity + ? WHERE party = ? AND user = ?", *points,
                    party.key, call.user);
        addPartyScore(call, party, call.user, *points);
    }
    call.reply.set("Party_achieve", party.phase);
}

void reportTimeUp(Call& call) {
    Party party = namedParty(call);
    require(findMember(call, party.key, call.user).has_value());
    // With endsAt at 1000, a report at 970 ends the party, while one at 969 leaves it running and
    // is answered with that phase.
    if (party.running() && party.endsAt - call.now <= kClockSlack) endParty(call, party, PartyPhase::Failed);
    call.reply.set("Party_achieve", party.phase);
}

// The client puts the speaker's name before the words, so it has to be their own.
void postLine(Call& call) {
    const Party party = namedParty(call);
    const std::string line = call.request.text("Content");
    // Someone named Mina may post "Mina: hello" but not "Leo: hello". Members who still wait at
    // the door may talk as well.
    require(findMember(call, party.key, call.user) &&
            line.starts_with(userRow(call, call.user).text("nickname") + ": "));
    require(!hasBannedWord(line), kBadLine);
    postChat(call, party.key, line, call.user);
}

void listLines(Call& call) {
    const Party party = namedParty(call);
    require(findMember(call, party.key, call.user).has_value());
    markSeen(call, party);
    // The inner query picks the newest lines and the outer one puts them back in order, oldest
    // first: of 60 lines, the first 10 drop out. Type is 1 for a spoken line and 0 for a notice.
    call.reply.setList("ChattingList", call.db.rows(R"(
        SELECT * FROM (SELECT id AS Chatting_Key, line AS Content, speaker IS NOT NULL AS Type FROM party_chat
                       WHERE party = ? ORDER BY id DESC LIMIT ?)
        ORDER BY Chatting_Key)",
                                                    party.key, kChatLines));
}

}  // namespace

extern const Family kPartyTimeFamily = {
    .routes =
        {
            {113, enterParty},
            {118, leaveParty},
            {128, listActions},
            {129, takeAction},
            {133, moveAvatar},
            {167, reportTimeUp},
            {191, postLine},
            {192, listLines},
        },
};

}  // namespace backend
