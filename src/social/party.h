#pragma once

#include "club/floor/tile.h"
#include "club/screen.h"
#include "runtime/common.h"
#include "runtime/tables/party.h"
#include "runtime/touch.h"
#include "server/player.h"

// What stands for "no password", here and on the wire.
constexpr std::string_view kNoPassword = "-1";

// As the server gives them: a phase or a member's state of another value is neither of these.
enum class PartyPhase { Running = 0, Succeeded = 1, Failed = 2 };
enum class MemberState { Inside = 0, AtDoor = 1 };

// A party as the server lists it.
struct XPARTYSLOT {
    PartyPhase phase = PartyPhase::Running;
    int hostKey = 0;
    int key = 0;
    Text<256> name;
    int capacity = 0;
    int activeMembers = 0;
    int waitingMembers = 0;
    int secondsLeft = 0;
    int level = 0;
    PartyConcept partyConcept = PartyConcept::Free;
    int score = 0;
    Text<64> strPass;  // for outsiders only a mark that there is one

    bool locked() const { return strPass.view() != kNoPassword; }
};

struct PartyMember {
    MemberState state = MemberState::Inside;
    int popularity = 0;
    int score = 0;
    int userKey = 0;
    int characterKey = 0;
    int participantsKey = 0;
};

struct XPARTYTIME {
    int partyKey = 0;  // the party that the player belongs to, or kNone
    XPARTYSLOT room;   // the party as it was last looked up, which may be a visited friend's
    XPARTYSLOT ownRoom;

    // The party being made or entered.
    PartyPhase phase = PartyPhase::Running;
    PartyConcept partyConcept = PartyConcept::Free;
    int level = 0;
    int hostKey = 0;
    Text<128> name;
    Text<128> previousName;  // while a new one waits for its reply
    Text<64> password;
    int elapsed = 0;  // seconds
    int secondsLeft = 0;
    int score = 0;
    List<PartyMember, 128> members;
    int presentCount = 0;

    // The player in it.
    int participantsKey = 0;
    MemberState myState = MemberState::Inside;
    int specialPartnerUses = 0;
    int votesLeft = 0;
    int pendingBonus = 0;  // won in Pang, shown back in the club
    bool resultRequested = false;

    int luckyWinnerKey = 0;
    int drawnNumber = 0;
    int myNumber = 0;

    // The player as a host, by concept.
    std::array<int, kPartyConceptCount> clearedLevels{};
    std::array<bool, kPartyConceptCount> rewardPending{};

    XTOUCH chatButton;
    int burstTicks = 0;
    int refreshCooldown = 0;  // ticks
    bool openSoundPending = false;
};

inline base::Record<XPARTYTIME> xPartyTime;

inline bool partyRunning() { return xPartyTime.phase == PartyPhase::Running; }
inline bool partyEnded() { return xPartyTime.phase == PartyPhase::Succeeded || xPartyTime.phase == PartyPhase::Failed; }
inline bool insideParty() { return xPartyTime.myState == MemberState::Inside; }
inline bool waitingAtPartyDoor() { return xPartyTime.myState == MemberState::AtDoor; }
inline bool hostingParty() { return xPartyTime.hostKey == xPlayer.userKey; }
inline bool hasPangPartner() { return xPartyTime.members.size() > 1 || xPartyTime.specialPartnerUses > 0; }

// The table row of the party being made or entered.
inline const XPARTYDATA& partyRules() { return partyData(xPartyTime.partyConcept, xPartyTime.level); }

// Makes `room` the player's party: its key, host, concept and level.
void chooseParty(const XPARTYSLOT& room);

// Asks to be let in as far as the door. An invited player needs no password.
void enterParty(const XPARTYSLOT& room, std::string_view password = kNoPassword);
// The same for the party of the club being visited, which may be the player's own already.
void enterVisitedParty(std::string_view password);

// The player's avatar at the door of the host's club comes in on that tile, as the player's own.
void comeInFromPartyDoor(Tile tile);

// Leaves for the host's club.
void initPartyTime();
void prcPartyTime();

// A member's index, or kNone.
int getPartyTimeGuestSlot(int participantsKey);
int getPartyTimeGuestSlotUserKey(int userKey);

// Those inside come first, the best of them first. Also orders the result lists.
void sortPartyTimeGuestSlot();

// Enters the player's party again, to fetch its state.
void reFreshPartyTime(bool withActions);

enum class AvatarChange { Dances = 1, Place = 3 };

// Tells the party where the player's avatar stands; new dances are shared by entering it again.
void netUserEdit(AvatarChange change);

// A tap on the bubble of a member who has sent points: takes the first of their actions.
struct XEVENTBOX;
void takePartyAction(XEVENTBOX& bubble);

void drawPartyTitle();
void keyPartyTitle(const ScreenTouch& touch);
void partyTitlePictures(bool load);
void drawPartyToday();
void keyPartyToday(const ScreenTouch& touch);
void partyTodayPictures(bool load);

// The host has typed a new name for the running party.
void renameParty(std::string_view name);

// For the popups about joining, for hearts, and about leaving.
int partyJoinCost();
void joinParty();
void cancelJoinParty();
void leaveParty();
