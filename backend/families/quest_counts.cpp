/*
 * Answers from the database how far a quest condition can have got, as a total held now or as a
 * count of events since a moment. Both public functions turn the condition's code into an enum
 * value and hand it to a small query helper, and the SQL here only reads. An empty optional means
 * that the rows cannot tell, while zero is a real answer that holds the player back. In quests.cpp
 * the totals cap progress as it is reported, and the event counts are checked when a quest is
 * completed.
 */
#include "backend/families/quest_counts.h"

#include "backend/families/floor.h"
#include "backend/families/layout.h"
#include "backend/families/quests.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The conditions that the backend can count, by their codes in the quest tables.
enum class QuestCode {
    ClubSize = 1001,  // tiles along a side
    Intimacy = 3000,  // with anyone
    Friends = 3001,
    RequestSong = 3002,
    GivePop = 3005,
    GiveHeart = 3006,
    MaleFriends = 3007,
    FemaleFriends = 3008,
    Recommendations = 3009,  // of the parameter's kind
    ProfileVisitors = 3011,
    ReceivePop = 3013,
    GiveHelp = 3016,
    HeartsHeld = 3020,
    VisitThemeClub = 3021,  // the parameter is its place in the list of theme clubs
    GoldHeld = 4001,
    Fame = 4008,
    OwnCharacters = 5000,  // of the parameter's star grade or higher; the same for the jobs below
    OwnSongs = 6002,
    OwnSongsOfGenre = 6003,
    OwnDancers = 6005,
    OwnDjs = 6006,
    OwnBartenders = 6007,
    OwnTicketers = 6008,
    OwnDancesOfGrade = 8000,  // copies
    PlaceDancers = 8001,
    FameGrade = 7013,  // reached when the parameter is at most the club's grade
    OwnDances = 8002,
    DailyQuestsDone = 9001,
    WeeklyQuestsDone = 9002,
};

enum class Recommendation { Sexy = 0, Cute = 1 };  // any other is for manners

// The grade and the job stand in the static tables, not in the player's rows, so the ids are
// fetched and filtered here. An empty job lets every job through.
int charactersOf(World& world, int user, int leastGrade, std::optional<Job> job = {}) {
    int count = 0;
    for (const int id : world.db.integers("SELECT character FROM characters WHERE user = ?", user)) {
        const Character& character = world.tables.characters[id];
        count += character.grade >= leastGrade && (!job || character.job == *job);
    }
    return count;
}

// Adds up copies, not rows: three copies of one dance and two of another make 5 when both reach
// the grade.
int danceCopiesOf(World& world, int user, int leastGrade) {
    int copies = 0;
    for (const Row& row : world.db.rows("SELECT dance, copies FROM dances WHERE user = ?", user)) {
        if (world.tables.dances[row.integer("dance")].grade >= leastGrade) copies += row.integer("copies");
    }
    return copies;
}

int songsOf(World& world, int user, std::optional<int> genre = {}) {
    int count = 0;
    for (const int song : world.db.integers("SELECT song FROM songs WHERE user = ?", user)) {
        count += !genre || world.tables.songs[song].genre == *genre;
    }
    return count;
}

// With no sex given, coalesce compares the column with itself, so both sexes pass. A count without
// GROUP BY returns one row even when nothing matches, which is why the result is dereferenced
// unchecked.
int friendsOf(World& world, int user, std::optional<Sex> sex = {}) {
    return *world.db.integer(R"(
        SELECT count(*) FROM relations JOIN users ON users.id = other
        WHERE user = ? AND friend AND NOT blocked AND sex = coalesce(?, sex))",
                             user, sex);
}

int recommendationsOf(World& world, int user, int kind) {
    const Row row = userRow(world, user);
    if (kind == static_cast<int>(Recommendation::Sexy)) return row.integer("sexy_votes");
    if (kind == static_cast<int>(Recommendation::Cute)) return row.integer("cute_votes");
    return row.integer("manner_votes");
}

// The period is not looked at, because listDatedQuests deletes the rows of other periods. The
// count therefore covers what the last list offered.
int finishedOf(World& world, int user, int line) {
    return *world.db.integer("SELECT count(*) FROM dated_quests WHERE user = ? AND line = ? AND finished", user, line);
}

// Maps only the events that have a daily counter. For any other code the empty result makes
// mostSince give no answer.
std::optional<Daily> dailyCountOf(QuestCode code) {
    switch (code) {
        case QuestCode::RequestSong: return Daily::SongsRequested;
        case QuestCode::GivePop: return Daily::PopGiven;
        case QuestCode::GiveHeart: return Daily::HeartsGiven;
        case QuestCode::GiveHelp: return Daily::HelpsGiven;
        case QuestCode::ReceivePop: return Daily::PopCollected;
        default: return std::nullopt;
    }
}

// Only the latest visit to a club is kept: so one can be told apart from none, but not from two.
std::optional<int> mostVisitsSince(World& world, int user, int themeClub, Time since) {
    const std::vector<int> themes = usersOf(world, Role::Theme);
    // The index comes from the quest's parameter. A place outside the list gives zero visits, so a
    // condition with a positive target is refused and the vector is not read out of bounds.
    if (themeClub < 0 || themeClub >= std::ssize(themes)) return 0;
    // In this table the user is the club visited, and the visitor is the player whose quest it is.
    if (world.db.exists("SELECT 1 FROM visits WHERE user = ? AND visitor = ? AND visited_at >= ?", themes[themeClub],
                        user, since)) {
        // Returning 1 here would refuse a player who came twice for a target of 2, since the rows
        // look the same after one visit and after two.
        return std::nullopt;
    }
    return 0;
}

}  // namespace

std::optional<int> heldTotal(World& world, int user, const QuestCondition& condition) {
    const int parameter = condition.parameter;
    switch (QuestCode{condition.code}) {
        case QuestCode::ClubSize:
            // A player without a club row gets the smallest floor; an enlarged value of 2 gives
            // kSmallestFloor + 2.
            return kSmallestFloor + world.db.integer("SELECT enlarged FROM clubs WHERE user = ?", user).value_or(0);
        case QuestCode::Intimacy:
            // The maximum over no rows is null, which coalesce turns into 0.
            return *world.db.integer("SELECT coalesce(max(intimacy), 0) FROM relations WHERE user = ?", user);
        case QuestCode::Friends: return friendsOf(world, user);
        case QuestCode::MaleFriends: return friendsOf(world, user, Sex::Male);
        case QuestCode::FemaleFriends: return friendsOf(world, user, Sex::Female);
        case QuestCode::Recommendations: return recommendationsOf(world, user, parameter);
        case QuestCode::ProfileVisitors: return userRow(world, user).integer("total_visits");
        case QuestCode::HeartsHeld: return balanceOf(world, user, RewardKind::Hearts);
        case QuestCode::GoldHeld: return balanceOf(world, user, RewardKind::Gold);
        case QuestCode::Fame: return fameOf(world, user);
        // A yes or no given as 1 or 0, so it fits a target of 1. The parameter is the grade to
        // reach, not an amount.
        case QuestCode::FameGrade: return fameGrade(fameOf(world, user)) >= parameter ? 1 : 0;
        case QuestCode::OwnCharacters: return charactersOf(world, user, parameter);
        case QuestCode::OwnDancers: return charactersOf(world, user, parameter, Job::Dancer);
        case QuestCode::OwnDjs: return charactersOf(world, user, parameter, Job::Dj);
        case QuestCode::OwnBartenders: return charactersOf(world, user, parameter, Job::Bartender);
        case QuestCode::OwnTicketers: return charactersOf(world, user, parameter, Job::Ticketer);
        case QuestCode::OwnSongs: return songsOf(world, user);
        case QuestCode::OwnSongsOfGenre: return songsOf(world, user, parameter);
        case QuestCode::OwnDancesOfGrade: return danceCopiesOf(world, user, parameter);
        case QuestCode::OwnDances: return danceCopiesOf(world, user, 0);
        case QuestCode::PlaceDancers:
            return *world.db.integer("SELECT count(*) FROM dancers JOIN items ON items.id = stage WHERE user = ?",
                                     user);
        case QuestCode::DailyQuestsDone: return finishedOf(world, user, kDailyLine);
        case QuestCode::WeeklyQuestsDone: return finishedOf(world, user, kWeeklyLine);
        // Conditions on events end here, as do codes that the enum does not name, which its int
        // type can still hold.
        default: return std::nullopt;
    }
}

std::optional<int> mostSince(World& world, int user, const QuestCondition& condition, Time since) {
    const QuestCode code{condition.code};
    // Has to come before the daily counters: visits carry their time, so they can be checked
    // further back than today.
    if (code == QuestCode::VisitThemeClub) return mostVisitsSince(world, user, condition.parameter, since);
    // Days are counted one at a time, so only what began today is known.
    const std::optional<Daily> counted = dailyCountOf(code);
    // A step opened yesterday evening may have had 4 of its 5 hearts given then. Today's counter
    // would show 1 and wrongly refuse it, so no answer is given. A moment exactly at the start of
    // the day is still counted.
    if (!counted || since < startOfDay(world.now)) return std::nullopt;
    return countedToday(world, user, *counted);
}

}  // namespace backend
