/*
 * Passes sign-in, scores and achievements on to the game services of the attached host, which may
 * be absent. services() dereferences the host unchecked, so its callers test attachedHost() or
 * IsGPGAvailable() first. Submitting a score or showing a board also records that board in
 * selectedBoard, which callCppCallback reads.
 */
#include "runtime/game_sharing.h"

#include "host/host.h"
#include "runtime/bridge.h"

namespace {

base::Record<Leaderboard> selectedBoard = Leaderboard::Fame;

host::GameServices& services() { return attachedHost()->gameServices(); }

}  // namespace

void GameSharing::googlePlayLogin() {
    if (attachedHost()) services().setSignedIn(true);
}

void GameSharing::googlePlayLogout() {
    if (attachedHost()) services().setSignedIn(false);
}

bool GameSharing::IsGPGAvailable() { return attachedHost() && services().isSignedIn(); }

void GameSharing::SubmitScore(int score, Leaderboard board) {
    if (!IsGPGAvailable()) return;
    selectedBoard = board;
    services().submitScore(toInt(board), score);
    attachedHost()->loadScore();
}

void GameSharing::ShowLeaderboards(Leaderboard board) {
    if (!IsGPGAvailable()) return;
    selectedBoard = board;
    services().showLeaderboards(toInt(board));
}

void GameSharing::UnlockAchivement(int id) {
    if (IsGPGAvailable()) services().unlock(id);
}

void GameSharing::ShowAchievementsUI() {
    if (IsGPGAvailable()) services().showAchievements();
}

void callCppCallback() {
    // Without a host the score becomes 0, and the request still counts as finished.
    GameSharing::localPlayerScore =
        attachedHost() ? services().bestScore(toInt(static_cast<Leaderboard>(selectedBoard))) : 0;
    GameSharing::requestIsBeingProcessed = false;
}
