/*
 * Holds gifts in a box until their owner accepts them, and turns rewards of any kind into what the
 * user owns. sendGift stores a row, listGifts shows it, and acceptGift removes it and hands its
 * kind and value to grant. Other code may call grant directly, without a gift. Some rewards lead
 * to further ones: a box or a ticket is drawn and granted on the spot, while a package goes back
 * through sendGift, one gift for each thing in it.
 */
#include "backend/families/gifts.h"

#include "backend/families/characters.h"
#include "backend/families/music.h"
#include "backend/families/storage.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// For a gift that came in a box, `box` keeps the number of the box, while kind and value already
// hold what was drawn from it. A NULL expires_at means that the gift stays.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS gifts (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        user       INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        sender     INTEGER REFERENCES users ON DELETE SET NULL,  -- NULL is the operator
        box        INTEGER,
        kind       INTEGER NOT NULL,
        value      INTEGER NOT NULL,
        content    TEXT NOT NULL,
        expires_at INTEGER
    );
    CREATE INDEX IF NOT EXISTS gifts_by_user ON gifts (user);
)";

// The client asks for one page only, so it holds as many as its gift box does.
constexpr int kPageLength = 502;
// Ticket numbers below this draw a character and the rest a dance: of the sample gifts, ticket 8
// gives a character and ticket 108 a dance.
constexpr int kFirstDanceGacha = 100;

Reward openBox(World& world, int box) { return world.random.pickWeighted(world.tables.boxes[box].chances).reward; }

Granted redeemTicket(World& world, int user, int gacha) {
    Granted drawn = gacha < kFirstDanceGacha ? grant(world, user, {RewardKind::Character, drawCharacter(world, gacha)})
                                             : grant(world, user, {RewardKind::Dance, drawDance(world, gacha)});
    // The inner grant reports a character or a dance. The kind is set back so that the reply still
    // speaks of a ticket, while value and key tell what was drawn.
    drawn.kind = RewardKind::DrawTicket;
    return drawn;
}

void unpackPackage(World& world, int user, const Package& package) {
    // The contents come from the operator, without expiry, under the package's name. A box among
    // them is opened by sendGift.
    for (const Reward& content : package.contents) sendGift(world, user, {content, package.name});
}

void listGifts(Call& call) {
    // The list runs from the newest gift down to ids below this key; 0 or less starts at the top.
    const int last = call.request.integer("LastPresenKey");
    call.reply.setList("PresentList",
                       call.db.rows(R"(
        SELECT id AS PresentKey, sender IS NOT NULL AS SendType, userKey AS SenduserKey, strNickName, photo0,
               box AS giftboxType, kind AS PresentType, value AS Value, content AS Content,
               expires_at IS NULL AS timeLimit, expires_at - ?1 AS Time
        FROM gifts JOIN cards ON userKey = coalesce(sender, ?2)
        WHERE user = ?3 AND id < ?4 AND (expires_at IS NULL OR expires_at > ?1)
        ORDER BY id DESC LIMIT ?5)",
                                    call.now, operatorUser(call), call.user, last > 0 ? last : INT_MAX, kPageLength));
}

// The game stops offering a gift when its time is up, and its request may take a while to come.
void acceptGift(Call& call) {
    constexpr int kNoSuchGift = 2;
    // Deleting and reading are one statement, so a gift can be taken once: a repeated request
    // finds no row and is refused. The slack moves the deadline back for a request that was on its
    // way.
    const Row gift = required(call.db.row(R"(
        DELETE FROM gifts WHERE id = ? AND user = ? AND (expires_at IS NULL OR expires_at > ?) RETURNING kind, value)",
                                          call.request.integer("PresentKey"), call.user, call.now - kClockSlack),
                              kNoSuchGift);
    const Granted granted = grant(call, call.user, {RewardKind{gift.integer("kind")}, gift.integer("value")});
    call.reply.set("Type", granted.kind).set("Value", granted.value).set("key", granted.key);
}

// The ready-made accounts find one gift of every kind.
void seedGifts(World& world) {
    constexpr Reward kSamples[] = {
        {RewardKind::Package, 1},     {RewardKind::DrawTicket, 108}, {RewardKind::DrawTicket, 8},
        {RewardKind::GiftBox, 2},     {RewardKind::Song, 7},         {RewardKind::Dance, 20},
        {RewardKind::Character, 150}, {RewardKind::Interior, 80012}, {RewardKind::Roses, 3},
        {RewardKind::UnboxedPop, 30}, {RewardKind::Exp, 100},        {RewardKind::Notes, 100},
        {RewardKind::Hearts, 10},     {RewardKind::Pop, 10},         {RewardKind::Gold, 5000},
    };
    // Throws if there are no residents, so they must be seeded before the gifts.
    const int closeFriend = usersOf(world, Role::Resident).at(0);
    for (const int player : usersOf(world, Role::Player)) {
        for (const Reward& reward : kSamples) {
            // Hearts and unboxed pop come from the resident and last 30 days; the other samples
            // come from the operator and stay.
            const bool fromFriend = reward.kind == RewardKind::Hearts || reward.kind == RewardKind::UnboxedPop;
            sendGift(world, player,
                     fromFriend ? Gift{reward, "지난번 파티 즐거웠어요!", closeFriend, 30 * kDay}
                                : Gift{reward, "단골 사장님께 드리는 감사 선물"});
        }
    }
}

}  // namespace

Granted grant(World& world, int user, Reward reward) {
    const auto [kind, value] = reward;
    // What `value` means depends on the kind: for the currencies it goes in as an amount and comes
    // out as the new total, otherwise it is the number of the thing. A gift box returns the kind
    // of what was in it, whereas UnboxedPop is credited as Pop but keeps its own kind.
    switch (kind) {
        case RewardKind::Gold:
        case RewardKind::Pop:
        case RewardKind::Hearts:
        case RewardKind::Notes:
        case RewardKind::Exp:
        case RewardKind::Roses: return {kind, credit(world, user, kind, value)};
        case RewardKind::UnboxedPop: return {kind, credit(world, user, RewardKind::Pop, value)};
        case RewardKind::Character: return {kind, value, addCharacter(world, user, value)};
        case RewardKind::Song: return {kind, value, addSong(world, user, value)};
        case RewardKind::GiftBox: return grant(world, user, openBox(world, value));
        case RewardKind::DrawTicket: return redeemTicket(world, user, value);
        case RewardKind::Interior: storeItem(world, user, value); break;
        case RewardKind::Dance: addDance(world, user, value); break;
        case RewardKind::Package: unpackPackage(world, user, world.tables.packages[value]); break;
        case RewardKind::None: break;
    }
    return {kind, value};
}

void sendGift(World& world, int user, const Gift& gift) {
    Reward reward = gift.reward;
    std::optional<int> box;
    if (reward.kind == RewardKind::GiftBox) {
        box = reward.value;
        // The draw happens before the row is written, so accepting the gift later grants the
        // stored result and does not draw again.
        reward = openBox(world, *box);
    }
    const auto expiry = gift.lifetime > 0 ? std::optional(world.now + gift.lifetime) : std::nullopt;
    world.db.run("INSERT INTO gifts (user, sender, box, kind, value, content, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 user, gift.sender, box, reward.kind, reward.value, gift.text, expiry);
}

extern const Family kGiftsFamily = {
    .schema = kSchema,
    .routes =
        {
            {148, listGifts},
            {150, acceptGift},
        },
    .seed = seedGifts,
};

}  // namespace backend
