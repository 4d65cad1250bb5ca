#include "drive/crowd.h"

#include "club/characters/guest_drag.h"
#include "club/characters/seats.h"
#include "club/characters/stances.h"
#include "club/facilities/facilities.h"
#include "drive/words.h"
#include "runtime/game.h"
#include "runtime/tables/characters.h"
#include "server/player.h"
#include "social/profiles.h"

namespace drive {
namespace {

using enum NpcState;

constexpr double kLongPressSeconds = 0.5;
constexpr int kMostCarryingSeconds = 90;
constexpr int kBodyRise = 50;
constexpr int kCardAttempts = 30;
constexpr Point kHudMargin{140, 130};

template <NpcState... States>
bool isIn(const XSHOPNPC& npc) {
    return inState(npc, {States...});
}

bool isSeated(const XSHOPNPC& guest) { return !isWalkingGuest(guest) && getChairSlotNum(guest.tile) != kNone; }

bool isDancing(const XSHOPNPC& guest) {
    return std::ranges::any_of(xDance.all, [&](int dance) { return danceData(dance).animation == guest.anim; });
}

struct Sight {
    std::string_view name;
    std::span<XSHOPNPC> among;
    bool (*shows)(const XSHOPNPC&);
};

const std::vector<Sight> kSights{
    {"passing", xWorldMapNpc, isPassingBy},
    {"thrown-out", xWorldMapNpc, isIn<StreetThrownOut>},
    {"queueing", xWaitNpc.npcs, isWaitingInQueue},
    {"paying", xWaitNpc.npcs, isIn<QueueBuyingTicket>},
    {"entering", xWaitNpc.npcs, isIn<QueueEntering>},
    {"waiting", xWaitNpc.npcs,
     [](const XSHOPNPC& npc) { return isWaitingInQueue(npc) && npc.ownerKey == xPlayer.userKey; }},
    {"avatar", std::span(xShopNpc).first(1), [](const XSHOPNPC&) { return true; }},
    {"guest", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return !isWalkingGuest(guest); }},
    {"sitting", guestsWithoutOwner(), isSeated},
    {"ordering", guestsWithoutOwner(), isIn<AtBar>},
    {"requesting", guestsWithoutOwner(), isIn<AtDj>},
    {"dancing", guestsWithoutOwner(), isDancing},
    {"chatting", guestsWithoutOwner(), isIn<WithPartner>},
    {"speaking", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return guest.speak.shown; }},
    {"pleased", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return guest.moodFxOn && guest.moodFxUp; }},
    {"sulking", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return guest.moodFxOn && !guest.moodFxUp; }},
    {"rioting", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return isRioting(guest) && !isWalkingGuest(guest); }},
    {"bored", guestsWithoutOwner(), [](const XSHOPNPC& guest) { return guest.eventBox.type == Bubble::BoredGuest; }},
    {"leaving", guestsWithoutOwner(), isIn<Leaving>},
    {"wants-chair", guestsWithoutOwner(), isIn<WantsChair>},
    {"wants-drink", guestsWithoutOwner(), isIn<WantsDrink>},
    {"wants-friend", guestsWithoutOwner(), isIn<WantsFriend>},
    {"wants-date", guestsWithoutOwner(), isIn<WantsDate>},
};

struct Place {
    std::string_view name;
    DropKind kind;
};

constexpr Place kPlaces[] = {{"chair", DropKind::Chair}, {"bar", DropKind::Bar},    {"friend", DropKind::Friend},
                             {"date", DropKind::Date},   {"dj", DropKind::DjBooth}, {"stage", DropKind::Stage},
                             {"street", DropKind::Door}, {"floor", DropKind::Floor}};

Point screenPointOf(Tile tile, int rise) {
    const Point at = getMapPos(tile);
    return getWorldMapPos({at.x, at.y - rise});
}

bool isClearOfHud(Point point) {
    return std::abs(point.x - cx) < cx - kHudMargin.x && std::abs(point.y - cy) < cy - kHudMargin.y;
}

bool isUnderBubble(const XSHOPNPC& npc) {
    const Point at = getMapPos(npc.tile);
    return std::ranges::any_of(xEventBoxPrc.drawn, [&](const XEVENTBOX* box) {
        const Point middle = box->area.center();
        return box != &npc.eventBox && std::abs(middle.x - at.x) < box->area.w &&
               std::abs(middle.y - at.y + kBodyRise) < box->area.h;
    });
}

// Nobody stands so near that a finger could take them instead. At a party's door the player's own avatar is
// lifted, whoever stands in front of it.
bool standsClear(const XSHOPNPC& npc) {
    if (xWorldMap.inParty && npc.type == NpcType::Queue) return isClearOfHud(screenPointOf(npc.tile, kBodyRise));
    return isClearOfHud(screenPointOf(npc.tile, kBodyRise)) && !isUnderBubble(npc) && !isCrowded(npc);
}

const XSHOPNPC& await(Player& player, const Line& line, bool withinReach) {
    const Sight& sight = wordOf(kSights, line);
    int found = kNone;
    const auto look = [&] {
        found = findIndex(sight.among, [&](const XSHOPNPC& npc) {
            return npc.present() && sight.shows(npc) && (!withinReach || standsClear(npc));
        });
        return found != kNone;
    };
    player.waitUntil(look, "nobody is seen so", line.count() > 1 ? line.number(1) : Player::kPatienceSeconds);
    return sight.among[found];
}

// Where an eye would try first.
std::vector<Point> likelyPoints(DropKind kind) {
    std::vector<Point> points;
    const auto addItem = [&](int code, Tile tile) {
        const Point at = getMapPos(tile);
        const Point offset = interiorDrawOffset(code);
        points.push_back(getWorldMapPos({at.x + offset.x, at.y + offset.y}));
    };
    const auto addItems = [&](const auto& items) {
        for (const auto& item : items) addItem(item.code, item.tile);
    };
    if (kind == DropKind::Chair) addItems(xChair);
    if (kind == DropKind::Bar) addItems(xBar);
    if (kind == DropKind::Stage) addItems(xStage);
    if (kind == DropKind::DjBooth) addItem(xDjBooth.code, xDjBooth.tile);
    if (kind == DropKind::Floor) points.push_back(screenPointOf(floorOrigin() + Tile{xMap.w / 2, xMap.h / 2}, -32));
    if (kind == DropKind::Door) points.push_back(screenPointOf({xMap.x0 + xMap.w + 2, xMap.y0 + 2}, 0));
    if (kind == DropKind::Friend || kind == DropKind::Date) {
        for (const XSHOPNPC& guest : xShopNpc) {
            if (guest.present()) points.push_back(screenPointOf(guest.tile, kBodyRise));
        }
    }
    return points;
}

}  // namespace

bool isCrowded(const XSHOPNPC& npc) {
    const Point at = getMapPos(npc.tile);
    return std::ranges::any_of(xShopNpc, [&](const XSHOPNPC& other) {
        const Point near = getMapPos(other.tile);
        return &other != &npc && other.present() && std::abs(near.x - at.x) <= kTileWidth / 2 &&
               std::abs(near.y - at.y) <= kTileHeight;
    });
}

void watchCharacter(Player& player, const Line& line) { await(player, line, false); }

void touchCharacter(Player& player, const Line& line) {
    const XSHOPNPC& npc = await(player, line, true);
    const bool hasBubble = npc.eventBox.type != Bubble::None;
    if (hasBubble) player.runFrames(4);
    player.tap(hasBubble ? getWorldMapPos(npc.eventBox.area.center()) : screenPointOf(npc.tile, kBodyRise));
}

void openCard(Player& player, const Line& line) {
    for (int attempt = 0; attempt < kCardAttempts; ++attempt) {
        const XSHOPNPC& npc = await(player, line, true);
        const Point at = getMapPos(npc.tile);
        player.tap(getWorldMapPos({at.x + npc.offset.x, at.y + npc.offset.y - kBodyRise}));
        player.wait(0.2);
        if (isOnGuestCard(npc)) return;

        // Something else was in front.
        if (!onScreen(Screen::Floor) || playState != PlayState::None) player.pressKey(engine::Key::Back);
        player.wait(2);
    }
    throw Failure("the card does not open");
}

void liftCharacter(Player& player, const Line& line) {
    const XSHOPNPC& guest = await(player, line, true);
    player.press(screenPointOf(guest.tile, kBodyRise));
    player.wait(kLongPressSeconds);
    if (xDragAndDropNpc.phase != DragPhase::Dragging) throw Failure("the long press lifts nobody");
    if (guest.state == Dragged) return;

    // Somebody walked in front: put them down, close the card that the unmoved release opened, and try again.
    player.release();
    player.wait(0.2);
    if (!onScreen(Screen::Floor) || playState != PlayState::None) player.pressKey(engine::Key::Back);
    liftCharacter(player, line);
}

void carryGuest(Player& player, const Line& line) {
    const DropKind kind = wordOf(kPlaces, line).kind;
    // Every such place may be taken for a while.
    for (int second = 0; second < kMostCarryingSeconds; ++second) {
        for (const Point point : likelyPoints(kind)) {
            player.move(point);
            player.runFrames(4);
            if (xDragAndDropNpc.valid && xDragAndDropNpc.target.kind == kind) return;
        }
        player.wait(1);
    }
    throw Failure("the box never shows that place");
}

void checkLiftedGuest(Player&, const Line& line) {
    const XSHOPNPC& guest = xShopNpc[xDragAndDropNpc.slot];
    if (!guest.present() || !wordOf(kSights, line).shows(guest)) throw Failure("it is not so");
}

std::string describeCrowdWords() { return listWords("SIGHT", kSights) + listWords("PLACE", kPlaces); }

}  // namespace drive
