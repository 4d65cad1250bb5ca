/*
 * Sends analytics a snapshot of what the player holds and uses: balances, friends, attendance,
 * characters, dances, songs and interior. Each section walks global records that are filled
 * elsewhere, looks up display names in the data tables and sends one event per entry, with no
 * merging of repeats. The song section also initializes the music player, because it reads the
 * playlist from there.
 */
#include "progress/asset_report.h"

#include "club/facilities/facilities.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "manage/music_player.h"
#include "progress/daily_bonus.h"
#include "runtime/analytics.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/songs.h"
#include "server/player.h"
#include "social/friends.h"

namespace {

void reportBalances() {
    setTabjoyEventQV("소셜/유저", "친구 보유", kNoDetail, kNoDetail, "보유 친구 수", xFriend.friendCount);
    for (const auto& [name, balance] : {std::pair{"골드", xPlayer.gold}, std::pair{"음표", xPlayer.beat},
                                        std::pair{"하트", xPlayer.heart}, std::pair{"팝", xPlayer.pop}}) {
        setTabjoyEventQV("재화", "재화 보유", kNoDetail, kNoDetail, name, balance);
    }
}

void reportAttendance() {
    trackContent("출석 보상 이용", format("%d일", xTodayBonus.day), kNoDetail, "출석보상");
    // Days count from 0, so this step belongs to the first attendance alone.
    if (xTodayBonus.day == 0) trackFunnel("첫 출석 보상 획득", kNoDetail, kNoDetail, "첫 출석 보상 획득");
}

const char* roleOf(NpcType staff) {
    switch (staff) {
        case NpcType::Ticketer: return "티케터";
        case NpcType::Dj: return "DJ";
        case NpcType::Bartender: return "바텐더";
        // Staff of any other type is reported as a dancer, so a new NpcType needs its own case to
        // be told apart.
        default: return "댄서";
    }
}

void reportCharacter(int key, std::string_view role) {
    trackAsset("캐릭터 배치", characterData(userCharacter(key).index).name, role, "배치된 캐릭터 수");
}

void reportCharacters() {
    forEachStaff([](const XSHOPNPC& staff) { reportCharacter(staff.userCharacterKey, roleOf(staff.type)); });
    // The key is checked against the inventory first, since reportCharacter looks the character up
    // without a check.
    if (getInventoryCharacter(xPlayer.mainCharacter) != kNone) reportCharacter(xPlayer.mainCharacter, "대표 캐릭터");
}

void reportDances() {
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        for (const int dance : userCharacter(owned.key).dances) {
            // A negative entry holds no dance and must not reach the table.
            if (dance < 0) continue;
            const std::string stars = format("%d성", danceData(dance).grade);
            trackAsset("댄스 사용", danceData(dance).name, stars, stars);
        }
    }
}

void reportSongs() {
    initMusicPlayer();
    for (const int song : xMusicPlayer.playlist) trackAsset("음악 사용", songData(song).name, kNoDetail, "플레이 음악");
}

void reportItem(int code) {
    // Code 0 stands for nothing placed, on a tile as well as for the door and the booth.
    if (code == 0) return;
    trackAsset("인테리어 사용", interiorData(code).name, interiorGroupName(interiorKind(code)), "인테리어 사용");
}

void reportInterior() {
    for (const Layer layer : {Layer::Floor, Layer::Rug, Layer::Object, Layer::Hanging}) {
        forEachFloorTile([&](Tile tile) { reportItem(codeAt(layer, tile)); });
    }
    // Wall tiles depend on the layer, unlike floor tiles, hence the second loop.
    for (const Layer layer : {Layer::InnerWall, Layer::InnerWallItem, Layer::OuterWall, Layer::OuterWallItem}) {
        forEachWallTile(layer, [&](Tile tile) { reportItem(codeAt(layer, tile)); });
    }
    reportItem(xDoor.code);
    reportItem(xTicketBooth.code);
}

}  // namespace

void reportAssets() {
    reportBalances();
    reportAttendance();
    reportCharacters();
    reportDances();
    reportSongs();
    reportInterior();
}
