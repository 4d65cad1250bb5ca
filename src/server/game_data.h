#pragma once

// The one large reply that describes a club and its owner.

class Reply;

// Fills the owner's directory entry and the club's records, and at home also the player's own.
void readGameData(int ownerKey, const Reply& reply);

// Gold, pop, hearts and notes.
void readBalances(const Reply& reply);
