#pragma once

// Composition turns a base and four materials of its grade into one better character or dance.

#include "club/screen.h"
#include "runtime/scroll_grid.h"
#include "runtime/tables/characters.h"

// Discounts in percent, by star grade.
struct XEVENTCOMPOSE {
    bool characterDiscount = false;
    bool danceDiscount = false;
    std::array<int, kGradeCount> characterForGold{};
    std::array<int, kGradeCount> characterForPop{};
    std::array<int, kGradeCount> danceForGold{};
};

inline base::Record<XEVENTCOMPOSE> xEventCompose;

// Keeps the two flags of xEventCompose up to date.
void prcEventCompose();

constexpr int kComposeMaterials = 4;
constexpr int kComposeLesson = 30002;

constexpr int kMostCharacterCandidates = 128;
constexpr int kMostDanceCandidates = 512;

// The base, then the materials in the order chosen.
using Ingredients = std::array<int, 1 + kComposeMaterials>;

enum class ComposeState { Choosing = 0, Mixing = 1, Waiting = 2, Result = 3 };

// Base and candidates are character keys, or dances with one entry for each copy.
struct XCOMPOSE {
    ComposeState state = ComposeState::Choosing;
    int base = 0;
    List<int, kMostDanceCandidates> candidates;
    List<int, kComposeMaterials> chosen;  // places in `candidates`

    Currency paidWith = Currency::Gold;
    bool discounted = false;

    ScrollGrid grid;
    int idleFrame = 0;

    // Chooses a candidate while there is room, or gives a chosen one back.
    void toggle(int candidate);
    Ingredients ingredients() const;
};

inline base::Record<XCOMPOSE> xCharacterCompose;
inline base::Record<XCOMPOSE> xDanceCompose;

constexpr bool canCompose(int grade) { return grade >= 0 && grade < kGradeCount - 1; }

// Before the discount; 0 for a grade that cannot be composed.
int getMixCost(int grade);
int getMixCostCash(int grade);

struct ComposeOffer {
    Price price;
    int discount = 0;  // percent, already taken off
};

// For the base that is set.
ComposeOffer characterComposeOffer(Currency currency);
ComposeOffer danceComposeOffer();

void initCharacterCompose();
void initDanceCompose();

// Each pays and starts the mixing, once its popup is confirmed.
void composeDanceForGold();
void composeCharacterForGold();
void composeCharacterForPop();

// Each gives the ingredients up and asks the server for the result.
void sendCharacterCompose();
void sendDanceCompose();

void drawCharacterCompose();
void keyCharacterCompose(const ScreenTouch& touch);
void characterComposePictures(bool load);

void drawDanceCompose();
void keyDanceCompose(const ScreenTouch& touch);
void danceComposePictures(bool load);

inline base::Loaded<XIMG> imgNewDancerReadBg{"newdancereadbg.chs"};

// The mixing show of the open screen, which ends by sending the request.
void drawNewRead();
