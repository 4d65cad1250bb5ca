/*
 * Sends the player's battle team and reads the opponent and the ranking. Members and dances travel
 * as packed decimal numbers, so packing and unpacking here have to change together, and in step
 * with the server. A team fills its places from the front, and the first empty one ends it.
 */
#include "server/messages/dance_battle.h"

namespace {

// On the wire a member is one number, and its dances are two of three each.
constexpr int kNobody = 999;
// Stands in for kNone on the wire and fills the three digits that a dance has, so real dances have
// to stay below it.
constexpr int kNoDance = 999;
constexpr std::array kDanceHalves{"dance%d_a", "dance%d_b"};
// The weights of the three dances in one number. Dances 12, none and 345 become 12999345, and
// dividing by 1000 and keeping three digits gives 999 again, thus none. The largest value,
// 999999999, still fits in a 32-bit int.
constexpr std::array kDanceDigits{1'000'000, 1000, 1};

constexpr BattleMember kEmptyMember{.character = kNobody, .dances = filledArray<int, 6>(kNone)};

std::string memberKey(int place) { return format("characterIdx%d", place); }

// Character 12 on tile (7, 15) with facing 2 becomes 1207152. Each coordinate has two digits and
// the facing one, so a coordinate above 99 or a facing above 9 would spill into the field to its
// left.
int packedMember(const BattleMember& member) {
    return member.character * 100'000 + member.tile.x * 1000 + member.tile.y * 10 + toInt(member.facing);
}

BattleMember unpackedMember(int packed) {
    return {
        .character = packed / 100'000, .tile = {packed / 1000 % 100, packed / 10 % 100}, .facing = Facing{packed % 10}};
}

void addDances(Request& request, int place, const BattleMember& member) {
    // Runs on through both halves: the first number takes dances 0 to 2, the second 3 to 5.
    const int* dance = member.dances.data();
    for (const char* half : kDanceHalves) {
        int packed = 0;
        for (const int digits : kDanceDigits) {
            packed += digits * (*dance == kNone ? kNoDance : *dance);
            ++dance;
        }
        request.add(format(half, place), packed);
    }
}

void readDances(const Reply& reply, int place, BattleMember& member) {
    int* dance = member.dances.data();
    for (const char* half : kDanceHalves) {
        for (const int digits : kDanceDigits) {
            const int packed = reply[format(half, place)] / digits % 1000;
            *dance++ = packed == kNoDance ? kNone : packed;
        }
    }
}

BattleTeam readTeam(const Reply& reply) {
    BattleTeam team{.stageItem = reply["InteriorIdx"], .score = reply["score"], .userKey = reply["userKey"]};
    for (int place = 0; place < team.members.capacity(); ++place) {
        const BattleMember member = unpackedMember(reply[memberKey(place)]);
        // Stops before the member is added, so an empty place never becomes part of the team.
        if (member.character == kNobody) break;
        readDances(reply, place, *team.members.add(member));
    }
    return team;
}

}  // namespace

void buildSetDanceBattle(Request& request) {
    const BattleTeam& team = xNetSetDanceBattle;
    request.addOwnKeys().add("score", team.score).add("strNickName", xPlayer.nickname).add("photo0", xPlayer.photos[0]);
    request.add("famous2", xPlayer.fame).add("style", xPlayer.style).add("sex", xPlayer.sex);
    request.add("InteriorIdx", team.stageItem);
    // All places are sent, the unused ones as the empty member, because that mark is how readTeam
    // finds the end of a shorter team.
    for (int place = 0; place < team.members.capacity(); ++place) {
        const BattleMember& member = inRange(place, team.members) ? team.members[place] : kEmptyMember;
        request.add(memberKey(place), packedMember(member));
        addDances(request, place, member);
    }
}

void recvSetDanceBattle(const Reply& reply) {
    if (!reply.ok()) showRecvFailure(reply);
}

void recvGetDanceBattle(const Reply& reply) {
    constexpr int kNoOpponent = 2;
    if (reply.result() == kNoOpponent) {
        // Having no opponent is a valid answer and is marked by a stage item of kNone. The ranking
        // and the total keep their values.
        xDanceBattle.opponent.stageItem = kNone;
    } else {
        if (refused(reply)) return;
        xDanceBattle.opponent = readTeam(reply);
        xDanceBattle.ranking = reply["ranking"];
        xDanceBattle.totalCount = reply["totalCount"];
    }
    // Set with or without an opponent, but not after a refusal, which has returned by then.
    xDanceBattle.loaded = true;
}

void recvGetDanceBattleRank(const Reply& reply) {
    if (refused(reply)) return;
    // Cleared first, so that ranks beyond a short list hold kNone and not an earlier team. The
    // list is read up to the size of this array, which keeps the rank within it.
    xDanceBattle.best.fill({.stageItem = kNone, .score = kNone, .userKey = kNone});
    for (int rank = 0; const Reply& element : reply.list("DanceBattle", xDanceBattle.best.size())) {
        xDanceBattle.best[rank++] = readTeam(element);
        readUser(element["userKey"], element, {"shardingKey", "sex", "style", "famous2", "photo0", "strNickName"});
    }
}
