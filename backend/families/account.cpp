/*
 * Handles accounts, login, character registration and the large description of a user that the
 * game loads. An account starts as a bare user tied to a member; logIn then fills logged_in_at and
 * registerCharacter requires a nickname that is still NULL, so NULL in these columns marks a step
 * not yet done. The handlers that change something check with `require` before they write. The
 * describe functions put their values side by side into one flat reply.
 */
#include "backend/families/characters.h"
#include "backend/families/deals.h"
#include "backend/families/families.h"
#include "backend/families/friends.h"
#include "backend/families/layout.h"
#include "backend/families/party_rooms.h"
#include "backend/families/photos.h"
#include "backend/families/platform.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"
#include "backend/seed/seed.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr int kNoAccount = 3;  // any result that the client does not know makes it create the account
constexpr int kAccountExists = 2;
constexpr int kBadToken = 11236;
constexpr int kNicknameTaken = 2;
constexpr int kNicknameRefused = 3;

constexpr int kShortestNickname = 2;  // characters
constexpr int kLongestNickname = 6;
constexpr int kEarliestBirthYear = 1900;
constexpr int kLatestBirthYear = 2015;
constexpr int kLastStyle = 19;

// The game account's id is the platform's member number. So is its password, which therefore proves nothing.
int claimedMember(const Call& call) { return base::toInt(call.request.text("strId")); }

// The member that the request names as its sender.
int callingMember(const Call& call, int member) {
    requireCaller(member == call.member, "the token of another member");
    return member;
}

void createAccount(Call& call) {
    const int member = callingMember(call, claimedMember(call));
    require(!userOfMember(call, member), kAccountExists);
    addUser(call, member, Role::Player);
}

void logIn(Call& call) {
    const int member = claimedMember(call);
    // The route asks for no token beside the body, so call.member is not set here and the body's
    // own token is checked instead. An unknown token gives an empty optional, which equals no
    // member and is refused as kBadToken.
    require(memberWithToken(call, call.request.text("game_access_token")) == member, kBadToken);
    const int user = required(userOfMember(call, member), kNoAccount);

    // Must run before the UPDATE below, which ends the NULL that marks a first login.
    if (call.db.exists("SELECT 1 FROM users WHERE id = ? AND logged_in_at IS NULL", user)) openClub(call, user);
    call.db.run("UPDATE users SET logged_in_at = ? WHERE id = ?", call.now, user);
    for (const Family* family : families()) {
        if (family->loggedIn) family->loggedIn(call, user);
    }
    call.reply.set(*call.db.row("SELECT userKey, shardingKey, strNickName FROM cards WHERE userKey = ?", user));
}

void listPlatformCharacters(Call& call) {
    const int user = required(userOfMember(call, callingMember(call, call.request.integer("member_no"))));
    call.reply.setList("character_info_list", call.db.rows("SELECT nickname_no FROM cards WHERE userKey = ?", user));
}

bool isNicknameLetter(char32_t letter) {
    const auto within = [&](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // The first range is the composed Hangul syllables, so single letters such as 'ㅋ' fail, as do
    // spaces and punctuation.
    return within(U'가', U'힣') || within('a', 'z') || within('A', 'Z') || within('0', '9');
}

bool isAcceptableNickname(std::string_view nickname) {
    // Counted in characters: "한글" has length 2 and is long enough, though it takes six bytes.
    const int length = base::utf8Length(nickname);
    if (length < kShortestNickname || length > kLongestNickname || hasBannedWord(nickname)) return false;
    while (!nickname.empty()) {
        if (!isNicknameLetter(base::utf8Next(nickname))) return false;
    }
    return true;
}

void registerCharacter(Call& call) {
    // A field that is missing or out of range throws Malformed here, before the rules that have
    // results of their own. "age" carries a year of birth, not an age.
    const Identity identity{
        .nickname = call.request.text("strNickName"),
        .sex = call.request.choice("sex", Sex::Male),
        .birthYear = call.request.integer("age", kEarliestBirthYear, kLatestBirthYear),
        .style = call.request.integer("style", 0, kLastStyle),
    };
    // A nickname is given once: a second registration finds it set and is refused.
    require(call.db.exists("SELECT 1 FROM users WHERE id = ? AND nickname IS NULL", call.user));
    require(isAcceptableNickname(identity.nickname), kNicknameRefused);
    require(!call.db.exists("SELECT 1 FROM users WHERE nickname = ?", identity.nickname), kNicknameTaken);

    createCharacter(call, call.user, identity);
    giveStartingKit(call, call.user, identity.sex);
}

void describeProfile(Call& call) {
    call.reply.set(cardOf(call, call.user));
    // Parameters bind in order: the time first, then the user. A login at 1000 read at 1600 gives
    // loginTime 600.
    call.reply.set(*call.db.row(R"(
        SELECT sexy_votes AS sexy, cute_votes AS cute, manner_votes AS manner, total_visits AS visitCountAll,
               ? - logged_in_at AS loginTime
        FROM users WHERE id = ?)",
                                call.now, call.user));
}

void describeProgress(Call& call) {
    // ?1 is today and serves both comparisons, so checkReward and daystate are 1 once that day's
    // attendance has been taken.
    call.reply.set(*call.db.row(R"(
        SELECT fame_grade AS famousLv, infinite_floor AS BattleMission, event_level_rewards AS LvIdx,
               attended_days AS checkDate, attended_on = ?1 AS checkReward,
               event_attended_days AS day, event_attended_on = ?1 AS daystate,
               first_payment_made AS firstPayment, push_consent AS pushState
        FROM users WHERE id = ?2)",
                                call.today(), call.user));
}

void getGameData(Call& call) {
    for (const auto describe : {describeProfile, describePhotos, describeAudience, describeClub, describeParty}) {
        describe(call);
    }
    // The rest is only for the owner to know. A party's guest names the host as the visitor.
    if (call.caller != call.user) {
        // Exp is set by itself because describeBalances, below, is kept for the owner.
        call.reply.set("exp", balanceOf(call, call.user, RewardKind::Exp));
        return;
    }
    for (const auto describe : {describeBalances, describeProgress, describeAllowances, describeFreeDraws,
                                describePurchases, describeConcepts}) {
        describe(call);
    }
}

// The platform has already removed the user, along with the member.
void confirmWithdrawal(Call& call) {
    require(!call.db.exists("SELECT 1 FROM users WHERE id = ?", call.request.integer("userKey")));
}

void getMoneySpent(Call& call) {
    const int member = callingMember(call, base::toInt(call.request.text("member_no")));
    // sum over no orders is NULL, hence coalesce. An aggregate without GROUP BY gives one row even
    // then, so the dereference has a row to read.
    call.reply.set(*call.db.row("SELECT coalesce(sum(price), 0) AS price FROM orders WHERE member = ?", member));
}

void setNightPushConsent(Call& call) {
    call.db.run("UPDATE users SET push_consent = ? WHERE id = ?", call.request.flag("pushState"), call.user);
}

}  // namespace

// dispatch fills call.user only for a Sender::User route, so the handlers under Sender::Anyone
// find the user themselves or do without. 310 is also the highest protocol that Service::answer
// accepts; a route above it would not be reached.
extern const Family kAccountFamily = {
    .routes =
        {
            {101, createAccount, Sender::Anyone, kAnyCaller},
            {102, logIn, Sender::Anyone, kNoToken},
            {103, getGameData, Sender::User, kAnyCaller},
            {220, registerCharacter},
            {239, listPlatformCharacters, Sender::Anyone, kAnyCaller},
            {246, describeBalances},
            {250, confirmWithdrawal, Sender::Anyone, kNoToken},
            {268, getMoneySpent, Sender::Anyone, kAnyCaller},
            {310, setNightPushConsent},
        },
};

}  // namespace backend
