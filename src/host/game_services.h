/*
 * Declares the store of achievements and best scores, whose state lives wholly in the preferences
 * it is given.
 */
#pragma once

#include "host/preferences.h"

namespace host {

// Achievements and best scores, kept on this computer.
class GameServices {
public:
    explicit GameServices(Preferences& preferences) : preferences_(preferences) {}

    bool isSignedIn() const;
    void setSignedIn(bool signedIn);

    void unlock(int achievement);
    bool isUnlocked(int achievement) const;
    void showAchievements() const;

    void submitScore(int board, int score);
    int bestScore(int board) const;
    void showLeaderboards(int firstBoard) const;

private:
    // Held by reference, so the preferences must outlive this object; Host declares them earlier
    // for that.
    Preferences& preferences_;
};

}  // namespace host
