#include "minigames/infinite.h"

#include "club/world_map.h"
#include "minigames/infinite/battle.h"
#include "minigames/infinite/pages.h"
#include "server/queue.h"

void openInfinite() {
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::GetDecks);
}

void drawInfiniteScreen() {
    if (xInfinite.state == InfiniteState::Battle) prcInfiniteBattle();  // which may end it

    switch (xInfinite.state) {
        case InfiniteState::FloorList: return drawInfinite();
        case InfiniteState::Friends: drawInfinite(); return drawInfiniteSocialInfo();
        case InfiniteState::DeckSetting: return drawInfiniteSetting();
        case InfiniteState::Battle: return drawInfiniteBattle();
    }
}

void keyInfiniteScreen(const ScreenTouch&) {
    switch (xInfinite.state) {
        case InfiniteState::FloorList: return keyInfinite();
        case InfiniteState::Friends: return keyInfiniteSocialInfo();
        case InfiniteState::DeckSetting: return keyInfiniteSetting();
        case InfiniteState::Battle: return keyInfiniteBattle();
    }
}

void infinitePictures(bool load) {
    loadOrFreePictures(load, {Atlas{6}, imgInfiniteMain, imgInfiniteMainSlot, imgInfiniteMissionIcon,
                              imgInfiniteSetting, imgInfiniteBattleBg, imgInfiniteBattle, imgInfiniteResult, Atlas{8}});
}
