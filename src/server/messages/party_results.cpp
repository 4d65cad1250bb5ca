#include "server/messages/party_results.h"

#include "server/start_up.h"
#include "social/invitations.h"

namespace {

void readInvitations(const Reply& reply) {
    auto& invitations = xInviteRecv.invitations;
    invitations.clear();
    for (const Reply& element : reply.list("InvitationList", invitations.capacity())) {
        readUser(element["senduserKey"], element, {"shardingKey", "photo0", "strNickName"});
        invitations.add({.key = element["InvitationKey"],
                         .senderKey = element["senduserKey"],
                         .partyKey = element["partyKey"],
                         .hostKey = element["Party_MasterKey"],
                         .level = element.count("Party_Grade"),
                         .partyConcept = element.oneOf("Concept", PartyConcept::Free, PartyConcept::Sweet),
                         .secondsLeft = element["Time"],
                         .password = element.text("Password")});
    }
}

}  // namespace

void recvInviteList(const Reply& reply) {
    if (!refusedFatally(reply)) readInvitations(reply);
    continueStartUp();
}
