/*
 * Keeps what users are to each other: who has befriended or blocked whom, how close two users are,
 * who came to visit and who helped in whose club. Befriending writes a relation in one direction
 * and intimacy writes it in both, and the handlers and seeds build on these two writers. Daily
 * limits come from one table of allowances, set against the counts of the day. The seeds run in a
 * fixed order, because the past visits are derived from the intimacy written before them.
 */
#include "backend/families/friends.h"

#include <algorithm>

#include "backend/families/party_rooms.h"

namespace backend {
namespace {

// The row (user, other) holds the user's own view of the other: its friend and blocked flags say
// nothing about the row (other, user), which may differ or not exist. A visit is one row per pair,
// overwritten by the next one, so counting rows counts people.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS relations (
        user     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        other    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        intimacy INTEGER NOT NULL DEFAULT 0,
        friend   INTEGER NOT NULL DEFAULT 0,
        blocked  INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user, other)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS visits (
        user       INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        visitor    INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        visited_at INTEGER NOT NULL,  -- the latest
        PRIMARY KEY (user, visitor)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS help_marks (
        id     INTEGER PRIMARY KEY AUTOINCREMENT,
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        helper INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind   INTEGER NOT NULL,
        target INTEGER NOT NULL
    );
)";

// These numbers are both what a request sends as "Type" and what an entry carries as
// "relationship".
enum class Relationship { Acquaintance = 0, Blocked = 1, Friend = 2 };

constexpr int kLongestList = 101;  // the most friends that one may add, and the operator

// One kind of giving with its two limits: aDay over all clubs together, aClub toward a single one.
struct Allowance {
    Daily what;
    int aDay;
    int aClub;
    const char* ownKey;   // in the game data
    const char* clubKey;  // in a list of friends
};

// With 30 helps a day and 3 a club, a user who has helped twice at one club has 1 left there and
// 28 in all. A kind that has no line here makes allowanceLeft throw.
constexpr Allowance kAllowances[] = {
    {Daily::HeartsGiven, 20, 1, "social_Heart", "social_Heart"},
    {Daily::PopGiven, 5, 1, "social_Pop", "social_Pop"},
    {Daily::HelpsGiven, 30, 3, "social_Count", "social_Help"},
    {Daily::SongsRequested, 10, 1, "requestSong", "social_Song"},
};

Reply appendAcquaintance(Call& call, std::string_view list, int other) {
    Reply entry = call.reply.append(list);
    entry.set(cardOf(call, other)).set("FriendKey", other).set("friend_userKey", other);
    entry.set("OnParty", runningPartyOf(call, other).value_or(0));
    // The query starts from the caller's row in users, so it yields a row even when the two have
    // no relation; that is what makes the dereference valid and lets showcase clubs be listed. The
    // missing columns are then NULL: friendly and state become 0, and the CASE falls through to
    // Acquaintance. A block outranks a friendship, as its flag is tested first.
    entry.set(*call.db.row(R"(
        SELECT coalesce(intimacy, 0) AS friendly, coalesce(blocked, 0) AS state,
               CASE WHEN blocked THEN ? WHEN friend THEN ? ELSE ? END AS relationship
        FROM users LEFT JOIN relations ON user = id AND other = ? WHERE id = ?)",
                           Relationship::Blocked, Relationship::Friend, Relationship::Acquaintance, other, call.user));
    return entry;
}

// What the caller may still give at the other's club. Help and song requests are for friends, and nothing reaches
// one who has blocked the caller; so the game offers nothing there that would be refused or lost.
int offeredAt(Call& call, const Allowance& allowance, int other) {
    // With a club given, this is the club's limit alone. The rest of the day's total is told
    // separately by describeAllowances, so the two can differ.
    return mayHelpAt(call, call.user, other) ? allowanceLeft(call, call.user, allowance.what, other) : 0;
}

void listRelations(Call& call) {
    // The type becomes two conditions. Friend asks for blocked = 0 and friend >= 1, Blocked for
    // blocked = 1 whatever the friend flag, and Acquaintance for blocked = 0 and friend >= 0,
    // which takes in friends as well.
    const Relationship wanted = call.request.choice("Type", Relationship::Friend);
    // The operator sorts first, so the limit cannot cut them off; the rest follow by intimacy,
    // with the id settling ties.
    const std::vector<int> others = call.db.integers(R"(
        SELECT other FROM relations WHERE user = ? AND blocked = ? AND friend >= ?
        ORDER BY other = ? DESC, intimacy DESC, other LIMIT ?)",
                                                     call.user, wanted == Relationship::Blocked,
                                                     wanted == Relationship::Friend, operatorUser(call), kLongestList);
    call.reply.setList("FriendlyList");
    for (const int other : others) {
        Reply entry = appendAcquaintance(call, "FriendlyList", other);
        for (const Allowance& allowance : kAllowances) {
            entry.set(allowance.clubKey, offeredAt(call, allowance, other));
        }
    }
}

void listThemeClubs(Call& call) {
    call.reply.setList("ThemeList");
    for (const int theme : usersOf(call, Role::Theme)) appendAcquaintance(call, "ThemeList", theme);
}

void searchByNickname(Call& call) {
    constexpr int kNobody = 2;
    const int found =
        required(call.db.integer("SELECT id FROM users WHERE nickname = ?", call.request.text("strNickName")), kNobody);
    // Without a relation there is no row, and the intimacy is told as 0.
    const auto intimacy =
        call.db.integer("SELECT intimacy FROM relations WHERE user = ? AND other = ?", call.user, found);
    call.reply.set(cardOf(call, found)).set("friend_userKey", found).set("friendly", intimacy.value_or(0));
}

// A seeded owner has collected a player's marks by the next day, so that the same places can be helped again.
void collectForSeededOwner(Call& call) {
    // Marks carry no date, so the day's counts stand in for one: a helper with any count toward
    // this owner today keeps all their marks, and those of other players go. Marks left by seeded
    // helpers stay, because the role test does not match them.
    call.db.run(R"(
        DELETE FROM help_marks
        WHERE user = ?1 AND helper IN (SELECT id FROM users WHERE role = ?2)
          AND helper NOT IN (SELECT user FROM daily_counts WHERE toward = ?1 AND day = ?3))",
                call.user, Role::Player, call.today());
}

void listHelpMarks(Call& call) {
    // Collecting comes before the query, so the list already leaves out what was collected.
    if (roleOf(call, call.user) != Role::Player) collectForSeededOwner(call);
    call.reply.setList("SocialList", call.db.rows(R"(
        SELECT id AS helpKey, kind AS socialType, target AS Key, helper AS help_userKey,
               mainCharacter AS Friend_CharacterKey, shardingKey, strNickName, photo0 AS help_photo0
        FROM help_marks JOIN cards ON userKey = helper
        WHERE user = ? ORDER BY id)",
                                                  call.user));
}

// A visitor counts once a day.
void recordVisit(Call& call) {
    const int owner = namedUser(call, "friend_userKey");
    if (owner == call.user) return;
    // This must look before the REPLACE below, which moves visited_at to now and would make a
    // first visit of the day seem counted already.
    if (!call.db.exists("SELECT 1 FROM visits WHERE user = ? AND visitor = ? AND visited_at >= ?", owner, call.user,
                        startOfDay(call.now))) {
        call.db.run("UPDATE users SET total_visits = total_visits + 1 WHERE id = ?", owner);
    }
    call.db.run("REPLACE INTO visits VALUES (?, ?, ?)", owner, call.user, call.now);
    // Zero points leave the intimacy as it is but create the missing rows in both directions,
    // which makes the two acquaintances. A showcase club gets its visit counted without that.
    if (roleOf(call, owner) != Role::Theme) addIntimacy(call, call.user, owner, 0);
}

void befriendOperator(World& world, int user) {
    // One direction only: the user gets the operator as a friend, and the operator's own row is
    // not touched. The operator is skipped so as not to befriend themselves.
    if (roleOf(world, user) != Role::Operator) befriend(world, user, operatorUser(world));
}

// Each resident knows the next few.
void acquaintResidents(World& world) {
    constexpr int kFriendsEach = 4;
    constexpr int kMostIntimacy = 300;
    const std::vector<int> residents = usersOf(world, Role::Resident);
    for (std::size_t i = 0; i < residents.size(); ++i) {
        for (int step = 1; step <= kFriendsEach; ++step) {
            // The residents form a ring. With 20 of them, number 18 befriends 19, 0, 1 and 2.
            // There must be more than four, or a step would come round to the resident it started
            // from.
            const int other = residents[(i + step) % residents.size()];
            befriend(world, residents[i], other);
            addIntimacy(world, residents[i], other, world.random.below(kMostIntimacy));
        }
    }
}

// The ready-made accounts have friends, and acquaintances who are not friends yet.
void acquaintPlayers(World& world) {
    constexpr int kFriends = 8;
    constexpr int kAcquaintances = 12;
    constexpr int kIntimacyStep = 25;
    const std::vector<int> residents = usersOf(world, Role::Resident);
    for (const int player : usersOf(world, Role::Player)) {
        for (int i = 0; i < kAcquaintances; ++i) {
            // Intimacy falls from 300 for the first resident to 25 for the twelfth. The first
            // eight become friends in both directions, and the last four, at 100 to 25, stay
            // acquaintances. Fewer than twelve residents make at() throw.
            addIntimacy(world, player, residents.at(i), (kAcquaintances - i) * kIntimacyStep);
            if (i >= kFriends) continue;
            befriend(world, player, residents[i]);
            befriend(world, residents[i], player);
        }
    }
}

// Acquaintances came by yesterday, and in each club somebody cheered a dancer.
void seedVisits(World& world) {
    // Subtracting a minute per id gives a club's visitors distinct times, the lower ids later. A
    // friendship without intimacy leaves no visit. The insert is a plain one, so a pair already in
    // visits would make it fail.
    world.db.run(R"(
        INSERT INTO visits SELECT user, other, ? - other * 60 FROM relations WHERE intimacy > 0)",
                 world.now - kDay);
    const std::vector<int> residents = usersOf(world, Role::Resident);
    // One row per club that has dancers; max() settles on a single dancer among several.
    for (const Row& club : world.db.rows(R"(
             SELECT user, max(character) AS dancer FROM dancers JOIN items ON items.id = stage GROUP BY user)")) {
        const int owner = club.integer("user");
        // The first resident does the cheering, except in their own club, where the second one
        // steps in.
        addHelpMark(world, owner, residents.at(owner == residents.at(0) ? 1 : 0), HelpKind::Exp,
                    club.integer("dancer"));
    }
}

// The first lesson has the player tap a helper's photo, with the camera near the operator's ticket booth.
void helpOperator(World& world) {
    const int owner = operatorUser(world);
    const auto booth =
        world.db.row("SELECT staff FROM items WHERE user = ? AND kind = ?", owner, ItemKind::TicketBooth);
    // value() throws if the operator has no ticket booth, so the operator's items must exist
    // before this seed runs.
    addHelpMark(world, owner, usersOf(world, Role::Resident).at(0), HelpKind::Heart, booth.value().integer("staff"));
}

void seedFriendships(World& world) {
    helpOperator(world);
    acquaintResidents(world);
    acquaintPlayers(world);
    // Comes last because it reads the intimacy that the two steps before it wrote.
    seedVisits(world);
}

}  // namespace

void befriend(World& world, int user, int other) {
    // On an existing row just the friend flag changes, so earned intimacy survives, and so does a
    // block.
    world.db.run("INSERT INTO relations (user, other, friend) VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET friend = 1",
                 user, other);
}

bool hasBlocked(World& world, int user, int other) {
    return world.db.exists("SELECT 1 FROM relations WHERE user = ? AND other = ? AND blocked", user, other);
}

bool befriended(World& world, int user, int other) {
    return world.db.exists("SELECT 1 FROM relations WHERE user = ? AND other = ? AND friend AND NOT blocked", user,
                           other);
}

bool mayHelpAt(World& world, int helper, int owner) {
    // The two checks read opposite rows: the friendship from (helper, owner), the block from
    // (owner, helper). Whether the owner has befriended the helper does not matter.
    return befriended(world, helper, owner) && !hasBlocked(world, owner, helper);
}

void addIntimacy(World& world, int user, int other, int points) {
    // One statement writes both directions, so the two rows gain the same points. A direction that
    // had no row starts at the points given, and 0 points merely make sure that both rows exist.
    world.db.run(R"(
        INSERT INTO relations (user, other, intimacy) VALUES (?1, ?2, ?3), (?2, ?1, ?3)
        ON CONFLICT DO UPDATE SET intimacy = intimacy + ?3)",
                 user, other, points);
}

void addHelpMark(World& world, int user, int helper, HelpKind kind, int target) {
    // Neither friendship nor allowance is tested here; a caller that acts for a player has to ask
    // mayHelpAt and allowanceLeft first.
    world.db.run("INSERT INTO help_marks (user, helper, kind, target) VALUES (?, ?, ?, ?)", user, helper, kind, target);
}

int allowanceLeft(World& world, int user, Daily what, std::optional<int> toward) {
    const Allowance* allowance = std::ranges::find(kAllowances, what, &Allowance::what);
    if (allowance == std::end(kAllowances)) throw std::logic_error("not an allowance");
    // The same argument selects the limit and narrows the count, so the two match. A count above
    // the limit gives 0 instead of a negative number.
    return std::max((toward ? allowance->aClub : allowance->aDay) - countedToday(world, user, what, toward), 0);
}

void describeAllowances(Call& call) {
    for (const Allowance& allowance : kAllowances) {
        call.reply.set(allowance.ownKey, allowanceLeft(call, call.user, allowance.what));
    }
    // Unlike the values above, this counts up: what was collected today, not what is left.
    call.reply.set("todaySocial_Pop", countedToday(call, call.user, Daily::PopCollected));
}

void describeAudience(Call& call) {
    // Followers are read from the other side, as rows that name the caller as `other`. Visits need
    // no DISTINCT, since a visitor has one row with their latest time.
    call.reply.set(*call.db.row(R"(
        SELECT (SELECT count(*) FROM visits WHERE user = ?1 AND visited_at >= ?2) AS visitCount,
               (SELECT count(*) FROM relations WHERE other = ?1 AND friend) AS followCount)",
                                call.user, startOfDay(call.now)));
}

// A const at namespace scope is private to its source file unless declared extern, and the family
// must be reachable from elsewhere.
extern const Family kFriendsFamily = {
    .schema = kSchema,
    .routes =
        {
            {142, listRelations},
            {207, listHelpMarks, Sender::User, kAnyCaller},
            {222, searchByNickname},
            {228, recordVisit},
            {272, listThemeClubs},
        },
    .welcome = befriendOperator,
    .seed = seedFriendships,
};

}  // namespace backend
