#pragma once

#include <gtest/gtest.h>

#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "support/real_tables.h"

// An empty 8 x 8 floor with its door, and a catalogue of a few items. Needs no engine and no content.
class SmallClub : public testing::Test {
protected:
    static constexpr int kTable = interiorCode(InteriorKind::Table, 1);
    static constexpr int kBar = interiorCode(InteriorKind::Bar, 1);
    static constexpr int kPoster = interiorCode(InteriorKind::InnerWallItem, 1);
    static constexpr int kDoor = interiorCode(InteriorKind::Door, 1);

    // With the game's own tables under the few items, or with none.
    explicit SmallClub(bool realTables = false) {
        if (realTables) support::loadRealTables();
        define(kTable, {1, 1});
        define(kBar, {1, 3});
        define(kPoster, {1, 2});
        define(kDoor, {1, 1});
        xMap = {};
        setFloorSize(0);
        clearFacilities();
        xDoor = {.code = kDoor, .key = 7, .tile = at(8, 4)};
        checkMapDataAstar(Layer::Object);
    }

    static InteriorItem& define(int code, Footprint size) {
        InteriorItem& item = xInterior.items[toInt(interiorKind(code))][interiorIndex(code)];
        item.footprints = {size, {size.h, size.w}, size, {size.h, size.w}};
        return item;
    }

    static Tile at(int x, int y) { return floorOrigin() + Tile{x, y}; }

    static void put(int code, Tile tile) {
        const Layer layer = setInteriorData(code).layer;
        placedAt(layer, tile)->code = code;
        checkMapDataAstar(layer);
    }
};
