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
#include "server/player.h"
#include "social/party.h"

namespace {

bool running() { return xPartyTime.phase == PartyPhase::Running; }
bool inside() { return xPartyTime.myState == MemberState::Inside; }
bool hosting() { return xPartyTime.hostKey == xPlayer.userKey; }
bool mayPlayAsCouple() { return mayPlayPang() && (xPartyTime.members.size() > 1 || xPartyTime.specialPartnerUses > 0); }

void refreshParty() {
    if (xPartyTime.refreshCooldown > 0) return;
    reFreshPartyTime(true);
    xPartyTime.refreshCooldown = kRefreshCooldown;
}

// Whoever is alone dances with the club's special partner.
void openCouplePang() {
    const auto& members = xPartyTime.members;
    const int other = findIndex(members, [](const PartyMember& member) { return member.userKey != xPlayer.userKey; });
    openPangLobby(other != kNone ? members[other].userKey : xWorldMap.operatorKey);
}

void offerToLeave() {
    if (hosting() && running() && xPartyTime.members.size() > 1) {
        showNotice("방장은 파티원이 없거나\n파티종료후 탈퇴 가능합니다.");
    } else {
        openPopup(Popup::LeaveParty);
    }
}

const HudAction kActions[] = {
    {xPartyButtons.refresh, refreshParty},
    {xPartyButtons.gift, [] { setGiftInfo(xPartyTime.level, xPartyTime.partyConcept); }},
    {xPartyButtons.invite, opens<Screen::Invite>, inside},
    {xPartyButtons.name, opens<Screen::PartyTitle>, [] { return inside() && hosting(); }},
    {xPartyButtons.word, opens<Screen::PartyToday>, inside},
    {xPartyButtons.vote, opens<Screen::Vote>, [] { return inside() && !running(); }},
    {xPartyButtons.friendsPang, opens<Screen::PangLobbyFriend>, mayPlayPang},
    {xPartyButtons.couplePang, openCouplePang, mayPlayAsCouple},
    {xPartyButtons.join, offerToJoinParty, [] { return running() && !inside(); }},
    {xPartyButtons.status, offerToLeave},
    {xPartyTime.chatButton, opens<Screen::Chatting>},
};

}  // namespace

bool mayPlayPang() { return running() && inside() && xPartyTime.secondsLeft > 0; }

void offerToJoinParty() {
    if (!canPay(Currency::Hearts, partyJoinCost())) return;
    if (!running() || xPartyTime.secondsLeft <= 0) {
        showNotice("파티가 종료되어 입장하실수 없습니다.");
        return;
    }
    xSelectTile.tile = tileInsideDoor();
    openPopup(Popup::JoinParty);
}

bool keyPartyHud() { return runPressedAction(kActions); }
