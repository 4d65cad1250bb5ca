/*
 * Takes item codes apart and puts them together again, and tells where each kind belongs and how
 * it is grouped. Nothing is stored: turning an item yields a new code, which the caller has to
 * keep.
 */
#include "club/floor/item.h"

Item setInteriorData(int code) {
    // The empty item has Layer::None, so callers may test the layer without looking at `valid`.
    if (!isInteriorCode(code)) return {};
    const InteriorKind kind = interiorKind(code);
    return {true, interiorRotation(code), kind, interiorIndex(code), getMapType(kind)};
}

Layer getMapType(InteriorKind kind) {
    switch (kind) {
        case InteriorKind::MusicBox:
        case InteriorKind::DjBooth:
        case InteriorKind::Bar:
        case InteriorKind::Stage:
        case InteriorKind::Table:
        case InteriorKind::Chair:
        case InteriorKind::Decoration: return Layer::Object;
        case InteriorKind::Door: return Layer::Door;
        case InteriorKind::FloorTile: return Layer::Floor;
        case InteriorKind::InnerWall: return Layer::InnerWall;
        case InteriorKind::InnerWallItem: return Layer::InnerWallItem;
        case InteriorKind::Rug: return Layer::Rug;
        case InteriorKind::Hanging: return Layer::Hanging;
        case InteriorKind::OuterWall: return Layer::OuterWall;
        case InteriorKind::TicketBooth: return Layer::TicketBooth;
        case InteriorKind::OuterWallItem: return Layer::OuterWallItem;
    }
    // Reached only by a value that is none of the kinds above.
    return Layer::None;
}

const char* interiorGroupName(InteriorKind kind) {
    using enum InteriorKind;
    if (kind == OuterWall || kind == OuterWallItem) return "익스테리어";
    // The ranges rely on the order of InteriorKind. The ticket booth is named separately because
    // it lies outside the first one.
    if ((kind >= MusicBox && kind <= Stage) || kind == TicketBooth) return "클럽";
    return kind >= Table && kind <= Hanging ? "인테리어" : "그외";  // the last for a kind that no catalogue has
}

int setInteriorPos(int code, int rotation) { return interiorCode(interiorKind(code), interiorIndex(code), rotation); }

int getInteriorRot(int code) {
    // With two facings, 0 becomes 1 and anything else goes back to 0; with four, the last wraps
    // round to 0. Other items come back unchanged.
    const int next = interiorRotation(code) + 1;
    switch (interiorData(code).rotationKind) {
        case RotationKind::TwoWay: return setInteriorPos(code, next == 1 ? 1 : 0);
        case RotationKind::FourWay: return setInteriorPos(code, next % kRotationCount);
        default: return code;
    }
}
