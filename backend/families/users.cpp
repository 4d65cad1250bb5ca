/*
 * Holds the user rows that the other families refer to, and answers questions about them: who a
 * member or request key stands for, what others may see, which level the experience reaches, and
 * what has been counted today. A user begins with addUser as a bare row without a nickname;
 * createCharacter fills in the identity and lets each family that has a welcome add its own. The
 * daily counts live in a table of their own, and the word check touches no data.
 */
#include "backend/families/users.h"

#include <algorithm>
#include <cctype>

#include "backend/families/families.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The seeded sequence value of 99 makes the first user's id 100, and is written only when no
// sequence row for users exists. The key of daily_counts leaves out the day, so a new day's count
// replaces the old one instead of adding a row. The view joins characters with a LEFT JOIN, so a
// user without a main character still has a card, and one without a nickname shows '-1'.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS users (
        id             INTEGER PRIMARY KEY AUTOINCREMENT,
        member         INTEGER NOT NULL UNIQUE REFERENCES members ON DELETE CASCADE,
        role           INTEGER NOT NULL,
        nickname       TEXT UNIQUE COLLATE NOCASE,  -- NULL until the character is made
        sex            INTEGER NOT NULL DEFAULT 0,
        birth_year     INTEGER NOT NULL DEFAULT 0,
        style          INTEGER NOT NULL DEFAULT 0,
        talk           TEXT NOT NULL DEFAULT '',
        main_character INTEGER,
        logged_in_at   INTEGER,

        gold           INTEGER NOT NULL DEFAULT 0,
        pop            INTEGER NOT NULL DEFAULT 0,
        hearts         INTEGER NOT NULL DEFAULT 0,
        notes          INTEGER NOT NULL DEFAULT 0,
        exp            INTEGER NOT NULL DEFAULT 0,
        roses          INTEGER NOT NULL DEFAULT 0,

        level          INTEGER NOT NULL DEFAULT 1,  -- the highest celebrated
        fame           INTEGER NOT NULL DEFAULT 0,
        fame_grade     INTEGER NOT NULL DEFAULT 0,  -- the highest celebrated
        infinite_floor INTEGER NOT NULL DEFAULT 0,  -- the next to challenge
        party_tier     INTEGER NOT NULL DEFAULT 0,  -- the grade of last week's party ranking
        sexy_votes     INTEGER NOT NULL DEFAULT 0,
        cute_votes     INTEGER NOT NULL DEFAULT 0,
        manner_votes   INTEGER NOT NULL DEFAULT 0,
        total_visits   INTEGER NOT NULL DEFAULT 0,

        attended_days       INTEGER NOT NULL DEFAULT 0,
        attended_on         INTEGER NOT NULL DEFAULT 0,  -- day number
        event_attended_days INTEGER NOT NULL DEFAULT 0,
        event_attended_on   INTEGER NOT NULL DEFAULT 0,  -- day number
        event_level_rewards INTEGER NOT NULL DEFAULT 0,  -- how many are claimed
        first_payment_made  INTEGER NOT NULL DEFAULT 0,
        push_consent        INTEGER NOT NULL DEFAULT 1
    );
    -- User keys start at 100.
    INSERT INTO sqlite_sequence SELECT 'users', 99 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'users');

    CREATE TABLE IF NOT EXISTS daily_counts (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        what   INTEGER NOT NULL,
        toward INTEGER NOT NULL,
        day    INTEGER NOT NULL,
        count  INTEGER NOT NULL,
        PRIMARY KEY (user, what, toward)
    ) WITHOUT ROWID;

    -- What anyone may know of a player and the main character, under the protocol's names. There is one shard.
    CREATE TEMP VIEW cards AS
    SELECT users.id AS userKey, 0 AS shardingKey, member AS member_no, member AS nickname_no,
           coalesce(nickname, '-1') AS strNickName, sex, birth_year AS age, style, talk AS strTalk,
           level AS lv, fame AS famous, fame AS famous2, infinite_floor AS unLimitedStage,
           (SELECT slot FROM photos WHERE photos.user = users.id AND slot = 0) AS photo0,
           main_character AS mainCharacter, character AS Character_Index,
           Dance0, Dance1, Dance2, Dance3, Dance4, Dance5, Dance6, Dance7, Dance8, Dance9
    FROM users LEFT JOIN characters ON characters.id = main_character;
)";

// The level given once the experience has passed every threshold in the table.
constexpr int kHighestLevel = 50;

// Letters must be in lower case here, because the text is folded to lower case before the search.
constexpr std::string_view kBannedWords[] = {"시발", "씨발", "병신", "개새끼", "지랄", "멍청이", "fuck", "shit"};

}  // namespace

// The nickname stays NULL and the balances start at their column defaults.
int addUser(World& world, int member, Role role) {
    return world.db.insert("INSERT INTO users (member, role) VALUES (?, ?)", member, role);
}

// The identity is written first, so a welcome already finds the user named. Welcomes run in the
// order of families().
void createCharacter(World& world, int user, const Identity& identity) {
    world.db.run("UPDATE users SET nickname = ?, sex = ?, birth_year = ?, style = ? WHERE id = ?", identity.nickname,
                 identity.sex, identity.birthYear, identity.style, user);
    for (const Family* family : families()) {
        if (family->welcome) family->welcome(world, user);
    }
}

// Empty for a member without a user, where the lookups below refuse instead.
std::optional<int> userOfMember(World& world, int member) {
    return world.db.integer("SELECT id FROM users WHERE member = ?", member);
}

// The query returns the same id it is given; its purpose is to prove that the user exists.
int namedUser(Call& call, std::string_view key) {
    return required(call.db.integer("SELECT id FROM users WHERE id = ?", call.request.integer(key)));
}

Row userRow(World& world, int user) { return required(world.db.row("SELECT * FROM users WHERE id = ?", user)); }

Row cardOf(World& world, int user) { return required(world.db.row("SELECT * FROM cards WHERE userKey = ?", user)); }

// A level's exp is the total at which that level ends. With 100 for level 1 and 250 for level 2, a
// user with 99 is at level 1 and one with 100 is at level 2. The levels must be numbered from 1
// without gaps, as the loop stops at the first one missing.
int reachedLevel(World& world, int user) {
    const int exp = balanceOf(world, user, RewardKind::Exp);
    for (int level = 1; world.tables.levels.has(level); ++level) {
        if (world.tables.levels[level].exp > exp) return level;
    }
    return kHighestLevel;
}

Role roleOf(World& world, int user) {
    return static_cast<Role>(required(world.db.integer("SELECT role FROM users WHERE id = ?", user)));
}

std::vector<int> usersOf(World& world, Role role) {
    return world.db.integers("SELECT id FROM users WHERE role = ? ORDER BY id", role);
}

// The operator with the lowest id; at() throws when there is none.
int operatorUser(World& world) { return usersOf(world, Role::Operator).at(0); }

// A missing toward is bound as NULL, which turns the last condition into toward = toward and so
// sums every club: 2 at one and 3 at another give 5. The sum over no rows is NULL, hence the outer
// coalesce, and the aggregate returns a row in either case.
int countedToday(World& world, int user, Daily what, std::optional<int> toward) {
    return *world.db.integer(R"(
        SELECT coalesce(sum(count), 0) FROM daily_counts
        WHERE user = ? AND what = ? AND day = ? AND toward = coalesce(?, toward))",
                             user, what, world.today(), toward);
}

// A row left from an earlier day counts as 0 here, so the first count of a day writes 1 over it.
void countToday(World& world, int user, Daily what, int toward) {
    world.db.run("REPLACE INTO daily_counts VALUES (?, ?, ?, ?, ?)", user, what, toward, world.today(),
                 countedToday(world, user, what, toward) + 1);
}

// Matches anywhere in the text, even inside a longer word. The bytes are read as unsigned because
// std::tolower is undefined for negative values, which bytes of Korean text could otherwise be.
bool hasBannedWord(std::string_view text) {
    std::string folded;
    for (const unsigned char byte : text) folded += static_cast<char>(std::tolower(byte));
    return std::ranges::any_of(kBannedWords, [&](std::string_view word) { return folded.find(word) != folded.npos; });
}

extern const Family kUsersFamily = {.schema = kSchema};

}  // namespace backend
