#pragma once

// The interior catalogue. An item code is rotation x 1,000,000 + kind x 10,000 + index; code 0 means "nothing here".

#include "runtime/tables/kinds.h"

enum class InteriorKind {
    MusicBox = 0,
    DjBooth = 1,
    Bar = 2,
    Stage = 3,
    Table = 4,
    Chair = 5,
    Door = 6,
    FloorTile = 7,
    Decoration = 8,
    InnerWall = 9,
    InnerWallItem = 10,
    Rug = 11,      // lies under the furniture
    Hanging = 12,  // hangs over it
    OuterWall = 13,
    TicketBooth = 14,
    OuterWallItem = 15,
};
constexpr int kInteriorKindCount = 16;
constexpr int kItemsPerKind = 512;
constexpr int kRotationCount = 4;

constexpr int kDefaultFloorTile = 70112;
constexpr int kDefaultInnerWall = 90127;
constexpr int kDefaultOuterWall = 130046;

constexpr int interiorCode(InteriorKind kind, int index, int rotation = 0) {
    return rotation * 1'000'000 + toInt(kind) * 10'000 + index;
}
constexpr int interiorRotation(int code) { return code / 1'000'000; }
constexpr InteriorKind interiorKind(int code) { return InteriorKind{code / 10'000 % 100}; }
constexpr int interiorIndex(int code) { return code % 10'000; }
constexpr int withoutRotation(int code) { return code % 1'000'000; }

// Whether kind, index and rotation are all within the catalogue.
constexpr bool isInteriorCode(int code) {
    return code >= 0 && interiorRotation(code) < kRotationCount && toInt(interiorKind(code)) < kInteriorKindCount &&
           interiorIndex(code) < kItemsPerKind;
}

enum class RotationKind { TwoWay = 0, Fixed = 1, FourWay = 2 };

enum class ShopBadge { None = 0, New = 1, Hot = 2, Sale = 3 };

// How an item's second picture, its lights, is faded in and out over the first.
enum class ActKind {
    None = 0,
    Pulse = 1,
    Dancers = 2,  // two dancing figures instead of a picture
    Flash = 3,
    Fade = 4,
    Flicker = 5,
    Swell = 6,
    Glint = 7,
    Strobe = 8,
};

// In tiles, along the map's x and y.
struct Footprint {
    int w = 0;
    int h = 0;
};

struct InteriorItem {
    Text<64> name;
    int listOrder = 0;
    ShopBadge badge = ShopBadge::None;
    int theme = 0;
    RotationKind rotationKind = RotationKind::TwoWay;
    ActKind actKind = ActKind::None;
    int requiredLevel = 0;
    int fame = 0;
    Currency currency = Currency::Gold;
    int price = 0;
    int discountPercent = 0;
    int discountAmount = 0;  // counts only when there is no percentage
    int series = 0;          // items of one series share a shop cell; kNone for none
    int incomeCap = 0;       // gold that a stage or a ticket booth holds
    int dancerCapacity = 0;
    int noteStorage = 0;
    bool hiddenInShop = false;
    PartyConcept partyConcept = PartyConcept::Free;
    Point danceAreaOffset;  // tiles, at rotation 0; x is kNone when dancers use the whole stage
    Footprint danceArea;
    std::array<Point, kRotationCount> drawOffsets{};
    std::array<Footprint, kRotationCount> footprints{};

    int discountedPrice() const {
        return price - (discountPercent != 0 ? static_cast<int>(1LL * price * discountPercent / 100) : discountAmount);
    }
};

struct XINTERIOR {
    std::array<std::array<InteriorItem, kItemsPerKind>, kInteriorKindCount> items{};
    std::array<List<int, kItemsPerKind>, kInteriorKindCount> shopLists{};  // codes on sale, in table order
};

inline base::Loaded<XINTERIOR> xInterior;

// The item of a code in any rotation.
inline const InteriorItem& interiorData(int code) {
    const bool known = isInteriorCode(code);
    return rowAt(xInterior.items[known ? toInt(interiorKind(code)) : 0], known ? interiorIndex(code) : kNone);
}

// These two are for the code's own rotation.
inline Footprint interiorFootprint(int code) { return rowAt(interiorData(code).footprints, interiorRotation(code)); }
inline Point interiorDrawOffset(int code) { return rowAt(interiorData(code).drawOffsets, interiorRotation(code)); }
