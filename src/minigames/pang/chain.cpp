/*
 * Builds the chain of blocks while a finger drags over the board. dragPangChain cuts the finger's
 * way into short steps, and for each one isPangObjTouch names the cell to link, if there is one.
 * It takes the nearest cell within reach, requires it to border on the last link, and shortens the
 * chain when the finger goes back. The links and the last point followed are shared through
 * xPangChain.
 */
#include "minigames/pang/chain.h"

#include <cmath>

#include "minigames/pang/pictures.h"
#include "runtime/numbers.h"
#include "runtime/touch.h"

namespace {

constexpr int kReach = 65;  // from a block's centre
constexpr int kSampleStep = 10;

// Half a block to the sides; above and below, a tenth of the strip of all five colours, which is half a block.
bool isOnBoard(Point point) {
    const Cutout block = pangBlockStrip();
    const Point first = pangCellCenter({0, 0});
    const Point last = pangCellCenter({kPangColumns - 1, kPangRows - 1});
    return point.x >= first.x - block.w / 2 && point.x <= last.x + block.w / 2 && point.y >= first.y - block.h / 10 &&
           point.y <= last.y + block.h / 10;
}

// Once a chain is begun only its colour counts, so the finger may cut across other blocks.
std::optional<PangCell> nearestCell(Point point) {
    const auto& links = xPangChain.links;
    // Cell (0, 0) skips the colour test below. It is a hole, so if it stays the nearest the last
    // check rejects it.
    PangCell best;
    int bestDistance = static_cast<int>(getPangObjLength(point, pangCellCenter(best)));
    for (int index = 1; index < kPangColumns * kPangRows; ++index) {
        // Index 13 is column 2, row 1.
        const PangCell cell{index / kPangRows, index % kPangRows};
        if (!links.empty() && pangBlock(cell).color != pangBlock(links.back().cell).color) continue;
        if (const double distance = getPangObjLength(point, pangCellCenter(cell)); distance < bestDistance) {
            best = cell;
            bestDistance = static_cast<int>(distance);
        }
    }
    if (bestDistance > kReach || isPangHole(best)) return std::nullopt;
    return best;
}

void touchAt(Point point) {
    xPangChain.finger = point;
    if (const auto cell = isPangObjTouch(point)) xPangChain.links.add({*cell});
}

}  // namespace

double getPangObjLength(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); }

int pangLinkDirection(PangCell from, PangCell to) {
    const bool rises = pangCellCenter(to).y < pangCellCenter(from).y;
    if (to.column == from.column) return rises ? 0 : 3;
    // Neighbours in adjacent columns lie half a row apart, never level, so rises settles the
    // direction.
    if (to.column > from.column) return rises ? 1 : 2;
    return rises ? 5 : 4;
}

std::optional<PangCell> isPangObjTouch(Point finger) {
    auto& links = xPangChain.links;
    const bool touching = touchType != TouchType::Ended;
    const auto cell = touching && isOnBoard(finger) ? nearestCell(finger) : std::nullopt;
    // The first link may be any cell in reach, as there is nothing yet to border on.
    if (!cell || links.empty()) return cell;

    const int place = findIndex(links, [&](const PangLink& link) { return link.cell == *cell; });
    if (place == kNone) return arePangNeighbours(links.back().cell, *cell) ? cell : std::nullopt;
    // With links A, B and C, a finger on B removes C; on A or C nothing changes. So asking can
    // alter the chain.
    if (place == links.size() - 2) links.remove(place + 1);
    return std::nullopt;
}

void dragPangChain(Point finger) {
    // A reference, because touchAt moves xPangChain.finger and the loop must measure from the new
    // point.
    const Point& from = xPangChain.finger;
    // Steps of 10 pixels keep a quick drag from jumping over a block. Without a link there is no
    // way to follow, and only the end point counts.
    while (!xPangChain.links.empty() && getPangObjLength(from, finger) > kSampleStep) {
        const PointF next = getRadiusPos(from.x, from.y, kSampleStep, getArcTan(from.x, from.y, finger.x, finger.y));
        touchAt({static_cast<int>(next.x), static_cast<int>(next.y)});
    }
    touchAt(finger);
}
