#pragma once

// After a party its members recommend each other.

#include "club/screen.h"

enum class VoteKind { None = -1, Sexy = 0, Cute = 1, Manners = 2 };
constexpr int kVoteKinds = 3;

struct Recommendation {
    int voterKey = 0;
    VoteKind kind = VoteKind::Sexy;
};

struct VoteMember {
    int userKey = 0;
    List<Recommendation, 64> received{};
};

enum class VotePage { List = 0, Recommenders = 1 };

struct XVOTE {
    VotePage page = VotePage::List;
    List<VoteMember, 64> members;  // the most recommended first
    int selected = 0;
};

inline base::Record<XVOTE> xVote;

// Appends a member who is not listed yet. What does not fit is dropped.
void addRecommendation(int userKey, Recommendation recommendation);
void voteSort();

// How the player has recommended a member.
VoteKind getVoteType(int userKey);

// The first of a member's recommenders whom that member has recommended too, or kNone.
int getVoteMatch(int userKey);

bool mayRecommend(int userKey);
void recommend(int userKey, VoteKind kind);

void initVote();
void drawVoteScreen();
void keyVote(const ScreenTouch& touch);
void votePictures(bool load);
