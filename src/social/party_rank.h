#pragma once

// The weekly ranking by party points, which is also the way to the party list.

#include "club/screen.h"
#include "manage/cards.h"
#include "runtime/image.h"

inline base::Loaded<XIMG> imgPartyPointIcon{"partypointicon0.chs"};

constexpr Color kPartyNoteColor{254, 232, 181};
constexpr Color kPartyPrizeColor{61, 92, 44};

enum class PartyRankPage { Waiting = 0, Ranking = 1, Rewards = 2, Claimed = 3 };

struct PartyRankRow {
    UserCharacter character;  // the player's main one
    CardDancer dancer;
    int points = 0;
};

struct XPARTYRANK {
    PartyRankPage page = PartyRankPage::Waiting;
    List<PartyRankRow, 128> rows;
    int myPlace = 0;  // from 1, or kNone
    int rankedPlayers = 0;

    int lastWeekPoints = 0;
    int lastWeekTier = 0;  // a grade
    bool claimable = false;
    int claimTicks = 0;

    int pangGames = 0;  // that the player has played in the current party
};

inline base::Record<XPARTYRANK> xPartyRank;

float getPartyRankPer(int rank, int total);
int getPartyRankGrade(int rank, int total);

void drawPartyGradeIcon(int x, int y, int grade, int percent);

// After their icon, ending at `right`.
void drawPartyPoints(int right, int y, int points);

// Asks for the ranking.
void initPartyRank();

void drawPartyRankScreen();
void keyPartyRank(const ScreenTouch& touch);
void partyRankPictures(bool load);
