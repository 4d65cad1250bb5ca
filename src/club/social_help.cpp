/*
 * Runs both ends of a favour between friends: leaving help on a target in a visited club, and
 * collecting the marks that friends have left. The help kind indexes a table of rules, and each
 * rule refers to a favour that holds the limits, the intimacy and the quests. The bubble and the
 * giving share one permission test, so no offer is shown once a limit is used up. Giving spends
 * both limits, pays the giver, then stores and sends a mark; accepting pays from the same table
 * and takes the mark away.
 */
#include "club/social_help.h"

#include "club/counters.h"
#include "club/effects/rewards.h"
#include "club/hud/notices.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/tuning.h"
#include "server/messages/friends.h"
#include "server/platform.h"

namespace {

constexpr int kPopMarksADay = 10;
constexpr int kIntimacyRise = 50;  // pixels above the reward
constexpr std::string_view kHelpLabel = "소셜 활동";

// Notes, gold and experience all count as the same plain help.
struct Favour {
    // Member pointers let one test and one pair of decrements serve all the favours. Both counters
    // must be above zero to give, and each drops by one per help.
    int XPLAYER::*leftToday;
    int XUSERDATA::*leftAtClub;
    Tuning intimacy;
    QuestCode givingQuest;
    QuestCode receivingQuest;
    const char* message;
};

constexpr Favour kPopFavour{&XPLAYER::socialPop, &XUSERDATA::socialPop, Tuning::SocialPopIntimacy,
                            QuestCode::GivePop,  QuestCode::ReceivePop, "%s님이 팝을 선물하셨습니다."};
constexpr Favour kHeartFavour{&XPLAYER::socialHeart, &XUSERDATA::socialHeart, Tuning::SocialHeartIntimacy,
                              QuestCode::GiveHeart,  QuestCode::ReceiveHeart, "%s님이 하트을 선물하셨습니다."};
constexpr Favour kPlainFavour{&XPLAYER::socialHelp, &XUSERDATA::socialHelp, Tuning::SocialHelpIntimacy,
                              QuestCode::GiveHelp,  QuestCode::ReceiveHelp, "%s님이 도움을 주셨습니다."};

struct HelpRule {
    // Rules that refer to the same favour draw on the same counters, so giving notes leaves one
    // less gift of gold or experience.
    const Favour& favour;
    Bubble offer;
    Icon reward;
    Tuning amount;
    Sound sound;
    // Used when a mark is collected; giving passes `kHelpLabel` whatever the rule holds.
    std::string_view collectLabel = kHelpLabel;
};

// By HelpKind.
constexpr std::array<HelpRule, 5> kHelpRules{{
    {kPopFavour, Bubble::PopGift, Icon::Pop, Tuning::SocialPop, Sound::GainPop},
    {kHeartFavour, Bubble::TicketBoothHelp, Icon::Heart, Tuning::SocialHearts, Sound::GainHeart},
    {kPlainFavour, Bubble::BeatBoxHelp, Icon::Beat, Tuning::SocialNotes, Sound::GainBeat},
    {kPlainFavour, Bubble::BarHelp, Icon::Gold, Tuning::SocialGold, Sound::GainGold, "소셜활동"},
    {kPlainFavour, Bubble::DancerHelp, Icon::Exp, Tuning::SocialExp, Sound::GainGold},
}};

// Reads the owner's counter through `ownerKey`, which has a meaning only during a visit, so both
// callers test `visiting` first.
bool mayGive(const Favour& favour) {
    return !xWorldMap.restrictedVisit && xPlayer.*favour.leftToday > 0 &&
           userOf(xWorldMap.ownerKey).*favour.leftAtClub > 0;
}

// Experience is no currency and takes its own path. The other icons are cast to `Currency` by
// number, so the two enums must agree for each reward in the table. The effects start at the
// current touch.
void takeReward(const HelpRule& rule, std::string_view label) {
    const Point finger{xTouch.x, xTouch.y};
    const int amount = tuning(rule.amount);
    if (rule.reward == Icon::Exp) {
        setExp(amount);
        setBonus(finger, Icon::Exp, amount);
    } else {
        earn(Currency{toInt(rule.reward)}, amount, label);
    }
    setDropIcon(finger, {{rule.reward, amount}});
    playSnd(rule.sound);
}

// The points appear above the finger, since y grows downwards. Only the giving side comes through
// here; `acceptHelp` announces its points without changing `friendly`.
void raiseIntimacy(XUSERDATA& owner, int points) {
    owner.friendly = saturatedSum(owner.friendly, points);
    setBonus({xTouch.x, xTouch.y - kIntimacyRise}, Icon::Intimacy, points);
    setDropIcon({xTouch.x, xTouch.y}, {{Icon::Intimacy, points}});
    announceIntimacy(owner, points);
}

}  // namespace

std::optional<Bubble> helpBubble(XEVENTBOX& box, HelpKind kind, int targetKey) {
    if (const int mark = getSocialData(kind, targetKey); mark != kNone) {
        box.helpMark = mark;
        // A mark comes before any offer. `None` keeps the target without a bubble, while the
        // `nullopt` below leaves it free to show its own.
        return !xWorldMap.visiting || xSaveGame.showPhotos ? Bubble::HelpMark : Bubble::None;
    }
    if (!xWorldMap.visiting) return std::nullopt;
    const HelpRule& rule = kHelpRules[toInt(kind)];
    return mayGive(rule.favour) ? rule.offer : Bubble::None;
}

void giveHelp(HelpKind kind, int targetKey) {
    const HelpRule& rule = kHelpRules[toInt(kind)];
    const Favour& favour = rule.favour;
    if (!xWorldMap.visiting || !mayGive(favour)) return;

    XUSERDATA& owner = addUser(xWorldMap.ownerKey);
    // The parentheses are needed, because `--` binds tighter than `.*`.
    --(xPlayer.*favour.leftToday);
    --(owner.*favour.leftAtClub);
    takeReward(rule, kHelpLabel);
    raiseIntimacy(owner, tuning(favour.intimacy));

    const HelpMark mark{kNone, kind, xPlayer.mainCharacter, targetKey, xPlayer.userKey};
    xSocialData.add(mark);
    requestHelpSend(mark);
    setQuest(favour.givingQuest, kNone, 1);
    tellByMessenger(owner, format(favour.message, xPlayer.nickname.c_str()));
}

bool acceptHelp(HelpMark mark) {
    if (mark.kind == HelpKind::Pop) {
        // Tested before anything is paid or removed, so a refused mark stays whole. With 9
        // collected the next one passes and makes it 10; the one after that is refused. Other
        // kinds have no such limit here.
        if (xPlayer.todaySocialPop >= kPopMarksADay) {
            showNotice("소셜팝은 하루에 10개 까지만\n획득이 가능합니다.");
            return false;
        }
        ++xPlayer.todaySocialPop;
    }
    // A kind without a rule pays nothing, but its mark is still reported and removed below.
    if (const HelpRule* rule = elementAt(kHelpRules, toInt(mark.kind))) {
        takeReward(*rule, rule->collectLabel);
        setQuest(rule->favour.receivingQuest, kNone, 1);
        announceIntimacy(userOf(mark.helperKey), tuning(rule->favour.intimacy));
    }
    requestHelpRecv(mark);
    outPutSocialData(mark.kind, mark.targetKey);
    return true;
}

void announceIntimacy(const XUSERDATA& user, int points) {
    addWorldMapInfoBar(InfoBar::GreenNow,
                       format("%s님과의 친밀도가 %d 증가 되었습니다.", user.strNickName.c_str(), points));
}

void tellByMessenger(const XUSERDATA& user, std::string_view text) {
    if (user.memberNo > 0) vantoSend(VantoCommand::Messenger, kNone, "0", std::to_string(user.memberNo), text);
}
