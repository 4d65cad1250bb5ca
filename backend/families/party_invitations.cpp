// Invitations to a party. Their table is with the party's, since the door looks at it.

#include "backend/families/party_residents.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kRestAfterParty = 10 * kMinute;

void storeInvitation(World& world, int party, int user, int sender) {
    world.db.run(R"(
        INSERT INTO invitations (party, user, sender) SELECT ?1, ?2, ?3
        WHERE NOT EXISTS (SELECT 1 FROM relations WHERE user = ?2 AND other = ?3 AND blocked))",
                 party, user, sender);
}

// The client counts the friends who are in the party, so the price goes by its "count". Residents come at once.
void invite(Call& call) {
    const Party party = currentParty(call, call.request.integer("partyKey"));
    memberInside(call, party);
    const int user = namedUser(call, "receiveUserKey");
    // The game offers the sender's own friends, whom the sender has not blocked.
    require(call.db.exists("SELECT 1 FROM relations WHERE user = ? AND other = ? AND friend AND NOT blocked", call.user,
                           user));
    const int count = call.request.integer("count", 1, call.tables.tuning("invitation_limit"));
    if (count > call.tables.tuning("free_invitations")) {
        pay(call, {RewardKind::Hearts, call.tables.tuning("invitation_hearts")});
    }
    if (roleOf(call, user) != Role::Resident) {
        storeInvitation(call, party.key, user, call.user);
    } else if (party.running()) {
        seatResident(call, party, user);
    }
    describeBalances(call);
}

// Whoever has seen a party to its end and has had a rest is asked, once, to a resident's locked one.
void letResidentInvite(Call& call) {
    const auto lastParty = call.db.row(R"(
        SELECT party, ends_at FROM party_members JOIN parties ON parties.id = party
        WHERE user = ? AND rewarded ORDER BY party_members.id DESC)",
                                       call.user);
    if (!lastParty || call.now < lastParty->time("ends_at") + kRestAfterParty || partyNotLeft(call, call.user)) return;
    if (call.db.exists("SELECT 1 FROM invitations WHERE user = ? AND party > ?", call.user,
                       lastParty->integer("party"))) {
        return;
    }
    keepPartiesGoing(call);
    const auto key = call.db.integer(R"(
        SELECT parties.id FROM parties JOIN users ON users.id = host
        WHERE role = ? AND password != ? ORDER BY parties.id DESC)",
                                     Role::Resident, kNoPassword);
    if (!key) return;
    const Party party = currentParty(call, *key);
    if (party.running()) storeInvitation(call, party.key, call.user, party.host);
}

void listInvitations(Call& call) {
    letResidentInvite(call);
    call.reply.setList("InvitationList", call.db.rows(R"(
        SELECT invitations.id AS InvitationKey, party AS partyKey, ends_at - ?1 AS Time,
               Party_MasterKey, Party_Grade, rooms.Concept, rooms.Password,
               sender AS senduserKey, cards.shardingKey, cards.strNickName, photo0
        FROM invitations JOIN parties ON parties.id = party JOIN rooms ON Party_Key = party
                         JOIN cards ON userKey = sender
        WHERE user = ?2 AND NOT seen AND ends_at > ?1 ORDER BY invitations.id DESC)",
                                                      call.now, call.user));
}

// One that has gone with its party or its sender is no error.
void markSeen(Call& call) {
    call.db.run("UPDATE invitations SET seen = 1 WHERE id = ? AND user = ?", call.request.integer("InvitationKey"),
                call.user);
}

}  // namespace

extern const Family kPartyInvitationsFamily = {
    .routes =
        {
            {269, listInvitations},
            {270, invite},
            {271, markSeen},
        },
};

}  // namespace backend
