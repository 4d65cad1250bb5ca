/*
 * Routes drawing and touches of the infinite stage to the page that xInfinite.state names, and
 * loads or frees the pictures of all its pages together. While a battle is on, the draw call also
 * advances it.
 */
#include "minigames/infinite.h"

#include "club/world_map.h"
#include "minigames/infinite/battle.h"
#include "minigames/infinite/pages.h"
#include "runtime/pictures.h"
#include "server/queue.h"

void openInfinite() {
    xWorldMap.connecting = true;
    addNetEvent(NetEvent::GetDecks);
}

void drawInfiniteScreen() {
    if (xInfinite.state == InfiniteState::Battle) prcInfiniteBattle();  // which may end it

    // Read after the battle has stepped, so a battle that has just ended is followed by the new
    // page in the same frame.
    switch (xInfinite.state) {
        case InfiniteState::FloorList: return drawInfinite();
        // The floor list goes first, so that the friends popup lies on top of it.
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

// Leaving keeps the last pictures of the deck setting.
constexpr std::size_t kKeptSettingPictures = 3;

void infinitePictures(bool load) {
    const std::span<XIMG> all(imgInfiniteSetting);
    // Loading takes the full set, while freeing leaves out the last three.
    const std::span<XIMG> setting = load ? all : all.first(all.size() - kKeptSettingPictures);
    loadOrFreePictures(
        load, {Atlas{6}, imgInfiniteMain, imgInfiniteMainSlot, imgInfiniteMissionIcon, setting, imgInfiniteBattleBg,
               imgInfiniteBattle, imgPangLobby.back(), imgInfiniteResult, Atlas{8}});
}
