/*
 * Lets test scripts ask about the running game. A table maps key names to functions that read one
 * integer from the game's global records; holds compares one of them with a number, and
 * describeState writes them all out as JSON. checkBalances waits for the request queue to empty
 * and then compares the player's balances with those the backend has stored. Unknown keys or
 * comparisons and differing balances are thrown as Failure, while a comparison that is merely
 * untrue is returned as false.
 */
#include "drive/checks.h"

#include <json/json.h>

#include <numeric>
#include "club/characters/npc.h"
#include "drive/entering.h"

#include "club/facilities/facilities.h"
#include "club/floor/placement.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "manage/new_marks.h"
#include "minigames/infinite.h"
#include "minigames/infinite/battle.h"
#include "minigames/infinite/deck.h"
#include "minigames/pang.h"
#include "minigames/pang/stage.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/game.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/characters.h"
#include "runtime/text_input.h"
#include "runtime/video.h"
#include "server/player.h"
#include "server/queue.h"
#include "server/title.h"
#include "server/transport.h"
#include "social/friends.h"
#include "social/guest_book.h"
#include "social/messages.h"
#include "social/party.h"
#include "support/backend_client.h"

namespace drive {
namespace {

// The name is both the word used in scripts and the field in the JSON state. The reader is a plain
// function pointer, so a lambda in the table cannot capture anything.
struct Key {
    std::string_view name;
    int (*read)(Player&);
};

// How far the street's picture reaches beyond the screen where it reaches least, in pixels.
int streetMargin(Player&) {
    // The picture's corners are worked out in map coordinates around its centre and then turned
    // into screen positions, so zoom and scrolling are taken into account.
    const Point center{xMap.origin.x, xMap.origin.y + kBackgroundCenterY};
    const Point half{imgWorldMapBg.width / 2, imgWorldMapBg.height / 2};
    const Point first = getWorldMapPos({center.x - half.x, center.y - half.y});
    const Point last = getWorldMapPos({center.x + half.x, center.y + half.y});
    // The smallest of the four overhangs counts. A picture from -100 to lcdW + 40 across gives 100
    // and 40, so at most 40; a negative result means that a strip of the screen is bare.
    return std::min({-first.x, -first.y, last.x - lcdW, last.y - lcdH});
}

int countStaff(Player&) {
    int count = 0;
    forEachStaff([&](const XSHOPNPC&) { ++count; });
    return count;
}

int countHeldBars(Player&) {
    return std::ranges::count_if(xBar, [](const Facility& bar) { return bar.reservedBy != kNone; });
}

// Holds that a guest would let go of in the wrong place: a bar held by a guest that knows it under another index,
// and a guest at or on its way to a bar that is not the one its index names.
int countMisheldBars(Player&) {
    int count = 0;
    for (int index = 0; index < xBar.size(); ++index) {
        const XSHOPNPC* holder = elementAt(xShopNpc, xBar[index].reservedBy);
        // A bar without a holder gives a null pointer and adds nothing; one with a holder counts
        // if that guest names another index.
        count += holder && holder->facilitySlot != index;
    }
    for (const XSHOPNPC& guest : xShopNpc) {
        if (guest.state != NpcState::WalkingToBar && guest.state != NpcState::AtBar) continue;
        const StaffedFacility* bar = elementAt(xBar, guest.facilitySlot);
        // Here a missing bar counts as well. One mix-up can count twice: if bar 2 is held by guest
        // 5, who stands at bar 3 held by someone else, both loops add one. Zero is the only value
        // that means full agreement.
        count += !bar || bar->reservedBy != guest.slot;
    }
    return count;
}

int countNewMarks(Player&) {
    const auto isNew = [](const InventoryCharacter& character) { return checkNewCharacter(character.key); };
    return std::ranges::count_if(xInventoryCharacter, isNew) + std::ranges::count_if(xDance.all, checkNewDance);
}

// Lambdas that read a bool spell out the int result, because conversion to the function pointer
// needs the exact return type. Values that may be absent, such as the popup or the music, read as
// kNone. The order here is the order of the JSON fields. Zoom is given in percent, with half added
// before the cast cuts off the fraction, so 0.63 reads as 63.
const std::vector<Key> kKeys{
    {"top", [](Player&) { return toInt(xLoading.state); }},
    {"title", [](Player&) { return toInt(xMainMenu.state); }},
    {"film", [](Player&) -> int { return xVideoPlayer.state != VideoState::None; }},
    {"resources", [](Player&) { return xSaveGame.resourceVersion; }},
    {"screen", [](Player&) { return toInt(xWorldMap.screen); }},
    {"modal", [](Player&) { return toInt(playState); }},
    {"popup", [](Player&) { return isPopupOpen() ? toInt(xPopup.type) : kNone; }},
    {"box", [](Player& player) -> int { return player.app().host().showsDialog(); }},
    {"typing", [](Player&) -> int { return xTextField.active; }},
    {"connecting", [](Player&) -> int { return xWorldMap.connecting; }},
    {"requests", [](Player&) { return netEventCount(); }},
    {"gold", [](Player&) { return xPlayer.gold; }},
    {"pop", [](Player&) { return xPlayer.pop; }},
    {"notes", [](Player&) { return xPlayer.beat; }},
    {"hearts", [](Player&) { return xPlayer.heart; }},
    {"exp", [](Player&) { return xPlayer.exp; }},
    {"size", [](Player&) { return xMap.w; }},
    {"skin", [](Player&) { return xWorldMap.skin; }},
    {"level", [](Player&) { return xPlayer.lv; }},
    {"guests", [](Player&) { return xWorldMap.guestCount; }},
    {"excitement", [](Player&) { return static_cast<int>(xWorldMap.excitement.total); }},
    {"quest", [](Player&) { return xQuest.lines[kMainLine].step; }},
    {"step", [](Player&) { return xTuto.active ? xTuto.step : kNone; }},
    {"zoom", [](Player&) { return static_cast<int>(xWorldMap.zoom * 100 + 0.5F); }},
    {"avatar", [](Player&) { return xShopNpc[kOwnerSlot].face.id; }},
    {"dance0", [](Player&) { return userCharacter(xPlayer.mainCharacter).dances[0]; }},
    {"infinite", [](Player&) { return toInt(xInfinite.state); }},
    {"reached", [](Player&) { return xDanceBattleMission.reachedFloor; }},
    {"deck", [](Player&) { return deckMembers().size(); }},
    {"show", [](Player&) { return toInt(xInfiniteBattle.state); }},
    {"held", [](Player&) { return xEdit.code; }},
    {"staff", countStaff},
    {"bars", [](Player&) { return xBar.size(); }},
    {"held-bars", countHeldBars},
    {"misheld-bars", countMisheldBars},
    {"characters", [](Player&) { return xInventoryCharacter.size(); }},
    {"dances", [](Player&) { return std::reduce(xInventoryDance.begin(), xInventoryDance.end()); }},
    {"marks", countNewMarks},
    {"stored",
     [](Player&) {
         // The inventory holds one list of counts for each kind, so each list is summed first and
         // the sums are then added up.
         return std::transform_reduce(xInventoryInterior.begin(), xInventoryInterior.end(), 0, std::plus{},
                                      [](const auto& kind) { return std::reduce(kind.begin(), kind.end()); });
     }},
    {"friends", [](Player&) { return xFriend.rows.size() + xFriend.themeFriends.size(); }},
    {"gifts", [](Player&) { return xMail.gifts.size(); }},
    {"posts", [](Player&) { return xMail.posts.size(); }},
    {"messages", [](Player&) { return xMessage.messages.size(); }},
    {"party",
     [](Player&) -> int { return xWorldMap.inParty || (xPartyTime.partyKey != 0 && xPartyTime.partyKey != kNone); }},
    {"entry-closings", [](Player&) { return entryClosings(); }},
    {"music", [](Player&) { return isMusicPlaying() ? xSound.music : kNone; }},
    {"pang", [](Player&) { return toInt(xPang.state); }},
    {"pang-score", [](Player&) { return xPang.score.withFriends(); }},
    {"pang-combo", [](Player&) { return xPang.maxCombo; }},
    {"pang-couple", [](Player&) { return xPang.score.couple; }},
    {"pang-cheering", [](Player&) { return countPangCheering(); }},
    {"pang-seconds", [](Player&) { return xPang.secondsLeft; }},
    {"pang-best", [](Player&) { return std::ranges::max(xSaveGame.pangBestScores); }},
    {"pang-dance0", [](Player&) { return userCharacter(xPlayer.mainCharacter).pangDances[0]; }},
    {"music-volume", [](Player&) { return xSound.musicVolume; }},
    {"effect-volume", [](Player&) { return xSound.effectVolume; }},
    {"full-screen", [](Player&) -> int { return xSaveGame.fullScreen; }},
    {"margin", streetMargin},
    {"running", [](Player& player) -> int { return !player.app().director().hasQuit(); }},
};

bool compare(int value, std::string_view relation, int number) {
    if (relation == "==") return value == number;
    if (relation == "!=") return value != number;
    if (relation == "<") return value < number;
    if (relation == ">") return value > number;
    if (relation == "<=") return value <= number;
    if (relation == ">=") return value >= number;
    // A mistyped relation must stop the script; returning false would look like an ordinary unmet
    // condition.
    throw Failure("there is no comparison " + std::string(relation));
}

std::string describe(const backend::Balances& balances) {
    return format("gold %d, pop %d, notes %d, hearts %d, exp %d", balances.gold, balances.pop, balances.notes,
                  balances.hearts, balances.exp);
}

// A shared backend is asked as the game asks it.
std::optional<backend::Balances> storedBalances(Player& player) {
    // With a backend inside the app the balances are read directly. Otherwise they are requested
    // over the protocol, with the player's key and access token.
    if (backend::Server* server = player.app().backend()) return server->balances(xPlayer.userKey);
    const Json::Value reply =
        support::BackendClient(player.backendUrl())
            .send(toInt(Protocol::RefreshBalances), {{"userKey", xPlayer.userKey}}, xNet.accessToken.str());
    // Both codes must be 0. A reply that lacks one of them is refused too, as a null Json value
    // does not equal 0.
    if (reply["STATUS"] != 0 || reply["RESULT"] != 0) return std::nullopt;
    // The order must match the one in checkBalances: gold, pop, notes, hearts, exp. The reply
    // calls pop total_balance and notes beat, and since all are integers, a swap would still
    // compile.
    return backend::Balances{reply["gold"].asInt(), reply["total_balance"].asInt(), reply["beat"].asInt(),
                             reply["heart"].asInt(), reply["exp"].asInt()};
}

}  // namespace

// Takes a line of key, relation and number, such as "gold >= 100". The value is read afresh on
// each call, so the same line can be tried again while the game moves on.
bool holds(Player& player, const Line& line) {
    const auto key = std::ranges::find(kKeys, line.text(0), &Key::name);
    if (key == kKeys.end()) throw Failure("there is no key " + line.text(0));
    const bool result = compare(key->read(player), line.text(1), line.integer(2));
    // A fatal popup is accepted only by a check that names it with == and succeeds. Other checks
    // on it, even a true !=, leave it unaccepted.
    if (result && key->name == "popup" && line.text(1) == "==" && showsFatalPopup()) player.acceptFatalPopup();
    return result;
}

std::string describeState(Player& player) {
    std::string json;
    for (const Key& key : kKeys)
        json += format("%s\"%s\": %d", json.empty() ? "{" : ", ", key.name.data(), key.read(player));
    return json + "}";
}

void checkBalances(Player& player) {
    // Requests still waiting or under way could leave the two sides apart for the moment, so
    // nothing is compared until both are done. A fatal popup also ends the wait, as the queue may
    // not drain behind it.
    player.waitUntil([] { return showsFatalPopup() || (netEventCount() == 0 && !xNet.inFlight); },
                     "the request queue does not drain");
    // Comes before the comparison, so that a popup which cut the wait short is dealt with first
    // and not reported as differing balances.
    player.refuseFatalPopup();
    const backend::Balances shown{xPlayer.gold, xPlayer.pop, xPlayer.beat, xPlayer.heart, xPlayer.exp};
    const auto stored = storedBalances(player);
    // An empty result means that no balances came back, which is kept apart from balances that
    // differ.
    if (!stored) throw Failure("the backend does not know the player");
    if (shown != *stored) throw Failure("the game has " + describe(shown) + "; the backend has " + describe(*stored));
}

}  // namespace drive
