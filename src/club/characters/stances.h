/*
 * Sorts characters in the club, the street and the queue into groups by state, so that callers
 * need not list the states themselves. Some tests name their states and others compare positions
 * in NpcState, so the order of that enum matters here.
 */
#pragma once

// Questions about a character's state.

#include "club/characters/npc.h"

inline bool inState(const XSHOPNPC& npc, std::initializer_list<NpcState> states) {
    return std::ranges::count(states, npc.state) > 0;
}

constexpr bool isWish(NpcState state) { return state >= NpcState::WantsChair && state <= NpcState::WantsStage; }

inline bool isRioting(const XSHOPNPC& guest) { return guest.aiCategory == AiCategory::Riot; }

// prcOverRap reserves the goal only for these states; a walking state left out would leave its
// goal open to others.
inline bool isWalkingGuest(const XSHOPNPC& guest) {
    using enum NpcState;
    return inState(guest, {Wandering, Leaving, WalkingToAction, WalkingToDj, WalkingToBar, WalkingToTalk,
                           WalkingToPartner, WalkingToChair, WalkingToHold});
}

inline bool showsOnStreet(const XSHOPNPC& npc) { return npc.present() && npc.state != NpcState::StreetInSmoke; }

inline bool isPassingBy(const XSHOPNPC& npc) {
    return inState(npc, {NpcState::StreetWalking, NpcState::StreetPausing});
}

inline bool isEntering(const XSHOPNPC& npc) {
    return inState(npc, {NpcState::StreetAdmitted, NpcState::StreetEntering});
}

// Every state from QueueWaiting on counts, so where a state stands in the enum decides this.
inline bool holdsQueuePlace(const XSHOPNPC& npc) { return npc.state >= NpcState::QueueWaiting; }
inline bool showsInQueue(const XSHOPNPC& npc) { return holdsQueuePlace(npc) && npc.state != NpcState::StreetInSmoke; }
inline bool isWaitingInQueue(const XSHOPNPC& npc) { return npc.state == NpcState::QueueWaiting; }
