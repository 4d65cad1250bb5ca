// Helping in a friend's club pays the helper at once, and the owner on collecting the mark that it leaves.

#include "backend/families/friends.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kPopMarksADay = 10;

struct HelpRule {
    Daily allowance;
    RewardKind reward;
    const char* amount;  // names in the tuning table
    const char* intimacy;
};

// By HelpKind.
constexpr HelpRule kHelpRules[] = {
    {Daily::PopGiven, RewardKind::Pop, "social_pop", "social_pop_intimacy"},
    {Daily::HeartsGiven, RewardKind::Hearts, "social_hearts", "social_heart_intimacy"},
    {Daily::HelpsGiven, RewardKind::Notes, "social_notes", "social_help_intimacy"},
    {Daily::HelpsGiven, RewardKind::Gold, "social_gold", "social_help_intimacy"},
    {Daily::HelpsGiven, RewardKind::Exp, "social_exp", "social_help_intimacy"},
};

const HelpRule& ruleOf(HelpKind kind) { return kHelpRules[static_cast<int>(kind)]; }

void reward(Call& call, const HelpRule& rule) {
    credit(call, call.user, rule.reward, call.tables.tuning(rule.amount));
    describeBalances(call);
}

bool ownsTarget(Call& call, int owner, HelpKind kind, int target) {
    return kind == HelpKind::Notes
               ? call.db.exists("SELECT 1 FROM items WHERE id = ? AND user = ?", target, owner)
               : call.db.exists("SELECT 1 FROM characters WHERE id = ? AND user = ?", target, owner);
}

void giveHelp(Call& call) {
    const int owner = namedUser(call, "help_userKey");
    const HelpKind kind = call.request.choice("socialType", HelpKind::Exp);
    const HelpRule& rule = ruleOf(kind);
    require(owner != call.user && befriended(call, call.user, owner));
    require(allowanceLeft(call, call.user, rule.allowance) > 0);
    require(allowanceLeft(call, call.user, rule.allowance, owner) > 0);

    countToday(call, call.user, rule.allowance, owner);
    reward(call, rule);
    // The owner may have blocked the helper since the helper's list came, and is not to hear of it; a refusal would
    // leave the helper's balances apart from the game's.
    if (hasBlocked(call, owner, call.user)) return;
    addIntimacy(call, call.user, owner, call.tables.tuning(rule.intimacy));
    // The owner may have parted with the target while the helper was looking at it.
    const int target = call.request.integer("key");
    if (ownsTarget(call, owner, kind, target)) addHelpMark(call, owner, call.user, kind, target);
}

void acceptHelp(Call& call) {
    const Row mark = required(call.db.row("DELETE FROM help_marks WHERE id = ? AND user = ? RETURNING kind, helper",
                                          call.request.integer("helpKey"), call.user));
    const HelpKind kind{mark.integer("kind")};
    if (kind == HelpKind::Pop) {
        require(countedToday(call, call.user, Daily::PopCollected) < kPopMarksADay);
        countToday(call, call.user, Daily::PopCollected, mark.integer("helper"));
    }
    reward(call, ruleOf(kind));
}

}  // namespace

extern const Family kHelpFamily = {
    .routes =
        {
            {188, giveHelp},
            {208, acceptHelp},
        },
};

}  // namespace backend
