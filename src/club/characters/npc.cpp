// What all characters share: their records, their paths and the walk from tile to tile.

#include "club/characters/npc.h"

#include "club/inventory.h"
#include "runtime/game.h"
#include "runtime/numbers.h"
#include "runtime/sprite.h"
#include "runtime/tables/characters.h"
#include "server/users.h"

namespace {

// From a tile's middle to its edge, along a walk.
constexpr Point kHalfStep{kTileWidth / 4, kTileHeight / 4};

// Turns to the next tile of the path, so pathIndex must stand at the current one. At the path's
// end the old facing stays.
void faceAlongPath(XSHOPNPC& npc) {
    if (npc.pathIndex + 1 >= npc.path.size()) return;
    const Tile step = npc.path[npc.pathIndex + 1] - npc.path[npc.pathIndex];
    if (step.x != 0) {
        npc.facing = step.x > 0 ? Facing::DownLeft : Facing::UpRight;
    } else if (step.y != 0) {
        npc.facing = step.y > 0 ? Facing::DownRight : Facing::UpLeft;
    }
    npc.view = viewOf(npc.facing);
}

void enterState(XSHOPNPC& npc, NpcState state, Motion anim) {
    npc.state = state;
    npc.anim = anim;
    npc.frame = 0;
}

// Outside, nothing is in anyone's way.
void setOutsideState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal, NpcState withoutPath) {
    enterState(npc, state, anim);
    // A walk without a path becomes standing in withoutPath, so no one is left in the walking
    // animation without a way to go.
    if (anim == Motion::Walk && !planPath(npc, goal, Obstacles::None)) enterState(npc, withoutPath, Motion::Stand);
}

}  // namespace

XSHOPNPC newNpc(const NpcIdentity& identity) {
    const bool ofUser = identity.kind >= VisitorKind::User;
    XSHOPNPC npc;
    npc.visitorKind = identity.kind;
    npc.ownerKey = ofUser ? identity.ownerKey : kNone;
    npc.userCharacterKey = ofUser ? identity.userCharacterKey : kNone;
    npc.face.id = ofUser ? userCharacter(identity.userCharacterKey).index : identity.characterIndex;
    const XUSERDATA* user = ofUser ? findUser(identity.ownerKey) : nullptr;
    npc.gender = user ? Gender{toInt(user->sex)} : characterData(npc.face.id).gender;
    npc.mood = Mood::Normal;
    npc.speed = kWalkSpeed;
    npc.anim = Motion::Stand;
    return npc;
}

int makeShopNpc(const XSHOPNPC& model) {
    for (int slot = kOwnerSlot + 1; slot < countOf(xShopNpc); ++slot) {
        XSHOPNPC& guest = xShopNpc[slot];
        if (guest.present()) continue;
        // The copy brings the model's state with it, and that is what marks the slot as taken; a
        // model in Free would leave it open to the next call.
        guest = model;
        guest.slot = slot;
        guest.type = NpcType::Guest;
        guest.danceSlot = 0;
        guest.timer = 1;
        guest.partnerState = PartnerState::None;
        guest.stars.clear();
        guest.path.clear();
        guest.offset = {};
        return slot;
    }
    return kNone;
}

void setWorldMapNpcState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal) {
    npc.prevState = npc.state;  // only a passer-by remembers it
    setOutsideState(npc, state, anim, goal, NpcState::StreetStanding);
}

void setWaitNpcState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal) {
    setOutsideState(npc, state, anim, goal, NpcState::QueueWaiting);
}

void setStaffState(XSHOPNPC& npc, NpcState state, Motion anim, Tile goal) {
    enterState(npc, state, anim);
    if (anim != Motion::Walk) return;
    if (goal.x == kNone) goal = randomFloorTile();
    const bool walks = onFloor(goal) && planPath(npc, goal, Obstacles::None);
    // Only a dancer falls back to idling; other staff keep the state and animation they were
    // given.
    if (!walks && npc.type == NpcType::Dancer) enterState(npc, NpcState::StaffIdle, Motion::Stand);
}

bool planPath(XSHOPNPC& npc, Tile goal, Obstacles obstacles, int expansions) {
    // The search works in cells counted from floorOrigin: with the origin at (10, 10), tile (12,
    // 15) is cell (2, 5). A failure returns before the old path is touched.
    if (!setAstar(npc.tile - floorOrigin(), goal - floorOrigin(), obstacles, expansions)) return false;
    npc.path.clear();
    for (const Tile cell : xAstar.path) npc.path.add(cell + floorOrigin());
    npc.pathIndex = 0;
    npc.offset = {};
    faceAlongPath(npc);
    return true;
}

WalkStep stepAlongPath(XSHOPNPC& npc) {
    // Already there: a step on in the old direction would leave the path, into furniture or across the club.
    if (npc.pathIndex + 1 >= npc.path.size()) return WalkStep::Arrived;

    // The step is read from facing, so a turn in mid-walk would lead off the path; such turns wait
    // in nextFacing.
    const Tile step = stepOf(npc.facing);
    // For a step of (1, 0) this is (-1, 1), left and down on the screen; x then moves twice as far
    // as y, along the tile's slant.
    const Point direction{step.y - step.x, step.x + step.y};
    npc.offset.x += direction.x * 2 * npc.speed;
    npc.offset.y += direction.y * npc.speed;
    if (direction.y * npc.offset.y >= kHalfStep.y) {
        npc.tile = npc.tile + step;
        // At the shared edge the offset jumps to the opposite side as the tile changes, so the
        // character does not jump on the screen.
        npc.offset = {-direction.x * kHalfStep.x, -direction.y * kHalfStep.y};
    }
    // The middle is reached at exactly 0, so kHalfStep.x must be a multiple of 2 * speed.
    if (npc.offset.x != 0) return WalkStep::BetweenTiles;

    ++npc.pathIndex;
    faceAlongPath(npc);
    return npc.pathIndex + 1 < npc.path.size() ? WalkStep::OnTile : WalkStep::Arrived;
}

bool animateNpc(XSHOPNPC& npc) {
    npc.view = viewOf(npc.facing);
    npc.timer = saturatedSum(npc.timer, -secondsThisTick());
    // prcSprit must stay on the left: it advances the frame, and behind the timer test it would be
    // skipped while time is left.
    return prcSprit(npc.anim, npc.frame) && npc.timer < 1;
}

void takeNextFacing(XSHOPNPC& npc) {
    npc.facing = std::exchange(npc.nextFacing, std::nullopt).value_or(npc.facing);
    npc.view = viewOf(npc.facing);
}

Tile randomFloorTile() { return floorOrigin() + Tile{ranDom(0, xMap.w - 1), ranDom(0, xMap.h - 1)}; }

int getNextDanceSlot(int record, int slot) {
    const UserCharacter* character = elementAt(xUserCharacterData, record);
    return character ? getNextDanceSlot(*character, slot) : kNone;
}

int getNextDanceSlot(const UserCharacter& character, int slot) {
    const int slots = std::min(characterData(character.index).danceSlots, kDanceSlots);
    // Starts behind `slot`, wraps at the character's own count and comes back to `slot` after the
    // others: with 3 slots, from 2 it looks at 0, 1, 2.
    for (int tries = 0; tries < kDanceSlots; ++tries) {
        slot = slot + 1 < slots ? slot + 1 : 0;
        if (character.dances[slot] != kNone) return slot;
    }
    return kNone;
}
