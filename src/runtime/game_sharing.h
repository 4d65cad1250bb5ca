#pragma once

#include "base/records.h"

enum class Leaderboard { Fame = 0, Popularity = 1, Recommendations = 2 };

// Achievements and leaderboards. All but signing in and out does nothing while the player is signed out.
class GameSharing {
public:
    static void googlePlayLogin();
    static void googlePlayLogout();
    static bool IsGPGAvailable();

    static void SubmitScore(int score, Leaderboard board);
    static void ShowLeaderboards(Leaderboard board);
    static void UnlockAchivement(int id);
    static void ShowAchievementsUI();

    // The player's best score on the board that was last used.
    static inline base::Record<int> localPlayerScore = 0;
    static inline base::Record<bool> requestIsBeingProcessed = false;
};

void callCppCallback();
