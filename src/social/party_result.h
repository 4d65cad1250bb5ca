#pragma once

// The pages that follow a party: banner, lucky draw, the two lists, and the points earned.

#include "club/screen.h"

enum class PartyResultPage { Banner = 0, LuckyDraw = 1, Lists = 2, Points = 3 };

// The place of somebody who is not in an order, or has scored nothing.
constexpr int kUnplaced = 100;

// So many members inside bring the lucky draw and the rewards for popularity.
constexpr int kLuckyDrawMembers = 5;

// Indexes into the party's members: the player's own, then all who are inside, best first.
using MemberOrder = List<int, 129>;

struct XPARTYRESULT {
    PartyResultPage page = PartyResultPage::Banner;
    int tick = 0;  // of the page
    int shownNumber = 0;
    int rollStep = 0;

    // Kept up by sortPartyTimeGuestSlot.
    MemberOrder scoreOrder;
    MemberOrder popularityOrder;
    int myScorePlace = 0;  // from 1, or kUnplaced
    int myPopularityPlace = 0;
};

struct XPARTYRANKRESULT {
    int totalPoint = 0;  // earned in this party
};

inline base::Record<XPARTYRESULT> xPartyResult;
inline base::Record<XPARTYRANKRESULT> xPartyRankResult;

struct PartyMember;

bool partySucceeded();
bool hasLuckyDraw();

// The player's places as they count for rewards: none without points.
int earnedScorePlace();
int earnedPopularityPlace();

// The gift box that a member gets for a place in either list, or kNone.
int scoreRewardBox(const PartyMember& member, int place);
int popularityRewardBox(const PartyMember& member, int place);

// What the player's party points are for: taking part, Pang games, the place by score, and hosting.
std::array<int, 4> partyPointColumns();

// False, with nothing drawn, for a place that has no medal.
bool drawPartyMedal(int x, int y, int place);

void drawPartyResultStart();
void keyPartyResultStart();

// Each turns to its page: the lucky draw, and the lists.
void initLucky();
void initPartyResult();
void drawLucky();

void drawPartyResultScreen();
void keyPartyResult(const ScreenTouch& touch);
void partyResultPictures(bool load);
