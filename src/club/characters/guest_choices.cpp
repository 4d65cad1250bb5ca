// How a guest chooses: fixed rules, and a tree of weighted draws.

#include <cstdio>

#include "club/characters/guest.h"
#include "club/characters/guest_ai.h"
#include "club/characters/mood.h"
#include "club/characters/seats.h"
#include "club/characters/spots.h"
#include "club/facilities/facilities.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "runtime/numbers.h"
#include "runtime/tables/characters.h"

namespace {

constexpr int kMostDraws = 32;  // for one decision
constexpr int kPartyMoveSeconds = 4;
constexpr std::array kPartySitting{Motion::Sit, Motion::SitSwingLegs, Motion::SitNod, Motion::SitSway};

// Runs of rows of the action table.
struct Rows {
    // Not explicit, so that a single row such as kCourt can be passed to act.
    constexpr Rows(int only) : Rows(only, only) {}
    constexpr Rows(int from, int to) : first(from), last(to) {}

    int first;
    int last;
};

constexpr Rows kRiot{0, 14};
constexpr int kStormOut = 15;
constexpr int kFirstWish = 16;
constexpr int kCourt = 23;
constexpr int kFirstDance = 24;
constexpr int kDanceOn = 28;
constexpr int kShowpiece = 29;
constexpr int kGreatShowpiece = 30;
constexpr int kGroove = 31;
constexpr int kFirstSeat = 32;
constexpr int kStroll = 40;
constexpr int kFirstVisit = 42;
constexpr int kStaySeated = 54;
constexpr int kGoHome = 55;
constexpr Rows kMindRiot{56, 62};
constexpr Rows kMindRiotSeated{63, 69};
constexpr int kUnheard = 97;

// The slots of the weights of the fixed rules.
enum class Rule {
    LeaveDullClub = 87,
    RiotOn = 88,
    LeaveAfterRiot = 89,
    DanceOn = 90,
    Showpiece = 91,
    GreatShowpiece = 92,
    Court = 93,
    StartRiot = 94,
    LeaveInBadMood = 95,
    FallInLove = 96,
    MindRiot = 97,
    MindRiotSeated = 98,
    AdmireShowpiece = 99,
    JoinDance = 100,
    CheerGreatDance = 101,
    NoticeLove = 102,
    StaySeated = 103,
    GetUp = 104,
};

// The first weight of each node of the tree, which content/tables/ai_weights.txt names. A node's branches, or its
// pairs of rows, have consecutive weights.
enum class Node {
    Root = 0,
    Alone = 4,
    About = 7,
    Dance = 13,
    Sit = 20,
    Stroll = 22,
    Visit = 24,
    MoodRiot = 30,
    MoodWish = 32,
    Chair = 39,
    Table = 41,
    VisitPairs = 43,
    Riot = 55,
    ChairPairs = 57,
    TablePairs = 61,
    RiotLoud = 65,
    RiotDrunk = 71,
    RiotLoudPairs = 74,
};

struct Reaction {
    AiCategory to;
    int within;  // tiles
    Rule rule;
    Rows rows;
};

// The radius that checkNpcScope collects. A reaction with a larger reach would find nobody beyond
// it.
constexpr int kSight = 3;  // tiles
constexpr int kRiotReach = 2;
// Tried from top to bottom, so an earlier entry wins when several categories are in reach. The
// reach is inclusive.
constexpr Reaction kReactions[] = {{AiCategory::Showpiece, kSight, Rule::AdmireShowpiece, {70, 72}},
                                   {AiCategory::Dance, 2, Rule::JoinDance, {73, 75}},
                                   {AiCategory::GreatDance, 1, Rule::CheerGreatDance, {76, 78}},
                                   {AiCategory::Love, 2, Rule::NoticeLove, {79, 80}}};

int weightOf(Rule rule) { return aiWeight(toInt(rule)); }
// The weight is a percentage: 0 never happens, 100 always does.
bool happens(Rule rule) { return ranDom(0, 99) < weightOf(rule); }

// The second of two rules that share one scale.
bool happensAfter(Rule first, Rule second) { return ranDom(0, 99) < weightOf(first) + weightOf(second); }

bool act(XSHOPNPC& guest, Rows rows) { return setAi(guest, ranDom(rows.first, rows.last)); }

// Leaves without a row of the action table, so there is no parting line or mood change. A blocked
// door is dealt with in giveUpWalk.
void headForDoor(XSHOPNPC& guest) {
    guest.leaving = true;
    setShopNpcStateAi(guest, NpcState::Leaving, Motion::Walk, xDoor.tile);
}

Motion nextPartyDance(XSHOPNPC& guest) {
    const int slot = getNextDanceSlot(getUserCharacterData(guest.userCharacterKey), guest.danceSlot);
    // kNone must not be kept as the place in the list, so the next search starts from 0 again, and
    // the guest stands for this move.
    guest.danceSlot = std::max(slot, 0);
    return slot == kNone ? Motion::Stand : danceData(userCharacter(guest.userCharacterKey).dances[slot]).animation;
}

// Dancers get the state Sitting as well. When the four seconds are over, that state leads to a new
// decision, which ends up here again while the party lasts.
void joinInParty(XSHOPNPC& guest) {
    const Motion motion = takeSeatHere(guest) ? randomElement(kPartySitting) : nextPartyDance(guest);
    guest.timer = kPartyMoveSeconds;
    setShopNpcStateAi(guest, NpcState::Sitting, motion);
}

bool findsClubDull(const XSHOPNPC& guest) {
    // The owner's avatar never finds the club dull, and on a visit no guest does.
    return guest.slot != kOwnerSlot && !xWorldMap.visiting && happens(Rule::LeaveDullClub) &&
           xWorldMap.excitement.total < characterData(guest.face.id).requiredExcitement;
}

bool followUp(XSHOPNPC& guest, AiCategory lastAction) {
    switch (lastAction) {
        case AiCategory::Riot:
            if (happens(Rule::RiotOn)) return startRiot(guest);
            return happensAfter(Rule::RiotOn, Rule::LeaveAfterRiot) && act(guest, kStormOut);
        case AiCategory::Dance: return happens(Rule::DanceOn) && act(guest, kDanceOn);
        case AiCategory::GreatDance:
            return (happens(Rule::Showpiece) && act(guest, kShowpiece)) ||
                   (happens(Rule::GreatShowpiece) && act(guest, kGreatShowpiece));
        default: return false;
    }
}

bool followMood(XSHOPNPC& guest) {
    // Love settles the matter: if the guest does not court now, the rules for other moods are not
    // tried.
    if (guest.mood == Mood::InLove) return happens(Rule::Court) && act(guest, kCourt);
    if (guest.mood == Mood::Good && happens(Rule::FallInLove)) {
        // The mood rises before the courting starts, just as it drops before a riot below.
        setMood(guest, kMoodSwing);
        return act(guest, kCourt);
    }
    if (guest.mood != Mood::Bad) return false;
    if (!happens(Rule::StartRiot)) return happensAfter(Rule::StartRiot, Rule::LeaveInBadMood) && act(guest, kStormOut);
    setMood(guest, -kMoodSwing);
    return startRiot(guest);
}

bool reactToSurroundings(XSHOPNPC& guest) {
    // Fills xNpcScope, which sees reads, so it must run before the first test.
    checkNpcScope(guest.tile, kSight);
    const auto sees = [&](AiCategory category, int within) {
        return std::ranges::any_of(xNpcScope, [&](Neighbour other) {
            // The guest itself is in scope at distance 0 and has to be left out.
            return other.slot != guest.slot && other.distance <= within && xShopNpc[other.slot].aiCategory == category;
        });
    };
    const bool seated = getChairSlotNum(guest.tile) != kNone;
    // Riots come first. A seated guest has its own weight and its own rows for them, so that it
    // can react from its chair.
    if (sees(AiCategory::Riot, kRiotReach) && happens(seated ? Rule::MindRiotSeated : Rule::MindRiot) &&
        act(guest, seated ? kMindRiotSeated : kMindRiot)) {
        return true;
    }
    // Stay or stroll; if neither takes, the seated guest may still react to the shows and dances
    // below.
    if (seated && (happens(Rule::StaySeated) ? act(guest, kStaySeated)
                                             : happensAfter(Rule::StaySeated, Rule::GetUp) && act(guest, kStroll))) {
        return true;
    }
    // Stops at the first reaction that is seen, wins its draw and can start; failing any of the
    // three moves on to the next entry.
    return std::ranges::any_of(kReactions, [&](const Reaction& reaction) {
        return sees(reaction.to, reaction.within) && happens(reaction.rule) && act(guest, reaction.rows);
    });
}

// The draws of one walk through the tree, all made before it starts; each node reads the one of its depth.
using TreeDraws = std::array<int, 7>;

// A node of the tree is a run of weights; this picks one of its branches, counted from 0, or kNone.
int drawBranch(Node node, int branches, int draw) {
    // Takes the weights off the draw until it drops below 0. With weights 40, 35 and 25, a draw of
    // 60 goes to 20 and then to -15, which is branch 1. With weights 50 and 30, a draw of 90 still
    // has 10 left, so the result is kNone.
    for (int branch = 0; branch < branches; ++branch) {
        draw -= aiWeight(toInt(node) + branch);
        if (draw < 0) return branch;
    }
    return kNone;
}

// A node whose branches are consecutive rows.
int drawRow(Node node, int branches, int firstRow, int draw) {
    const int branch = drawBranch(node, branches, draw);
    return branch == kNone ? kNone : firstRow + branch;
}

// A node whose branches are consecutive pairs of rows, each pair with two weights of its own.
int drawFromPairs(Node node, int pairs, Node pairWeights, int firstRow, int draw, int pairDraw) {
    const int pair = drawBranch(node, pairs, draw);
    // For pair 1 of the chairs the weights start at 57 + 2 = 59 and the rows at 32 + 2 = 34, so
    // the choice is between rows 34 and 35. The computed Node need not be a named one.
    return pair == kNone ? kNone : drawRow(Node{toInt(pairWeights) + 2 * pair}, 2, firstRow + 2 * pair, pairDraw);
}

int drawRiot(const TreeDraws& d) {
    switch (drawBranch(Node::Riot, 2, d[4])) {
        // Six pairs from row 0 cover rows 0 to 11, and the three rows of the other branch are 12
        // to 14, which together make up kRiot.
        case 0: return drawFromPairs(Node::RiotLoud, 6, Node::RiotLoudPairs, kRiot.first, d[5], d[6]);
        case 1: return drawRow(Node::RiotDrunk, 3, kRiot.last - 2, d[5]);
        default: return kNone;
    }
}

int drawByMood(Mood mood, const TreeDraws& d) {
    // A guest in love always courts here, whatever the draws say.
    if (mood == Mood::InLove) return kCourt;
    // Moods other than love and riot lead to one of the seven wishes, rows 16 to 22.
    if (mood != Mood::Riot) return drawRow(Node::MoodWish, 7, kFirstWish, d[3]);
    switch (drawBranch(Node::MoodRiot, 2, d[3])) {
        case 0: return drawRiot(d);
        case 1: return kStormOut;
        default: return kNone;
    }
}

int drawOnTheSpot(Mood mood, const TreeDraws& d) {
    switch (drawBranch(Node::Alone, 3, d[1])) {
        case 0: return drawByMood(mood, d);
        // Seven rows from 24 to 30: the dances and both showpieces.
        case 1: return drawRow(Node::Dance, 7, kFirstDance, d[2]);
        case 2: return kGroove;
        default: return kNone;
    }
}

int drawSeat(const TreeDraws& d) {
    switch (drawBranch(Node::Sit, 2, d[2])) {
        case 0: return drawFromPairs(Node::Chair, 2, Node::ChairPairs, kFirstSeat, d[3], d[4]);
        // Chairs take rows 32 to 35, tables the four after them, 36 to 39.
        case 1: return drawFromPairs(Node::Table, 2, Node::TablePairs, kFirstSeat + 4, d[3], d[4]);
        default: return kNone;
    }
}

int drawGoingAbout(const TreeDraws& d) {
    switch (drawBranch(Node::About, 3, d[1])) {
        case 0: return drawSeat(d);
        case 1: return drawRow(Node::Stroll, 2, kStroll, d[2]);
        // Six pairs, rows 42 to 53, which end just before kStaySeated.
        case 2: return drawFromPairs(Node::Visit, 6, Node::VisitPairs, kFirstVisit, d[2], d[3]);
        default: return kNone;
    }
}

}  // namespace

void chooseNextAction(XSHOPNPC& guest) {
    // Others let go of what they hold when they leave, which the owner's avatar never does.
    if (guest.slot == kOwnerSlot) releaseFacilities(guest);
    endApproach(guest);
    // Neighbours stop reacting to the finished action from here on, even if the guest goes on to
    // stand idle.
    guest.aiCategory = AiCategory::None;
    if (setAiBefore(guest)) return;

    // An action that cannot start costs one draw, and the next one walks the tree again from the
    // root. The limit makes sure that a decision ends even in a club without seats, bars or
    // partners.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int row = getAi(guest);
        if (row == kNone) {
            std::puts("aiDataERRRRRRRR");
        } else if (setAi(guest, row)) {
            return;
        }
    }
    standIdle(guest);
}

bool setAiBefore(XSHOPNPC& guest) {
    // A link whose other end has gone would keep the guest standing for good.
    if (!isApproached(guest)) guest.partnerState = PartnerState::None;

    // The order is the priority: a party overrides everything, and a guest that is being
    // approached waits even when it is bored.
    if (xWorldMap.inParty) {
        joinInParty(guest);
    } else if (isApproached(guest)) {
        standIdle(guest);
    } else if (guest.bored) {
        // A bored guest stands still while it has patience left, which gives the player time to
        // keep it. At 0 it leaves, but only while playState is None.
        guest.patience == 0 && playState == PlayState::None ? headForDoor(guest) : standIdle(guest);
    } else if (findsClubDull(guest)) {
        headForDoor(guest);
    } else {
        // Each rule is tried only if the one before did not take; false sends chooseNextAction to
        // the tree.
        return followUp(guest, guest.aiCategory) || followMood(guest) || reactToSurroundings(guest);
    }
    return true;
}

// content/tables/ai_weights.txt names the nodes.
int getAi(const XSHOPNPC& guest) {
    TreeDraws d;
    // All seven are drawn even if the walk ends at the first node. The value at index n belongs to
    // depth n.
    for (int& draw : d) draw = ranDom(0, 99);
    switch (drawBranch(Node::Root, 4, d[0])) {
        case 0: return drawOnTheSpot(guest.mood, d);
        case 1: return drawGoingAbout(d);
        case 2: return kStaySeated;
        case 3: return kGoHome;
        default: return kNone;
    }
}

// Picks straight from rows 0 to 14, without the weights that the tree uses for the same rows.
bool startRiot(XSHOPNPC& guest) { return act(guest, kRiot); }

void giveUpWish(XSHOPNPC& guest) {
    setMood(guest, -1);
    // If the row for an unheard wish cannot start, the guest decides anew, so it does not stay
    // stuck in its wish.
    if (!setAi(guest, kUnheard)) chooseNextAction(guest);
}
