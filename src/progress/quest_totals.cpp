// The running totals that quests, achievements and leaderboards are fed with in every tick.

#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "progress/achievements.h"
#include "progress/quests.h"
#include "runtime/names.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/songs.h"
#include "server/users.h"
#include "social/friends.h"
#include "social/party.h"

namespace {

using GradeCounts = std::array<int, kGradeCount>;

// On other screens no total is computed, so a quest fed from here does not advance there.
constexpr std::array kReportingScreens{Screen::Floor, Screen::QuestInfo, Screen::EventQuestInfo,
                                       Screen::MissionQuestInfo};

// Included in the loop of reportSongs; genres that follow it in the enum are not reported.
constexpr Genre kLastReportedGenre = Genre::Classic;

struct JobReport {
    Job job;
    QuestCode code;
    Feat feat;
};

// Needs one row for each job. The size is fixed by the job count, so a forgotten row would compile
// as a zeroed entry. The order is free, since each row names its job.
constexpr std::array<JobReport, kJobCount> kJobReports{{
    {Job::Dj, QuestCode::OwnDjs, Feat::Djs},
    {Job::Bartender, QuestCode::OwnBartenders, Feat::Bartenders},
    {Job::Dancer, QuestCode::OwnDancers, Feat::Dancers},
    {Job::Ticketer, QuestCode::OwnTicketers, Feat::Ticketers},
}};

// For codes without a parameter, such as a plain count; kNone takes its place.
void report(QuestCode code, int total) { setQuest(code, kNone, total); }

// For each grade, how many have that grade or a higher one. Returns how many there are in all.
int reportByGrade(QuestCode code, const GradeCounts& counts) {
    // Runs from the highest grade down, so the sum so far is the count for that grade or better.
    // With three grades holding 5, 3 and 1 from the lowest up, it reports 1, 4 and 9, and returns
    // 9. The sum saturates instead of overflowing.
    int total = 0;
    for (int grade = kGradeCount - 1; grade >= 0; --grade) {
        total = saturatedSum(total, counts[grade]);
        setQuest(code, grade, total);
    }
    return total;
}

// Must run before reportOwnParty and reportCrowd, which read these counts. The grades are zeroed
// first because they are counted afresh in every reporting tick.
void countGuests() {
    xWorldMap.guestsByGrade = {};
    xWorldMap.guestsCounted = countPresent(guestsWithoutOwner());
    for (const XSHOPNPC& guest : guestsWithoutOwner()) {
        if (guest.present()) ++xWorldMap.guestsByGrade[characterData(guest.face.id).grade];
    }
}

// Counts guests only while the player is in a running party that he hosts himself; joining
// another's party is not enough.
void reportOwnParty() {
    if (!xWorldMap.inParty || xPartyTime.hostKey != xPlayer.userKey || xPartyTime.phase != PartyPhase::Running) return;
    report(QuestCode::PartyGuests, xWorldMap.guestsCounted);
    reportByGrade(QuestCode::PartyGuestsOfGrade, xWorldMap.guestsByGrade);
}

void reportFriends() {
    // Before the list has arrived, a count would report zero friends.
    if (!xFriend.friendsLoaded) return;
    int males = 0;
    int females = 0;
    for (const FriendEntry& row : xFriend.rows) {
        // The same rows also hold acquaintances and the results of a search.
        const XUSERDATA& user = userOf(row.userKey);
        // The conditional picks the variable to raise. Every sex but Male counts as female, so the
        // two add up to all friends.
        if (user.isFriend) ++(user.sex == Sex::Male ? males : females);
    }
    report(QuestCode::Friends, males + females);
    report(QuestCode::MaleFriends, males);
    report(QuestCode::FemaleFriends, females);
    googleFeaturedClear(Feat::Friends, males + females);
}

void reportProfile() {
    const XUSERDATA& user = userOf(xPlayer.userKey);
    // The position in this array is the parameter under which a kind is reported: 0 for sexy, 1
    // for cute, 2 for manner. Reordering it would feed the wrong quests.
    const std::array recommendations{user.sexy, user.cute, user.manner};
    int total = 0;
    for (int kind = 0; kind < countOf(recommendations); ++kind) {
        setQuest(QuestCode::Recommendations, kind, recommendations[kind]);
        total = saturatedSum(total, recommendations[kind]);
    }
    googleFeaturedLeader(Leaderboard::Recommendations, total);
    googleFeaturedLeader(Leaderboard::Popularity, user.followCount);
    report(QuestCode::ProfileVisitors, user.visitCountAll);
}

void reportCharacters() {
    GradeCounts all{};
    std::array<GradeCounts, kJobCount> byJob{};
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        // Two steps: the inventory entry names a record of the user's characters, and that record
        // names the row with the grade and the job.
        const XCHARACTERDATA& character = characterData(rowAt(xUserCharacterData, owned.record).index);
        ++all[character.grade];
        ++byJob[toInt(character.job)][character.grade];
    }
    // One call does both jobs: it reports the grades to the quests and returns the total for the
    // achievement.
    googleFeaturedClear(Feat::Characters, reportByGrade(QuestCode::OwnCharacters, all));
    for (const auto& [job, code, feat] : kJobReports) {
        googleFeaturedClear(feat, reportByGrade(code, byJob[toInt(job)]));
    }
}

void reportSongs() {
    report(QuestCode::OwnSongs, static_cast<int>(std::ranges::count_if(xSoundData, &XSOUNDDATA::owned)));
    for (int genre = 0; genre <= toInt(kLastReportedGenre); ++genre) {
        // Songs not owned are left out, so the table can hold the whole catalogue.
        const auto counts = [genre](const XSOUNDDATA& song) { return song.owned && toInt(song.genre) == genre; };
        setQuest(QuestCode::OwnSongsOfGenre, genre, static_cast<int>(std::ranges::count_if(xSoundData, counts)));
    }
}

void reportCrowd() {
    report(QuestCode::Excitement, static_cast<int>(xWorldMap.excitement.total));
    reportByGrade(QuestCode::KeepGuestsOfGrade, xWorldMap.guestsByGrade);
    report(QuestCode::KeepGuests, xWorldMap.guestsCounted);

    // A queue that only grows because the way in is blocked is no success.
    if (!isEntranceFree()) return;
    // Relies on the order of the enum: every state after QueueReserved counts as waiting, so a
    // state inserted there changes this total.
    const auto waits = [](const XSHOPNPC& npc) { return npc.state > NpcState::QueueReserved; };
    report(QuestCode::KeepWaitingGuests, static_cast<int>(std::ranges::count_if(xWaitNpc.npcs, waits)));
}

void reportFame() {
    // Here the grade is the parameter and the total is just 1, and only the current grade is
    // reported, not the lower ones.
    setQuest(QuestCode::FameGrade, getFameGrade(xPlayer.fame), 1);
    report(QuestCode::Fame, xPlayer.fame);
    googleFeaturedLeader(Leaderboard::Fame, xPlayer.fame);
}

void reportDances() {
    GradeCounts copies{};
    for (const int dance : xDance.all) {
        // Adds the number of copies held, so three copies of one dance count as three. The sum
        // saturates like those in reportByGrade.
        int& count = copies[danceData(dance).grade];
        count = saturatedSum(count, xInventoryDance[dance]);
    }
    const int total = reportByGrade(QuestCode::OwnDancesOfGrade, copies);

    int dancers = 0;
    // Counts the dancers over all stages, not the stages in use.
    for (const Stage& stage : xStage) dancers += stage.dancers.size();
    report(QuestCode::PlaceDancers, dancers);
    report(QuestCode::OwnDances, total);
    googleFeaturedClear(Feat::Dances, total);
}

// The quests of the table that are finished, among them those that the server did not offer.
void reportFinished(QuestCode code, QuestKind kind) {
    const auto done = [](Quest quest) { return quest.line().state == QuestState::Finished; };
    report(code, static_cast<int>(std::ranges::count_if(questsOf(kind), done)));
}

}  // namespace

// The guests are counted first because later reports use them. Party, hearts and gold come before
// the club check, so they are reported in another player's club as well.
void reportQuestTotals() {
    if (!contains(kReportingScreens, xWorldMap.screen)) return;
    countGuests();
    reportOwnParty();
    report(QuestCode::HeartsHeld, xPlayer.heart);
    report(QuestCode::GoldHeld, xPlayer.gold);
    // From here on the totals describe the player's own club and belongings, and are left alone
    // while he visits elsewhere.
    if (!inOwnClub()) return;

    report(QuestCode::ClubSize, xMap.w);
    reportFriends();
    reportProfile();
    reportCharacters();
    reportSongs();
    reportCrowd();
    reportFame();
    reportDances();
    reportFinished(QuestCode::DailyQuestsDone, QuestKind::Daily);
    reportFinished(QuestCode::WeeklyQuestsDone, QuestKind::Weekly);
}
