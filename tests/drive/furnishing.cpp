/*
 * Carries out the edit-mode commands by turning floor cells and the ring's buttons into screen
 * points, and checks the outcome in the game's own data. Each command that touches the screen
 * calls settle first, because a position read before a reply or a redraw would be out of date.
 * Cells pass through cellAt to become tiles, and onScreenAt turns those into points. Checks throw
 * Failure with the value that they found.
 */
#include "drive/furnishing.h"

#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/placement.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/edit_ring.h"
#include "runtime/game.h"
#include "runtime/tables/characters.h"

namespace drive {
namespace {

// Holds members rather than points, since the ring moves. `fill` and `dances` are two names for
// the same top button.
constexpr std::pair<std::string_view, XTOUCH EditRing::*> kRingButtons[] = {
    {"fill", &EditRing::top},      {"dances", &EditRing::top},    {"away", &EditRing::side},
    {"rotate", &EditRing::rotate}, {"cancel", &EditRing::cancel}, {"ok", &EditRing::ok},
};

// From a dancer's feet to the middle of its figure.
constexpr int kFigureMiddle = 50;

// Takes X at the index and Y right after it: with index 1, the line `5 2 3` gives the origin plus
// 2, 3.
Tile cellAt(const Line& line, int index) { return floorOrigin() + Tile{line.integer(index), line.integer(index + 1)}; }

Point onScreenAt(Tile tile, Point offset = {}) {
    const Point at = getMapPos(tile);
    return getWorldMapPos({at.x + offset.x, at.y + offset.y});
}

// Controls are where the last frame drew them, and take no touch while a reply is awaited.
void settle(Player& player) {
    player.waitUntil([] { return !xWorldMap.connecting; }, "the reply does not come");
    player.wait(0.1);
}

Point reachable(const XTOUCH& button) {
    const Point at = button.center();
    if (at.x < 0 || at.x >= lcdW || at.y < 0 || at.y >= lcdH) throw Failure("that button is not on the screen");
    return at;
}

// What lies on the tile in the same layer as the given code, or 0 for nothing. The door and the
// ticket booth are single objects, so their own tile is compared. The booth's rotation is taken
// off, so a script names one code however it is turned.
int codeOfKindAt(int code, Tile tile) {
    const Layer layer = setInteriorData(code).layer;
    if (layer == Layer::Door) return tile == xDoor.tile ? xDoor.code : 0;
    if (layer == Layer::TicketBooth) return tile == ticketBoothTile() ? withoutRotation(xTicketBooth.code) : 0;
    return codeAt(layer, tile);
}

}  // namespace

void tapItem(Player& player, const Line& line) {
    settle(player);
    // Fails the line when the item is not there, before the tap could hit something else.
    checkPlaced(player, line);
    player.tap(onScreenAt(cellAt(line, 1), interiorDrawOffset(line.integer(0))));
}

void tapDancer(Player& player, const Line& line) {
    settle(player);
    // A dancer stands on a stage, so the point is raised by the stage's height and half a figure;
    // up is negative.
    player.tap(onScreenAt(cellAt(line, 0), {0, -kStageHeight - kFigureMiddle}));
}

void pressRingButton(Player& player, const Line& line) {
    settle(player);
    for (const auto& [name, button] : kRingButtons) {
        if (name == line.text(0)) return player.tap(reachable(xEditRing.*button));
    }
    throw Failure("the ring has no such button");
}

void dragHeld(Player& player, const Line& line) {
    settle(player);
    const Point grip = reachable(xEditRing.body);
    player.press(grip);
    if (!xEdit.dragging) throw Failure("nothing follows the finger");
    const Point goal = onScreenAt(cellAt(line, 0));
    // The finger moves by what the held thing still lacks: gripped at 300, 400 with the thing at
    // 280, 350 and the goal at 380, 400, it goes to 400, 450. It stays down afterwards.
    player.move({grip.x + goal.x - xEdit.dragPosition.x, grip.y + goal.y - xEdit.dragPosition.y});
}

// `not` shifts the code and the cell by one argument. Without it another item fails the check;
// with it only that very code does.
void checkPlaced(Player&, const Line& line) {
    const bool wanted = line.text(0) != "not";
    const int code = line.integer(wanted ? 0 : 1);
    const int found = codeOfKindAt(code, cellAt(line, wanted ? 1 : 2));
    if ((found == code) != wanted) throw Failure(format("the place holds %d", found));
}

void checkStored(Player&, const Line& line) {
    const int copies = getInventoryInteriorHaveNum(line.integer(0));
    if (copies != line.integer(1)) throw Failure(format("the storage holds %d", copies));
}

void checkDancer(Player& player, const Line& line) {
    const XSHOPNPC* dancer = nullptr;
    forEachStaff([&](const XSHOPNPC& staff) {
        if (staff.type == NpcType::Dancer && staff.tile == cellAt(line, 0)) dancer = &staff;
    });
    // kNone stands for no dancer on the cell, so a line that gives that number passes when nobody
    // dances there.
    const int facing = dancer ? toInt(dancer->facing) : kNone;
    if (facing != line.integer(2)) throw Failure(format("the facing there is %d", facing));
    // The fourth argument is optional. The facing is compared at once, but the dance is waited
    // for.
    if (!dancer || line.count() < 4) return;
    player.waitUntil([&] { return dancer->anim == danceData(line.integer(3)).animation; }, "that dance is not danced");
}

}  // namespace drive
