#pragma once

// One round of Pang, the timed match game that is played at parties.

#include <cstdint>

#include "club/screen.h"
#include "runtime/common.h"

// Also the index of the mode's best score.
enum class PangMode { Couple = 0, Friends = 1 };

enum class PangState {
    Filling = 0,
    StartBanner = 1,
    Playing = 2,
    Refilling = 3,
    Shuffling = 5,
    Paused = 6,
    TimeOver = 7,
    Result = 8,
};

struct PangPartner {
    int userKey = 0;
    int characterKey = 0;
};

constexpr int kMostPangFriends = 4;

// One in couple Pang.
using PangPartners = List<PangPartner, kMostPangFriends>;

struct PangScore {
    int base = 0;
    int character = 0;
    int combo = 0;
    int couple = 0;
    int friends = 0;  // a share of the total, which is added at the end

    int total() const { return base + character + combo + couple; }
    int withFriends() const { return total() + friends; }
};

struct XPANG {
    PangMode mode = PangMode::Couple;
    PangPartners partners;
    PangState state = PangState::Filling;
    int stateTicks = 0;

    PangScore score;
    int combo = 0;  // kNone before the first chain
    int maxCombo = 0;
    std::int64_t lastChainMillis = 0;

    int secondsLeft = 0;
    int startingSeconds = 0;
    int secondStamp = 0;  // the clock's second when the countdown last looked
    int warningTicks = 0;

    bool autoPlay = false;  // stays from round to round
    int autoTicks = 0;

    // The figures on the result panel.
    int resultFrame = 0;
    int partnerResultFrame = 0;
};

inline base::Record<XPANG> xPang;

inline bool isCouplePang() { return xPang.mode == PangMode::Couple; }
inline std::string_view pangName(PangMode mode) { return mode == PangMode::Couple ? "커플팡" : "댄스팡"; }

// What the partners' star grades add to the score, in percent.
int pangFriendPercent(const PangPartners& partners);

bool hasSpecialPartner(const PangPartners& partners);

void initPang();
void prcPang();
void setPangState(PangState state);
void drawPang();

// The ticks of this frame, then the drawing.
void runPang();
void keyPang(const ScreenTouch& touch);
void loadPangImg();
void freePangImg();
void pangPictures(bool load);

// Pauses a round that is being played; at any other time nothing happens.
void pausePang();
