#pragma once

// A party and its members, for every family that plays in one. The tables are at the top of party_state.cpp.

#include <optional>
#include <string>
#include <string_view>

#include "backend/core/call.h"

namespace backend {

constexpr std::string_view kNoPassword = "-1";
constexpr int kPartyConcepts = 6;
constexpr int kPartyLevels = 10;

// So many inside make a party draw a lucky member.
constexpr int kLuckyDrawMembers = 5;

// A party succeeds the moment that it reaches its target, and fails when its time is up.
enum class PartyPhase { Running = 0, Succeeded = 1, Failed = 2 };

struct Party {
    int key = 0;
    int host = 0;
    std::string name;
    int theme = 0;  // the protocol's "Concept"
    int level = 0;
    int guestLimit = 0;
    std::string password{kNoPassword};
    Time endsAt = 0;
    PartyPhase phase = PartyPhase::Running;
    int luckyUser = -1;  // drawn once, at the end

    bool running() const { return phase == PartyPhase::Running; }
    bool locked() const { return password != kNoPassword; }
};

const PartyLevel& rulesOf(World& world, const Party& party);

// Stores a new party that runs from now on, still without members.
Party addParty(World& world, Party party);

// The party as it is stored.
std::optional<Party> storedParty(World& world, int key);

// The party as it is now: the residents have had their turns, and it has ended if its time is up. Every handler starts
// with this. Refuses when there is no such party.
Party currentParty(World& world, int key, int refusal = kFailed);

// The row of `party_members` of a user who has not left.
std::optional<Row> findMember(World& world, int party, int user);

// The one party that a player may be in, running or not.
std::optional<int> partyNotLeft(World& world, int user);

// The caller's row; refuses unless they have come in.
Row memberInside(Call& call, const Party& party, int refusal = kFailed);

int countInside(World& world, int party);
int countWaiting(World& world, int party);
int scoreOf(World& world, int party);

// Where an avatar stands, from the far corner of the host's club.
struct Stand {
    int x = 0;
    int y = 0;
    int direction = 0;
};

Stand standIn(const Request& request);

// Puts the user into the queue at the door, unless they are a member already.
void queueAtDoor(World& world, int party, int user);

// Lets them in, and says so in the chat. Returns their participant's key.
int letIn(World& world, int party, int user, Stand stand);

// Adds to a member's score, which may end the party.
void addPartyScore(World& world, Party& party, int user, int points);

// Points that wait in a bubble over the sender until the receiver taps it.
void sendAction(World& world, int party, int sender, int receiver, int action, int points);

// A line of the chat; one without a speaker is a notice.
void postChat(World& world, int party, std::string_view line, std::optional<int> speaker = {});

void endParty(World& world, Party& party, PartyPhase outcome);

}  // namespace backend
