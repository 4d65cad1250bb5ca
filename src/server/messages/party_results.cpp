/*
 * Handles the end of a party and what surrounds it: the result report, recommendations,
 * invitations and the weekly ranking. Requests copy what they need into records, so that a reply
 * can be matched with what was asked, and the replies fill the shared state that the screens show.
 * The party's phase must be settled before the result reply arrives, because that phase, not the
 * reply, decides whether the party counts as won.
 */
#include "server/messages/party_results.h"

#include "club/world_map.h"
#include "progress/quests.h"
#include "runtime/analytics.h"
#include "runtime/names.h"
#include "runtime/popup.h"
#include "runtime/push.h"
#include "runtime/tables/party.h"
#include "server/character_reader.h"
#include "server/start_up.h"
#include "social/invitations.h"
#include "social/party.h"
#include "social/party_rank.h"
#include "social/party_result.h"

namespace {

constexpr int kPartyStillRuns = 2;
constexpr int kResultTaken = 3;
constexpr int kRankingBeingPaid = 2;
constexpr int kRankRewardTaken = 2;
constexpr std::string_view kRewardTakenText = "이미 보상을 받았습니다.";

// Sent in place of a user key when the player takes no part in the lucky draw.
constexpr int kNoLuckyDraw = -100;

// A snapshot taken when the result is requested, so the report keeps describing the party that
// ended even if xPartyTime moves on to another one.
struct XNETPARTYRESULT {
    int partyKey = 0;
    int participantsKey = 0;
    bool host = false;
    int scoreRanking = 0;
    int famousRanking = 0;
    int luck = 0;
    PartyConcept partyConcept = PartyConcept::Free;
    int level = 0;
};

struct XNETVOTE {
    int userKey = 0;  // who is recommended
    VoteKind kind = VoteKind::Sexy;
    int partyKey = 0;
    int participantsKey = 0;
};

struct XNETINVITE {
    int userKey = 0;  // who is invited
    int count = 0;
    bool withPush = false;
};

base::Record<XNETPARTYRESULT> xNetPartyResult;
base::Record<PartyConcept> xNetPartyClear;
base::Record<int> xNetVoteList;  // the party's key
base::Record<XNETVOTE> xNetVote;
base::Record<XNETINVITE> xNetInvite;
base::Record<int> xNetInviteRecv;  // the invitation's key

// Runs once for a won party, from showResult. Hosts and guests advance different quests, and only
// a host can earn the reward for clearing a level.
void countSuccess() {
    const int theme = toInt(xPartyTime.partyConcept);
    if (hostingParty()) {
        setQuest(QuestCode::WinOwnPartyOfLevel, xPartyTime.level, 1);
        setQuest(QuestCode::WinOwnParty, kNone, 1);
        // Only a win at exactly the recorded level counts as a new clear. With 3 recorded for the
        // theme, a win at level 3 marks the reward as pending and reports it, while one at level 2
        // or 4 does neither.
        if (xPartyTime.clearedLevels[theme] == xPartyTime.level) {
            xPartyTime.rewardPending[theme] = true;
            addNetEvent(NetEvent::PartyClear, xNetPartyClear, xPartyTime.partyConcept);
        }
    } else {
        setQuest(QuestCode::WinJoinedParty, kNone, 1);
    }
    setQuest(QuestCode::WinOwnPartyOfConcept, theme, 1);
}

void trackOutcome(const char* outcome) {
    const std::string party = format("%s %d", getPartyConceptName(toInt(xPartyTime.partyConcept)), xPartyTime.level);
    trackContent("파티 결과", party, outcome, party + " " + outcome);
}

// Called only for an accepted result. It first cancels the push that was to announce the end of
// the party, since the player is already looking at the outcome.
void showResult(const Reply& reply) {
    canclePush(kPartyEndPushSlot);
    openScreen(Screen::PartyResult);
    // Page and tick are reset on each opening, so the result starts from its banner and not where
    // an earlier one stopped.
    xPartyResult.page = PartyResultPage::Banner;
    xPartyResult.tick = 0;
    xPartyTime.luckyWinnerKey = reply["luck"];
    xPartyRankResult.totalPoint = reply["totalPoint"];
    xPlayer.partyPoint = reply["partyPoint"];

    const bool succeeded = xPartyTime.phase == PartyPhase::Succeeded;
    if (succeeded) countSuccess();
    // Only the host's game reports the outcome, so a party with several members is counted once.
    if (hostingParty()) trackOutcome(succeeded ? "성공" : "실패");
}

// Replaces the whole list. Each sender is also entered in the user directory, because the
// invitation itself holds only the sender's key.
void readInvitations(const Reply& reply) {
    auto& invitations = xInviteRecv.invitations;
    invitations.clear();
    for (const Reply& element : reply.list("InvitationList", invitations.capacity())) {
        readUser(element["senduserKey"], element, {"shardingKey", "photo0", "strNickName"});
        invitations.add({.key = element["InvitationKey"],
                         .senderKey = element["senduserKey"],
                         .partyKey = element["partyKey"],
                         .hostKey = element["Party_MasterKey"],
                         .level = element.within("Party_Grade", 0, kPartyLevelRows - 1),
                         .partyConcept = element.oneOf("Concept", PartyConcept::Free, PartyConcept::Sweet),
                         .secondsLeft = element["Time"],
                         .password = element.text("Password")});
    }
}

// Reads the ranking page as a whole: the player's own standing first, then the rows, which replace
// the previous ones.
void readRanking(const Reply& reply) {
    xPartyRank.page = PartyRankPage::Ranking;
    xPartyRank.myPlace = reply["myRanking"];
    xPartyRank.rankedPlayers = reply["userCount"];
    xPlayer.partyPoint = reply["partyPoint"];
    // The flag says that the reward has already been taken, so it is inverted: a reply of 0 makes
    // the reward claimable.
    xPartyRank.claimable = !reply.flag("rewardState");
    xPartyRank.lastWeekPoints = reply["lastweekPartyPoint"];
    // The tier is held within the known grades and stored twice, in the ranking and in the
    // player's own directory entry, so that both show the same one.
    xPartyRank.lastWeekTier = ownUser().lastweekTier = reply.within("lastweekTier", 0, kPartyRankGradeCount - 1);

    xPartyRank.rows.clear();
    for (const Reply& element : reply.list("PointRankingInfo", xPartyRank.rows.capacity())) {
        readUser(element["userKey"], element, {"shardingKey", "partyPoint", "strNickName", "photo0"});
        // The pointer from add() is used without a check. That holds because the rows were cleared
        // and the list is limited to their capacity.
        PartyRankRow& row = *xPartyRank.rows.add();
        row.character.ownerKey = element["userKey"];
        row.character.index = readCharacterIndex(element);
        row.character.dances = readDances(element);
        row.points = element["partyPoint"];
    }
}

}  // namespace

// The places and the lucky draw are worked out here, from the party as it stands at the request,
// and not again when the message is built.
void requestPartyResult() {
    addNetEvent(NetEvent::PartyResult, xNetPartyResult,
                {.partyKey = xPartyTime.partyKey,
                 .participantsKey = xPartyTime.participantsKey,
                 .host = hostingParty(),
                 .scoreRanking = earnedScorePlace(),
                 .famousRanking = earnedPopularityPlace(),
                 .luck = hasLuckyDraw() ? xPlayer.userKey : kNoLuckyDraw,
                 .partyConcept = xPartyTime.partyConcept,
                 .level = xPartyTime.level});
}

void buildPartyResult(Request& request) {
    const XNETPARTYRESULT& result = xNetPartyResult;
    const UserCharacter& character = userCharacter(xPlayer.mainCharacter);
    request.addOwnKeys().add("Party_Key", result.partyKey).add("Participants_Key", result.participantsKey);
    // The field is 0 for the host and 1 for a guest, the reverse of what the flag suggests.
    request.add("master", result.host ? 0 : 1).add("luck", result.luck);
    request.add("scoreRanking", result.scoreRanking).add("famousRanking", result.famousRanking);
    request.add("Concept", result.partyConcept).add("Party_Grade", result.level);
    request.add("strNickName", xPlayer.nickname).add("photo0", xPlayer.photos[0]);
    request.add("Character_Index", character.index).addNumbered("Dance", character.dances);
}

// The connecting flag is cleared for every result, so a refusal does not leave the player waiting.
void recvPartyResult(const Reply& reply) {
    xWorldMap.connecting = false;
    if (reply.ok()) showResult(reply);
    failOnRecvError(reply);
    if (reply.result() == kPartyStillRuns) showNotice("party_achieve가1이나2가아님");
    // The server may say that the result was taken while its screen is already open, for instance
    // after a repeated request. The player then stays there. Otherwise the game returns to the
    // floor, as there is no result to show.
    if (reply.result() == kResultTaken && !onScreen(Screen::PartyResult)) {
        setWorldMapState(Screen::Floor);
        showNotice(kRewardTakenText);
    }
}

void buildPartyClear(Request& request) {
    request.addOwnKeys().add("ConceptNum", static_cast<PartyConcept>(xNetPartyClear));
}

void requestVoteList() { addNetEvent(NetEvent::VoteList, xNetVoteList, xPartyTime.partyKey); }

void buildVoteList(Request& request) { request.add("userKey", xPlayer.userKey).add("Party_Key", xNetVoteList); }

// Starts from the local member list, leaving out those still at the door, and adds the server's
// votes to it. The members are filled in before the reply is checked, so after a refusal the list
// still shows them, without any votes.
void recvVoteList(const Reply& reply) {
    xVote.members.clear();
    for (const PartyMember& member : xPartyTime.members) {
        if (member.state != MemberState::AtDoor) xVote.members.add({member.userKey});
    }
    failOnRecvError(reply);
    if (!reply.ok()) return;

    // Here, unlike in the vote itself, "recommenduserKey" is the voter.
    for (const Reply& vote : reply.list("RecommendList")) {
        addRecommendation(vote["userKey"], {vote["recommenduserKey"], static_cast<VoteKind>(vote["type"])});
    }
    // Sorted once, after the last vote, since each vote can change the order.
    voteSort();
}

// The party keys are recorded together with the vote, so it stays tied to the party in which it
// was cast.
void requestVote(int userKey, VoteKind kind) {
    addNetEvent(NetEvent::Vote, xNetVote, {userKey, kind, xPartyTime.partyKey, xPartyTime.participantsKey});
}

void buildVote(Request& request) {
    request.addOwnKeys().add("Friend_shardingKey", getUserShardingKey(xNetVote.userKey));
    request.add("recommenduserKey", xNetVote.userKey).add("type", xNetVote.kind);
    request.add("Party_Key", xNetVote.partyKey).add("Participants_Key", xNetVote.participantsKey);
}

// Part of the start-up sequence. continueStartUp must run whatever the reply says, or the game
// would stop at this step.
void recvInviteList(const Reply& reply) {
    if (!refusedFatally(reply)) readInvitations(reply);
    continueStartUp();
}

void requestInvite(int userKey, int count, bool withPush) {
    addNetEvent(NetEvent::Invite, xNetInvite, {userKey, count, withPush}, {.heart = xPlayer.heart});
}

void buildInvite(Request& request) {
    const XUSERDATA& invited = userOf(xNetInvite.userKey);
    request.addOwnKeys().add("game_id", kGameId).add("strNickName", xPlayer.nickname).add("photo0", xPlayer.photos[0]);
    request.add("receiveUserKey", xNetInvite.userKey).add("receiveShardingKey", invited.shardingKey);
    request.add("member_no", invited.memberNo).add("count", xNetInvite.count);
    // The field is 0 when a push is wanted and 1 when it is not.
    request.add("pushType", xNetInvite.withPush ? 0 : 1);
    request.add("partyKey", xPartyTime.partyKey).add("Party_MasterKey", xPartyTime.hostKey);
    request.add("Party_Grade", xPartyTime.level).add("Concept", xPartyTime.partyConcept);
    request.add("Password", xPartyTime.password);
}

void recvInvite(const Reply& reply) {
    xWorldMap.connecting = false;
    // The balance is compared only for invitations beyond the free ones. If 5 were free, a count
    // of 5 would skip the check and a count of 6 would make it.
    if (!refused(reply) && xNetInvite.count > kFreeInvitations) checkBalances(reply, {Balance::Heart});
}

void requestInviteRecv(int invitationKey) { addNetEvent(NetEvent::InviteRecv, xNetInviteRecv, invitationKey); }

void buildInviteRecv(Request& request) { request.add("userKey", xPlayer.userKey).add("InvitationKey", xNetInviteRecv); }

// While rewards are being paid out, the reply is a refusal that still carries a ranking. It is
// read like an accepted one, but then the screen closes with a notice.
void recvPartyRank(const Reply& reply) {
    if (reply.result() != kRankingBeingPaid && refused(reply)) return;
    readRanking(reply);
    if (reply.ok()) return;
    closeScreen(Screen::PartyRank);
    showNotice("랭킹 보상 지급 처리 중입니다.");
}

void recvPartyRankReward(const Reply& reply) {
    // A reward already taken is not treated as an error: it switches the claim off just as a fresh
    // claim does, and only the notice differs. Other refusals leave before the claim is touched,
    // so it can be tried again.
    if (reply.result() != kRankRewardTaken && refused(reply)) return;
    xWorldMap.connecting = false;
    xPartyRank.claimable = false;
    if (!reply.ok()) return showNotice(kRewardTakenText);
    xPartyRank.page = PartyRankPage::Claimed;
    // The tick count restarts with each claim, so that the claimed page begins from its first
    // tick.
    xPartyRank.claimTicks = 0;
}
