/*
 * Keeps the guests who are inside a club and pays the owner notes for them. A player's character
 * is first offered by pickVisitor, then let in by enterGuest, which checks it again, and stays as
 * a row until dismissGuest removes it. While it is there, keepGuest restarts its stay for another
 * payment and setMood stores its mood. The evening gift is separate and goes through the gift box.
 */
#include "backend/families/guests.h"

#include "backend/families/events.h"
#include "backend/families/gifts.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// player and character_key are filled for a guest who is a real player's character and NULL
// otherwise. Deleting the player removes such guests too, while character_key has no reference, so
// a character that is sold later leaves its guest in the club.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS guests (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        user          INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,  -- whose club it is
        type          INTEGER NOT NULL,
        character     INTEGER NOT NULL,  -- row of the character table
        mood          INTEGER NOT NULL,
        player        INTEGER REFERENCES users ON DELETE CASCADE,
        character_key INTEGER,
        entered_at    INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS guests_by_user ON guests (user);
)";

constexpr int kBestMood = 4;
constexpr int kNoVisitor = 2;  // a "RESULT"
constexpr Reward kEveningGift{RewardKind::Hearts, 3};

// Grades count from 0 and stars from 1.
int starsOf(Call& call, int character) { return call.tables.characters[character].grade + 1; }

void payNotes(Call& call, int notes) { pay(call, {RewardKind::Notes, notes}); }

// Players only: not the operator, who is everybody's friend already, nor a showcase club, which nobody befriends.
// The tutorial has the player befriend a visitor.
Rows possibleVisitors(Call& call, bool onlyAcquaintances) {
    // The left join keeps players who have no relation with the caller; their blocked is NULL, and
    // `IS NOT 1` lets them pass where `!= 1` would drop them. The last condition is NULL for them
    // as well, which shuts strangers out when just acquaintances are wanted. Players who are
    // already in the club are not offered twice.
    return call.db.rows(R"(
        SELECT userKey AS guestuserKey, mainCharacter AS CharacterKey, Character_Index, shardingKey, strNickName,
               photo0 AS photo, lv, age, sex, coalesce(intimacy, 0) AS friendly
        FROM cards LEFT JOIN relations ON relations.user = ?1 AND other = userKey
        WHERE userKey != ?1 AND mainCharacter IS NOT NULL AND blocked IS NOT 1
          AND userKey NOT IN (SELECT id FROM users WHERE role IN (?3, ?4))
          AND NOT EXISTS (SELECT 1 FROM guests WHERE guests.user = ?1 AND player = userKey)
          AND (NOT ?2 OR friend OR intimacy > 0)
        ORDER BY userKey)",
                        call.user, onlyAcquaintances, Role::Operator, Role::Theme);
}

// A stranger comes when no acquaintance can.
void pickVisitor(Call& call) {
    Rows players = possibleVisitors(call, call.request.flag("npcType"));
    // If strangers were allowed from the start, this asks the same question again and stays empty,
    // and the request ends with kNoVisitor.
    if (players.empty()) players = possibleVisitors(call, false);
    require(!players.empty(), kNoVisitor);
    call.reply.set(call.random.pick(players));
}

void enterGuest(Call& call) {
    const Request& request = call.request;
    Guest guest{request.choice("guestType", GuestType::Acquaintance), request.integer("Character_Index"),
                request.integer("guestMood", 0, kBestMood)};
    // Relies on the order of GuestType: from Stranger on, the guest claims to be a player's
    // character, and the claim is checked against what that player owns now.
    if (guest.type >= GuestType::Stranger) {
        const Rows owned =
            call.db.rows("SELECT 1 FROM characters WHERE id = ? AND user = ? AND character = ?",
                         request.integer("CharacterKey"), request.integer("guestuserKey"), guest.character);
        if (owned.empty()) {
            // The guest is still let in and paid for, but without a link to any player.
            guest.type = GuestType::Common;  // sold, or its owner gone, while it queued
        } else {
            guest.player = request.integer("guestuserKey");
            guest.characterKey = request.integer("CharacterKey");
        }
    }
    // Entry pays the cube of the stars plus 4: 1 star gives 5 notes, 3 stars give 31. It is paid
    // just when the request sets "type".
    if (const int stars = starsOf(call, guest.character); request.flag("type"))
        payNotes(call, stars * stars * stars + 4);
    call.reply.set("guestKey", admitGuest(call, call.user, guest));
    // Comes after the payment, so that the balances in the reply include it.
    describeBalances(call);
}

// The tutorial's first guest has no key, and is paid for like any other.
void keepGuest(Call& call) {
    const int character = call.request.integer("Character_Index");
    const int stars = starsOf(call, character);
    // Staying pays the square plus 2, less than entry from two stars up: 3 stars give 11 notes.
    payNotes(call, stars * stars + 2);
    // Moving entered_at to now makes the visitTime of listGuests start again from 0. The payment
    // does not depend on a row being found here.
    call.db.run("UPDATE guests SET entered_at = ? WHERE id = ? AND user = ? AND character = ?", call.now,
                call.request.integer("guestKey"), call.user, character);
    describeBalances(call);
}

void setMood(Call& call) {
    // The mood must lie between 0 and 4. A guest who has left matches no row, and nothing happens.
    call.db.run("UPDATE guests SET mood = ? WHERE id = ? AND user = ?", call.request.integer("guestMood", 0, kBestMood),
                call.request.integer("guestKey"), call.user);
}

// Once a day, for coming back to the game during the evening's events.
void giveEveningGift(Call& call) {
    // Needs both the hours of the events and a count of zero today; the count written next is what
    // refuses a second request.
    require(eventsApply(call.now) && countedToday(call, call.user, Daily::EveningGifts) == 0);
    countToday(call, call.user, Daily::EveningGifts, call.user);
    sendGift(call, call.user, {kEveningGift, "타임이벤트 보상"});
}

void listGuests(Call& call) {
    // Left joins keep guests who are no player's character: their name becomes '-1', friendly
    // becomes 0 and the other card fields stay NULL. max() keeps the time from going negative if
    // entered_at lies ahead of the present clock.
    call.reply.setList("Guest", call.db.rows(R"(
        SELECT guests.id AS guestKey, type AS guestType, character AS Character_Index, mood AS guestMood,
               max(? - entered_at, 0) AS visitTime, player AS guestuserKey, character_key AS CharacterKey,
               shardingKey, coalesce(strNickName, '-1') AS strNickName, photo0 AS photo, lv, age, sex,
               coalesce(intimacy, 0) AS friendly
        FROM guests LEFT JOIN cards ON userKey = player
                    LEFT JOIN relations ON relations.user = guests.user AND other = player
        WHERE guests.user = ? ORDER BY guests.id)",
                                             call.now, call.user));
}

// A guest who has gone already is no fault: a reload may have dropped them.
void dismissGuest(Call& call) {
    call.db.run("DELETE FROM guests WHERE id = ? AND user = ?", call.request.integer("guestKey"), call.user);
}

}  // namespace

int admitGuest(World& world, int user, const Guest& guest) {
    // Stops a guest whose character is not in the table from being stored, since later handlers
    // look up its grade by that number. Whether a named player owns the character is for the
    // caller to check, as enterGuest does.
    require(world.tables.characters.has(guest.character));
    return world.db.insert(R"(
        INSERT INTO guests (user, type, character, mood, player, character_key, entered_at)
        VALUES (?, ?, ?, ?, ?, ?, ?))",
                           user, guest.type, guest.character, guest.mood, guest.player, guest.characterKey, world.now);
}

extern const Family kGuestsFamily = {
    .schema = kSchema,
    .routes =
        {
            {177, enterGuest},
            {178, dismissGuest},
            {179, listGuests, Sender::User, kAnyCaller},
            {180, pickVisitor},
            {181, keepGuest},
            {221, setMood},
            {238, giveEveningGift},
        },
};

}  // namespace backend
