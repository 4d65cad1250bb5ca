// What the buttons of a party's HUD do.

#include "club/counters.h"
#include "club/floor/map.h"
#include "club/floor/select_tile.h"
#include "club/hud/actions.h"
#include "club/hud/party_hud.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "minigames/pang_lobby.h"
#include "progress/rewards.h"
#include "runtime/popup.h"
#include "social/party.h"

namespace {

// The partner test adds to everything that mayPlayPang asks for: a running party, the player
// inside it and time left.
bool mayPlayAsCouple() { return mayPlayPang() && hasPangPartner(); }

void refreshParty() {
    // A press refreshes at once and starts a 90-tick cooldown. Until that is back at zero, further
    // presses do nothing.
    if (xPartyTime.refreshCooldown > 0) return;
    reFreshPartyTime(true);
    xPartyTime.refreshCooldown = kRefreshCooldown;
}

// Whoever is alone dances with the club's special partner.
void openCouplePang() {
    const auto& members = xPartyTime.members;
    // Takes the first member in list order whose key is not the player's, so with several others
    // in the party it is the list that picks the partner.
    const int other = findIndex(members, [](const PartyMember& member) { return member.userKey != xPlayer.userKey; });
    openPangLobby(other != kNone ? members[other].userKey : xWorldMap.operatorKey);
}

void offerToLeave() {
    // Only a host with company in a running party is refused. A host who is alone, or whose party
    // is over, gets the same popup as a guest.
    if (hostingParty() && partyRunning() && xPartyTime.members.size() > 1) {
        showNotice("방장은 파티원이 없거나\n파티종료후 탈퇴 가능합니다.");
    } else {
        openPopup(Popup::LeaveParty);
    }
}

const HudAction kActions[] = {
    {xPartyButtons.refresh, refreshParty},
    {xPartyButtons.gift, [] { setGiftInfo(xPartyTime.level, xPartyTime.partyConcept); }},
    {xPartyButtons.invite, opens<Screen::Invite>, insideParty},
    {xPartyButtons.name, opens<Screen::PartyTitle>, [] { return insideParty() && hostingParty(); }},
    {xPartyButtons.word, opens<Screen::PartyToday>, insideParty},
    {xPartyButtons.vote, opens<Screen::Vote>, [] { return insideParty() && !partyRunning(); }},
    {xPartyButtons.friendsPang, opens<Screen::PangLobbyFriend>, mayPlayPang},
    {xPartyButtons.couplePang, openCouplePang, mayPlayAsCouple},
    {xPartyButtons.join, [] { offerToJoinParty(); }, [] { return partyRunning() && waitingAtPartyDoor(); }},
    {xPartyButtons.status, offerToLeave},
    {xPartyTime.chatButton, opens<Screen::Chatting>},
};

}  // namespace

bool mayPlayPang() { return partyRunning() && insideParty() && xPartyTime.secondsLeft > 0; }

bool offerToJoinParty() {
    // Hearts are checked first, so a player who is short of them leaves here before the notice
    // about an ended party.
    if (!canPay(Currency::Hearts, partyJoinCost())) return false;
    if (!partyRunning() || xPartyTime.secondsLeft <= 0) {
        showNotice("파티가 종료되어 입장하실수 없습니다.");
        return false;
    }
    // Returning true means only that the question was put; no hearts are taken here.
    xSelectTile.tile = tileInsideDoor();
    openPopup(Popup::JoinParty);
    return true;
}

bool keyPartyHud() { return runPressedAction(kActions); }
