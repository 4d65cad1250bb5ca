/*
 * Keeps the guests in a club and the visitors on its street in step with the server. Entering a
 * club loads its saved guests; in the own club those whose time has run out are reported as gone
 * instead of being restored. A new visitor is asked for, then made ready for the street by
 * xMakeWorldMapNpc, and gets a guestKey from the server on entering the shop. Later requests about
 * the guest's mood or leaving name that key, so they depend on the entry's reply. Requests keep
 * their arguments in records until they are built and answered.
 */
#include "server/messages/guests.h"

#include "club/characters/street.h"
#include "club/world_map.h"
#include "runtime/popup.h"
#include "runtime/tables.h"
#include "server/character_reader.h"
#include "server/start_up.h"

namespace {

// A guest with less time left has gone while the player was away; one of a high grade waits this long for them.
constexpr int kShortestStay = 40;  // seconds
// Guests of this grade and above are held back for the player; those below it leave.
constexpr int kLowestWaitingGrade = 3;

enum class VisitorResult { Found = 0, Failed = 1, Nobody = 2, TablesOutdated = 3, Maintenance = 4 };

// The result of a refused reset when the player has too few notes.
constexpr int kTooFewNotes = 2;

// The pointer says where to store the new key, and the copied identity says who was meant, because
// the place may have passed to another guest before the reply comes.
struct XNETSHOPIN {
    XSHOPNPC* npc = nullptr;
    GuestEntry entry = GuestEntry::FromQueue;
    NpcIdentity guest;
};

// Of the requests about a guest who is inside.
struct GuestRecord {
    // Each request fills and sends just what it needs: the key alone for leaving, the character
    // too for a reset, the mood too for a change of mood.
    int guestKey = 0;
    int characterIndex = 0;
    Mood mood = Mood::Riot;
};

struct XNETMAKEWORLDMAPNPC {
    bool wantsFriend = false;
};

base::Record<OwnerRecord> xNetGetShopNpc;
base::Record<XNETSHOPIN> xNetShopIn;
base::Record<GuestRecord> xNetShopOut;
base::Record<GuestRecord> xNetResetShopOut;
base::Record<GuestRecord> xNetSetMood;
base::Record<XNETMAKEWORLDMAPNPC> xNetMakeWorldMapNpc;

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
    // For a character who stays 300 seconds the limit is 260. A guest at 250 is kept as is; one at
    // 290 is gone if of grade 2, but if of grade 3 is set back to 260 and has 40 seconds left.
    const XCHARACTERDATA& character = characterData(guest.characterIndex);
    const int longestStay = character.staySeconds - kShortestStay;
    if (guest.staySeconds <= longestStay) return true;
    if (character.grade < kLowestWaitingGrade) return false;
    guest.staySeconds = longestStay;
    return true;
}

// The user whose character comes as a guest.
void readVisitor(const Reply& reply) {
    readUser(reply["guestuserKey"], reply,
             {"shardingKey", "strNickName", "photo", "lv", "age", "sex", "friendly", "CharacterKey"});
}

void readGuestOfUser(const Reply& element) {
    readVisitor(element);
    readCharacter(element["CharacterKey"], element["guestuserKey"], element);
}

// The next visitor's character, whose owner the record does not learn here.
void readNextVisitor(const Reply& reply) {
    readVisitor(reply);
    // With no record for the character there is nothing to set, and the visitor's profile alone is
    // kept.
    if (UserCharacter* character = meetUserCharacter(reply["CharacterKey"])) {
        setUserCharacterDataCode(*character, readCharacterIndex(reply));
    }
}

const XUSERDATA& profileOf(const NpcIdentity& guest) {
    // Static, so that the reference returned for a guest without an owner stays valid after the
    // call.
    static const XUSERDATA kPlain{.shardingKey = kNone, .strNickName = "NPC", .photos = {kNone}};
    // Relies on the order of the kinds: from User upwards a guest has an owner in the directory.
    return guest.kind >= VisitorKind::User ? userOf(guest.ownerKey) : kPlain;
}

}  // namespace

void requestGuests(int ownerKey) {
    // Set before sending, because buildGetShopNpc takes the owner from here.
    xNetGetShopNpc = {ownerKey};
    netSend(Protocol::GetShopNpc);
}

void buildGetShopNpc(Request& request) { request.addKeys(xNetGetShopNpc.userKey); }

void recvGetShopNpc(const Reply& reply) {
    if (isStartingUp() && startUpRefused(reply)) return;  // the title would wait behind the notice
    if (refusedWithNotice(reply)) return;
    auto& saved = xMakeWorldMapNpc.savedGuests;
    saved.clear();
    for (const Reply& element : reply.list("Guest")) {
        SavedGuest guest = readGuest(element);
        if (inOwnClub() && !keepGuest(guest)) {
            // The server still has this guest, so it is told of the leaving; otherwise the guest
            // would come back with the next list.
            requestShopOut(guest.guestKey);
        } else if (saved.add(guest) && guest.kind >= VisitorKind::User) {
            readGuestOfUser(element);
        }
    }
    continueStartUp();
}

void requestShopOut(int guestKey) { addNetEvent(NetEvent::ShopOut, xNetShopOut, {guestKey}); }

void buildShopOut(Request& request) { request.addOwnKeys().add("guestKey", xNetShopOut.guestKey); }

void requestShopIn(XSHOPNPC& guest, GuestEntry entry) {
    // Copied now, so that the request describes this guest even if the place changes hands while
    // it waits. The note balance of this moment goes along too.
    const NpcIdentity identity{guest.visitorKind, guest.face.id, guest.ownerKey, guest.userCharacterKey};
    addNetEvent(NetEvent::ShopIn, xNetShopIn, {&guest, entry, identity}, {.beat = xPlayer.beat});
}

void buildShopIn(Request& request) {
    const NpcIdentity& guest = xNetShopIn.guest;
    const XUSERDATA& profile = profileOf(guest);
    request.addFriendKeys(guest.ownerKey).add("guestType", guest.kind).add("guestuserKey", guest.ownerKey);
    request.add("strNickName", profile.strNickName).add("lv", profile.lv).add("age", profile.age);
    request.add("sex", profile.sex).add("CharacterKey", guest.userCharacterKey);
    request.add("Character_Index", guest.characterIndex).add("photo0", profile.photos[0]);
    // The server records a Normal mood at the entry, whatever mood the guest on the street has.
    request.add("guestMood", Mood::Normal).add("type", xNetShopIn.entry);
}

void recvShopIn(const Reply& reply) {
    if (refusedWithNotice(reply)) return;
    // Only an instant entry has its note balance compared. If that check fails, the guest gets no
    // key.
    if (xNetShopIn.entry == GuestEntry::Instant && !checkBalances(reply, {Balance::Beat})) return;

    // After a long wait the record may be somebody else's.
    XSHOPNPC* npc = xNetShopIn.npc;
    // The character is compared with the one sent, and a guest that no longer matches is left
    // without this key.
    if (npc && npc->face.id == xNetShopIn.guest.characterIndex) npc->guestKey = reply["guestKey"];
}

void requestResetShopOut(const XSHOPNPC& guest) {
    addNetEvent(NetEvent::ResetShopOut, xNetResetShopOut, {guest.guestKey, guest.face.id}, {.beat = xPlayer.beat});
}

void buildResetShopOut(Request& request) {
    request.addOwnKeys().add("guestKey", xNetResetShopOut.guestKey);
    request.add("Character_Index", xNetResetShopOut.characterIndex);
}

void recvResetShopOut(const Reply& reply) {
    if (reply.result() == kTooFewNotes) showNotice(format("금액부족(%d)실패\n", kTooFewNotes));
    if (!refusedWithNotice(reply)) checkBalances(reply, {Balance::Beat});
}

void requestSetMood(const XSHOPNPC& guest) {
    // The character index keeps its default here, and buildSetMood does not send it.
    addNetEvent(NetEvent::SetMood, xNetSetMood, {.guestKey = guest.guestKey, .mood = guest.mood});
}

void buildSetMood(Request& request) {
    request.addOwnKeys().add("guestKey", xNetSetMood.guestKey).add("guestMood", xNetSetMood.mood);
}

void recvSetMood(const Reply& reply) {
    // A failure is reported, but the mood on screen is not put back.
    if (reply.result() == 1) showRecvFailure(reply);
}

void requestVisitor(VisitorKind kind) {
    // Any kind other than Friend asks for an ordinary visitor.
    addNetEvent(NetEvent::MakeWorldMapNpc, xNetMakeWorldMapNpc, {kind == VisitorKind::Friend});
}

void buildMakeWorldMapNpc(Request& request) {
    request.addOwnKeys().add("npcType", xNetMakeWorldMapNpc.wantsFriend);
    // The version of the tables goes along, and TablesOutdated is the answer that makes the game
    // restart for newer ones.
    request.add("dataVer", tuning(Tuning::DataVersion)).add("qa", 0);
}

void recvMakeWorldMapNpc(const Reply& reply) {
    // A result outside the enumeration matches no case and ends in the default, as a failure
    // without the notice.
    switch (VisitorResult{reply.result()}) {
        case VisitorResult::Found:
            xMakeWorldMapNpc.phase = SpawnPhase::Ready;
            xMakeWorldMapNpc.visitorKey = reply["guestuserKey"];
            xMakeWorldMapNpc.visitorCharacterKey = reply["CharacterKey"];
            // The keys are noted above, and this adds the profile and the look that belong to
            // them, within the same reply.
            readNextVisitor(reply);
            break;
        // Nobody to send is no error, so the street goes idle without a notice.
        case VisitorResult::Nobody: xMakeWorldMapNpc.phase = SpawnPhase::Idle; break;
        case VisitorResult::TablesOutdated: showFatal("최신 데이타버전으로 업데이트를\n위해 재실행합니다."); break;
        case VisitorResult::Maintenance: showFatal("서버점검중입니다."); break;
        case VisitorResult::Failed: showProtocolNotice(); [[fallthrough]];
        default:
            // Left waiting for a visitor who will not come, the street would stay empty until the next start.
            xMakeWorldMapNpc.phase = SpawnPhase::Idle;
    }
}

void buildTimeEvent(Request& request) { request.addOwnKeys().add("CLIENT", kClientCode); }

void recvTimeEvent(const Reply& reply) {
    if (reply.ok()) showNotice("타임이벤트 보상지급 완료\n");
}
