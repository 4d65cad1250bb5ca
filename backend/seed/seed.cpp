/*
 * Fills a new world with an operator, two ready-made accounts, a theme club and the residents,
 * each with a furnished and staffed club. seedWorld builds them from the tables of owners below,
 * all through addOwner, and then lets each family add its own seed. Draws come from a source with
 * a fixed seed, so the order of the steps shapes the result. openClub is separate: it moves the
 * times of one user's club up to the present.
 */
#include "backend/seed/seed.h"

#include <algorithm>

#include "backend/families/families.h"
#include "backend/families/floor.h"
#include "backend/families/platform.h"
#include "backend/families/quests.h"
#include "backend/families/storage.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "backend/seed/club_builder.h"

namespace backend {
namespace {

struct Owner {
    Identity identity;
    int level;
    // References to the shared plans and decors. Binding them reads nothing, so it does not matter
    // which file's constants are initialised first.
    const FloorPlan& plan;
    const Decor& decor;
    const char* talk;
    int crowdPercent = 60;  // of the club's capacity
};

constexpr Sex kFemale = Sex::Female;
constexpr Sex kMale = Sex::Male;

const Owner kOperator = {{"zud", kFemale, 1994, 12}, 50, kGrandHall, kGolden, "궁금한 건 언제든 zud에게 물어보세요!"};
const Owner kThemeClub = {{"달콤커피샵", kFemale, 1996, 1}, 30, kNightClub, kSweet, "달콤한 커피 한 잔 하고 가세요~"};
const Owner kVeteran = {{"베테랑", kMale, 1991, 11}, 32, kNightClub, kNeon, "오늘 밤도 신나게 달려 봅시다!", 70};
const Owner kFull = {{"만원사례", kFemale, 1993, 6}, 50, kGrandHall, kSpace, "오늘도 만석! 줄을 서 주세요.", 100};

// The game adds 님 to a nickname wherever it names a player, so none of these ends in it.
// clang-format off
const Owner kResidents[] = {
    {{"달빛소녀",   kFemale, 1997,  1}, 24, kNightClub,  kSweet,     "달콤한 밤을 선물할게요."},
    {{"비트킹",     kMale,   1990, 11}, 41, kNightClub,  kSpace,     "비트가 멈추면 나도 멈춘다."},
    {{"호박마녀",   kFemale, 1993,  6}, 19, kCornerClub, kHalloween, "사탕 안 주면 장난칠 거야!"},
    {{"파도타기",   kMale,   1995, 14}, 23, kNightClub,  kBeach,     "여기는 일 년 내내 여름입니다."},
    {{"반장",       kFemale, 1999,  4}, 15, kCornerClub, kSchool,    "지각하면 벌칙은 댄스!"},
    {{"집돌이",     kMale,   1992,  5}, 11, kCornerClub, kHomeParty, "우리 집이 제일 편한 클럽."},
    {{"네온캣",     kFemale, 1996,  2}, 31, kCornerClub, kNeon,      "밤은 짧고 춤은 길다."},
    {{"골드문",     kMale,   1986, 13}, 37, kNightClub,  kGolden,    "VIP만 모십니다. 바로 당신!"},
    {{"솜사탕",     kFemale, 2000,  3}, 28, kCornerClub, kSweet,     "하트 주시면 꼭 답방 가요~"},
    {{"드라큘라",   kMale,   1988, 19}, 26, kNightClub,  kHalloween, "해 뜨기 전까지만 영업합니다."},
    {{"코코넛",     kFemale, 1994, 16}, 21, kCornerClub, kBeach,     "시원한 한 잔 하고 가세요."},
    {{"춤신춤왕",   kMale,   1998,  9}, 17, kNightClub,  kSchool,    "댄스 배틀 언제든 환영!"},
    {{"별똥별",     kFemale, 1995,  7}, 44, kCornerClub, kSpace,     "소원은 춤으로 비세요."},
    {{"새벽감성",   kMale,   1993,  8}, 14, kNightClub,  kHomeParty, "새벽 두 시가 제일 좋아요."},
    {{"루비",       kFemale, 1991, 10}, 34, kCornerClub, kGolden,    "반짝이는 건 다 좋아."},
    {{"DJ토끼",     kMale,   1997,  1}, 33, kNightClub,  kNeon,      "신청곡 받습니다. 깡충!"},
    {{"민트초코",   kFemale, 1998, 12}, 29, kCornerClub, kSweet,     "민초단 모여라!"},
    {{"야자타임",   kMale,   1999, 17}, 16, kCornerClub, kSchool,    "야자 끝나고 한 곡 어때?"},
    {{"치킨파티",   kFemale, 1992,  9}, 12, kCornerClub, kHomeParty, "춤추고 먹으면 0칼로리."},
    {{"여름밤",     kMale,   1989, 10}, 25, kCornerClub, kBeach,     "파도 소리에 맞춰 흔들어요."},
};
// clang-format on

constexpr std::uint64_t kWorldSeed = 1;
constexpr int kSongsInPlaylist = 3;
// Ascending, as the binary search in celebratedFameGrade needs. The grade is the number of starts
// reached, from 0 to 7.
constexpr int kFameGradeStarts[] = {100, 200, 500, 1000, 2000, 5000, 10'000};

// What a ready-made account has besides its club.
constexpr Reward kFortune[] = {
    {RewardKind::Gold, 2'000'000}, {RewardKind::Pop, 5000}, {RewardKind::Hearts, 500},
    {RewardKind::Notes, 3000},     {RewardKind::Roses, 20},
};
constexpr int kStoredItems[] = {40002, 50002, 70006, 80103, 100004};
constexpr int kCopiesStored = 2;
constexpr int kSpareGrades = 4;
constexpr int kSparesOfAGrade = 6;
constexpr int kSpareDanceCopies = 2;
constexpr int kDaysAttended = 3;
constexpr int kFirstStepAfterTutorial = 56;

// Level 24 gives 2, level 11 gives 1 and level 50 is held at 4. The lower bound matters: guests
// must be below the staff's grade, so grade 0 would leave none to admit.
int staffGrade(int level) { return std::clamp(level / 10, 1, 4); }

// The client adds a little for acquaintances. With this margin no fame screen opens at the first entry.
int celebratedFameGrade(int fame) {
    constexpr int kMargin = 100;
    // upper_bound finds the first start above the sum, so a sum equal to a start counts as
    // reached. Fame 0 makes 100 and gives grade 1, fame 99 still gives 1, and fame 100 makes 200
    // and gives 2.
    return std::ranges::upper_bound(kFameGradeStarts, fame + kMargin) - kFameGradeStarts;
}

void writeHistory(World& world, int user, const Owner& owner, int fame) {
    const int level = owner.level;
    const auto votes = [&] { return world.random.below(level * 2); };
    // Drawn before the call to run, because a braced list is evaluated from left to right, while
    // the order of function arguments is up to the compiler and could swap the votes.
    const std::array voted{votes(), votes(), votes()};
    // Levels count from 1 and the table from 0, so a level must be at least 1. The visits are the
    // level squared: 2500 at level 50.
    world.db.run(R"(
        UPDATE users SET talk = ?, level = ?, exp = ?, fame = ?, fame_grade = ?,
                         sexy_votes = ?, cute_votes = ?, manner_votes = ?, total_visits = ?
        WHERE id = ?)",
                 owner.talk, level, world.tables.levels[level - 1].exp, fame, celebratedFameGrade(fame), voted[0],
                 voted[1], voted[2], level * level, user);
}

// The common path of all seeded users; only addAccount passes an account name. The history is
// written last, so that fameOf looks at the finished club.
int addOwner(World& world, const Owner& owner, Role role, const std::optional<std::string>& account = {}) {
    const int user = addUser(world, addMember(world, account), role);
    createCharacter(world, user, owner.identity);

    // One builder for the whole club, as it remembers who is hired.
    ClubBuilder club(world, user, staffGrade(owner.level));
    club.castOwner(owner.identity.sex);
    club.furnish(owner.plan, owner.decor);
    club.startPlaylist(kSongsInPlaylist);
    // The capacity is looked up by how far the floor exceeds the smallest. Multiplying before
    // dividing keeps the percentage from becoming 0: 45 places at 70 percent give 3150 / 100 = 31
    // guests.
    club.admitGuests(world.tables.tuning("capacity", owner.plan.size - kSmallestFloor) * owner.crowdPercent / 100);
    writeHistory(world, user, owner, fameOf(world, user));
    return user;
}

void addOperator(World& world) {
    const int user = addOwner(world, kOperator, Role::Operator);
    DanceSlots dances;
    // Fills every slot, and so replaces the dances that castOwner drew for the main character.
    for (int slot = 0; slot < std::ssize(dances); ++slot) dances[slot] = world.tables.tuning("operator_dance", slot);
    setDanceSlots(world, userRow(world, user).integer("main_character"), dances);
}

// Idle characters of every job, and enough of each low grade to compose.
void giveSpares(World& world, int user) {
    for (int grade = 0; grade < kSpareGrades; ++grade) {
        const auto ofGrade = [&](const auto& row) { return row.grade == grade; };
        const std::vector<int> characters = world.tables.characters.idsWhere(ofGrade);
        // Takes the first six of each grade without a draw, which makes 24 characters. at() throws
        // if the table has fewer of a grade.
        for (int i = 0; i < kSparesOfAGrade; ++i) addCharacter(world, user, characters.at(i));
        for (const int dance : world.tables.dances.idsWhere(ofGrade)) addDance(world, user, dance, kSpareDanceCopies);
    }
    for (const int code : kStoredItems) storeItem(world, user, code, kCopiesStored);
}

// Every line that would open now is open and seen, so that no dialog plays at the first entry.
void finishTutorial(World& world, int user) {
    constexpr QuestFamily kStory = QuestFamily::Story;
    // Without such a step in the tables the story has ended, and its main line is stored as closed
    // instead of seen.
    const bool goesOn = world.tables.findQuest(kStory, 0, kFirstStepAfterTutorial);
    setQuestLine(world, user, kStory, 0, kFirstStepAfterTutorial, goesOn ? QuestState::Seen : QuestState::Closed);
    for (const QuestStep& quest : world.tables.quests) {
        if (quest.family == kStory && quest.line > 0 && quest.step == 0 && quest.unlock < kFirstStepAfterTutorial) {
            setQuestLine(world, user, kStory, quest.line, 0, QuestState::Seen);
        }
    }
}

void addAccount(World& world, const std::string& account, const Owner& owner) {
    const int user = addOwner(world, owner, Role::Player, account);
    for (const auto [kind, amount] : kFortune) credit(world, user, kind, amount);
    giveSpares(world, user);
    finishTutorial(world, user);
    // The days must be above 0, as openClub takes that as the sign of an account with a past.
    world.db.run("UPDATE users SET attended_days = ?1, event_attended_days = ?1 WHERE id = ?2", kDaysAttended, user);
}

void addResident(World& world, const Owner& owner) {
    const int user = addOwner(world, owner, Role::Resident);
    // Uses the level that writeHistory stored, so it must follow addOwner. Level 24 gives floor 3.
    world.db.run("UPDATE users SET infinite_floor = level / 8 WHERE id = ?", user);
}

}  // namespace

void seedWorld(World& outer) {
    // A source of its own for the seeding: the outer world's random numbers are not used up, and
    // the same tables give the same draws each time. The new World shares the database, tables and
    // time with the outer one.
    Random dice(kWorldSeed);
    World world{outer.db, outer.tables, dice, outer.now};

    addOperator(world);
    addAccount(world, "veteran", kVeteran);
    addAccount(world, "full", kFull);
    addOwner(world, kThemeClub, Role::Theme);
    for (const Owner& owner : kResidents) addResident(world, owner);
    // Spreads the last logins over a day: id 5 was here five hours ago, and id 24 just now.
    // Players are left out.
    world.db.run("UPDATE users SET logged_in_at = ? - id % 24 * ? WHERE role != ?", world.now, kHour, Role::Player);

    // Comes after all the users, so that a family's seed can build on them. A family without one
    // is skipped.
    for (const Family* family : families()) {
        if (family->seed) family->seed(world);
    }
}

// Restarts the club's clocks, so that what was seeded earlier does not count as long finished. The
// last update passes over users with no attended days, who still have today's attendance ahead of
// them.
void openClub(World& world, int user) {
    constexpr int kArrivalsSpread = 3 * kMinute;  // so that the guests do not all leave at once
    world.db.run("UPDATE items SET started_at = ? WHERE user = ?", world.now, user);
    // The product is taken before the remainder. With a spread of 180, ids 1, 2 and 3 would have
    // entered 37, 74 and 111 earlier, so neighbouring ids lie well apart and none reaches the full
    // spread.
    world.db.run("UPDATE guests SET entered_at = ? - id * 37 % ? WHERE user = ?", world.now, kArrivalsSpread, user);
    // An account with a past has had today's attendance rewards, and opens straight onto its floor.
    world.db.run("UPDATE users SET attended_on = ?1, event_attended_on = ?1 WHERE id = ?2 AND attended_days > 0",
                 world.today(), user);
}

}  // namespace backend
