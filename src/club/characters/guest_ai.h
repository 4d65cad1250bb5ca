#pragma once

// What a guest chooses to do (guest_choices.cpp), and how it does that (guest_actions.cpp). An action is a row of xAi.

#include "club/characters/npc.h"

// Fixed rules first, then draws from the tree until an action takes.
void chooseNextAction(XSHOPNPC& guest);

// True when a fixed rule has set the guest's next state. chooseNextAction has put the guest's own category back to
// none before, so of the rules on categories only those on the neighbours' can take.
bool setAiBefore(XSHOPNPC& guest);

// An action from the weighted tree; kNone when a draw falls beyond the weights of its node.
int getAi(const XSHOPNPC& guest);

bool startRiot(XSHOPNPC& guest);

// Nobody has answered the guest's wish in time.
void giveUpWish(XSHOPNPC& guest);

// Starts an action. False when what it needs is missing: a seat, a facility, a partner, a dance.
bool setAi(XSHOPNPC& guest, int row);

// The guest answers its partner. False for the rows that are the staff's.
bool setAiResponse(XSHOPNPC& guest, int response);

// The later stages of the current action.
void setOut(XSHOPNPC& guest, NpcState walk, Tile goal = kNoTile);
void performOnArrival(XSHOPNPC& guest, NpcState state);
void talkToPartner(XSHOPNPC& guest);
void courtPartner(XSHOPNPC& guest);
void followOrGiveUp(XSHOPNPC& guest);

// The record of the guest's partner, whatever has become of it.
XSHOPNPC& partnerRecord(const XSHOPNPC& guest);

// The partner, unless it has gone or is held: told to answer or to stand, it would come back to life, or slip out of
// the hand.
XSHOPNPC* answeringPartner(const XSHOPNPC& guest);

// The one who is approached waits until the other ends it.
void startApproach(XSHOPNPC& guest, XSHOPNPC& partner);
void endApproach(XSHOPNPC& guest);
bool isApproached(const XSHOPNPC& guest);
