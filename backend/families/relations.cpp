// What a player does about another: befriending, blocking, reporting, sending a rose, and looking at their profile.

#include "backend/families/friends.h"
#include "backend/families/gifts.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The user is the one reported. Deleting that account removes its reports, while deleting the
// reporter keeps them with an empty reporter, so that column may be null.
constexpr Sql kSchema = R"(
    -- For the operator to read.
    CREATE TABLE IF NOT EXISTS reports (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        user        INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        reporter    INTEGER REFERENCES users ON DELETE SET NULL,
        reason      INTEGER NOT NULL,
        content     TEXT NOT NULL,
        reported_at INTEGER NOT NULL
    );
)";

// There is no change numbered 2; such a value matches no case and ends at the throw after the
// switch in changeRelation.
enum class Change { Unblock = 0, Block = 1, Delete = 3 };

constexpr int kMostFriends = 100;  // besides the operator
constexpr int kDeletionsADay = 10;
constexpr int kLastReportReason = 5;
constexpr Reward kRoseBox{RewardKind::GiftBox, 1};

// Codes given to require along with a refusal. They belong to one request each, so 2 can mean one
// thing when deleting a friend and another when adding one.
constexpr int kTooManyDeletions = 2;
constexpr int kAlreadyFriends = 2;
constexpr int kOneself = 3;
constexpr int kTooManyFriends = 4;

// Neither the caller, nor one of the built-in clubs.
int otherPlayer(Call& call, std::string_view key) {
    const int other = namedUser(call, key);
    const Role role = roleOf(call, other);
    require(other != call.user && role != Role::Operator && role != Role::Theme);
    return other;
}

// A blocked friend is only hidden, and is a friend again once unblocked.
void setBlocked(Call& call, int other, bool blocked) {
    // On conflict only the blocked mark changes, so the friend mark and the intimacy of an
    // existing row survive. A stranger gets a new row.
    call.db.run(
        "INSERT INTO relations (user, other, blocked) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET blocked = ?3",
        call.user, other, blocked);
}

void deleteFriend(Call& call, int other) {
    require(countedToday(call, call.user, Daily::FriendsDeleted) < kDeletionsADay, kTooManyDeletions);
    // The last condition makes the update touch no row when the two are not friends, so the
    // request is refused and does not use up one of the day's deletions. The row itself stays, and
    // with it the intimacy.
    require(call.db.run("UPDATE relations SET friend = 0 WHERE user = ? AND other = ? AND friend", call.user, other) >
            0);
    countToday(call, call.user, Daily::FriendsDeleted, other);
}

void changeRelation(Call& call) {
    const int other = otherPlayer(call, "friend_userKey");
    switch (call.request.choice("Type", Change::Delete)) {
        case Change::Unblock: return setBlocked(call, other, false);
        case Change::Block: return setBlocked(call, other, true);
        case Change::Delete: return deleteFriend(call, other);
    }
    throw Malformed("no such change of a relation");
}

void addFriend(Call& call) {
    // Checked before otherPlayer, which would also refuse the caller but without this code.
    require(namedUser(call, "friend_userKey") != call.user, kOneself);
    const int other = otherPlayer(call, "friend_userKey");
    // A blocked friend is let through here, so adding them again is a way to unblock them.
    require(!call.db.exists("SELECT 1 FROM relations WHERE user = ? AND other = ? AND friend AND NOT blocked",
                            call.user, other),
            kAlreadyFriends);
    // Blocked friends count towards the limit, but the one being added does not. With 100 friends
    // of whom this one is blocked, the count is 99 and they can be restored.
    const int friends =
        *call.db.integer("SELECT count(*) FROM relations WHERE user = ? AND friend AND other NOT IN (?, ?)", call.user,
                         other, operatorUser(call));
    require(friends < kMostFriends, kTooManyFriends);
    befriend(call, call.user, other);
    setBlocked(call, other, false);
}

void describeProfile(Call& call) {
    const int other = namedUser(call, "friend_userKey");
    call.reply.set(cardOf(call, other)).set("friend_userKey", other);
    // The login time is sent as the time passed since then, not as a moment. The follow count is
    // of players who have this one as a friend, not the other way round.
    call.reply.set(*call.db.row(R"(
        SELECT ? - logged_in_at AS loginTime,
               (SELECT count(*) FROM relations WHERE other = id AND friend) AS followCount
        FROM users WHERE id = ?)",
                                call.now, other));
}

void sendRose(Call& call) {
    const int other = otherPlayer(call, "frienduserKey");
    // The rose is paid for before the block is looked up, so the cost is the same either way.
    pay(call, {RewardKind::Roses, 1});
    // The sender cannot know of a block, and a refusal would end their game; the rose goes, but reaches nobody.
    if (!hasBlocked(call, other, call.user)) {
        addIntimacy(call, call.user, other, call.tables.tuning("rose_intimacy"));
        // The flag works in reverse: when it is set, the rose adds intimacy but brings no gift
        // box.
        const bool withGiftBox = !call.request.flag("pushType");
        if (withGiftBox) sendGift(call, other, {kRoseBox, "장미꽃과 함께 온 선물", call.user});
    }
    describeBalances(call);
    call.reply.set(
        *call.db.row("SELECT intimacy AS friendly FROM relations WHERE user = ? AND other = ?", call.user, other));
}

// Whoever reports a player also blocks them.
void report(Call& call) {
    const int other = otherPlayer(call, "blacklist_userKey");
    call.db.run("INSERT INTO reports (user, reporter, reason, content, reported_at) VALUES (?, ?, ?, ?, ?)", other,
                call.user, call.request.integer("Type", 0, kLastReportReason), call.request.text("Content"), call.now);
    setBlocked(call, other, true);
}

}  // namespace

extern const Family kRelationsFamily = {
    .schema = kSchema,
    .routes =
        {
            {143, changeRelation},
            {186, addFriend},
            {226, describeProfile},
            {288, sendRose},
            {290, report},
        },
};

}  // namespace backend
