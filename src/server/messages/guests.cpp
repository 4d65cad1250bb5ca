#include "server/messages/guests.h"

#include "club/characters/street.h"
#include "club/world_map.h"
#include "runtime/tables.h"
#include "server/character_reader.h"
#include "server/start_up.h"

namespace {

// A guest with less time left has gone while the player was away; one of a high grade waits this long for them.
constexpr int kShortestStay = 40;  // seconds
constexpr int kLowestWaitingGrade = 3;

struct XNETSHOPOUT {
    int guestKey = 0;
};

OwnerRecord xNetGetShopNpc;
XNETSHOPOUT xNetShopOut;

SavedGuest readGuest(const Reply& element) {
    return {.characterIndex = readCharacterIndex(element),
            .kind = element.oneOf("guestType", VisitorKind::Common, VisitorKind::Friend),
            .guestKey = element["guestKey"],
            .ownerKey = element["guestuserKey"],
            .userCharacterKey = element["CharacterKey"],
            .staySeconds = inOwnClub() ? element.count("visitTime") : 0,
            .mood = element.oneOf("guestMood", Mood::Riot, Mood::InLove)};
}

// Whether a guest of the own club is still there.
bool keepGuest(SavedGuest& guest) {
    const XCHARACTERDATA& character = characterData(guest.characterIndex);
    const int longestStay = character.staySeconds - kShortestStay;
    if (guest.staySeconds <= longestStay) return true;
    if (character.grade < kLowestWaitingGrade) return false;
    guest.staySeconds = longestStay;
    return true;
}

// The user whose character comes as a guest.
void readVisitor(const Reply& reply) {
    const int userKey = reply["guestuserKey"];
    readUser(userKey, reply, {"shardingKey", "strNickName", "photo", "lv", "age", "sex", "friendly", "CharacterKey"});
    readCharacter(reply["CharacterKey"], userKey, reply);
}

}  // namespace

void requestGuests(int ownerKey) {
    xNetGetShopNpc = {ownerKey};
    netSend(Protocol::GetShopNpc);
}

void buildGetShopNpc(Request& request) { request.addKeys(xNetGetShopNpc.userKey); }

void recvGetShopNpc(const Reply& reply) {
    if (refusedWithNotice(reply)) return;
    auto& saved = xMakeWorldMapNpc.savedGuests;
    saved.clear();
    for (const Reply& element : reply.list("Guest")) {
        SavedGuest guest = readGuest(element);
        if (inOwnClub() && !keepGuest(guest)) {
            requestShopOut(guest.guestKey);
        } else if (saved.add(guest) && guest.kind >= VisitorKind::User) {
            readVisitor(element);
        }
    }
    continueStartUp();
}

void requestShopOut(int guestKey) { addNetEvent(NetEvent::ShopOut, xNetShopOut, {guestKey}); }

void buildShopOut(Request& request) { request.addOwnKeys().add("guestKey", xNetShopOut.guestKey); }
