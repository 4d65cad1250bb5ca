/*
 * Loads the player's data one request at a time. Each reply is looked up in kChain by its
 * protocol, and the row found makes the next request, from GameData through to RoseCount, which
 * switches the game to the club.
 */
#include "server/start_up.h"

#include "club/world_map.h"
#include "runtime/game.h"
#include "server/messages/characters.h"
#include "server/messages/friends.h"
#include "server/messages/guests.h"
#include "server/messages/layout.h"
#include "server/messages/music.h"
#include "server/messages/staff.h"

namespace {

// Some replies are also asked for from inside the club, and then lead nowhere.
enum class Runs { Always, BeforeClub };

// `next` takes no arguments, so the templates below wrap calls that need a protocol or the
// player's key.
struct Link {
    Protocol after;
    void (*next)();
    Runs runs = Runs::Always;
};

template <Protocol Next>
void send() {
    netSend(Next);
}

template <void (*RequestFor)(int ownerKey)>
void forOwnClub() {
    RequestFor(xPlayer.userKey);
}

void loadClub() { setState(GameState::Club); }

// A row is found by `after`, so each protocol gets one row, and a step without one would end the
// loading there. BeforeClub rows are where a refresh inside the club stops: GetCharacter leads on
// through GetInterior and GetStageList to InteriorInvenList, which then asks for nothing more.
constexpr Link kChain[] = {
    {Protocol::GameData, forOwnClub<requestCharacters>},
    {Protocol::GetCharacter, forOwnClub<requestLayout>},
    {Protocol::GetInterior, forOwnClub<requestStageList>},
    {Protocol::GetStageList, send<Protocol::InteriorInvenList>},
    {Protocol::InteriorInvenList, forOwnClub<requestGuests>, Runs::BeforeClub},
    {Protocol::GetShopNpc, forOwnClub<requestMusicList>},
    {Protocol::GetMusicList, forOwnClub<requestHelpList>, Runs::BeforeClub},
    {Protocol::HelpList, send<Protocol::DanceList>, Runs::BeforeClub},
    {Protocol::DanceList, send<Protocol::QuestList>},
    {Protocol::QuestList, send<Protocol::EventQuestList>},
    {Protocol::EventQuestList, send<Protocol::MissionQuestList>},
    {Protocol::MissionQuestList, send<Protocol::DateQuestList>},
    {Protocol::DateQuestList, send<Protocol::HotDeal>},
    {Protocol::HotDeal, send<Protocol::Price>, Runs::BeforeClub},
    {Protocol::Price, send<Protocol::InviteList>},
    {Protocol::InviteList, send<Protocol::SpecialCharacter>},
    {Protocol::SpecialCharacter, send<Protocol::ThemeList>},
    {Protocol::ThemeList, send<Protocol::SystemNotice>},
    {Protocol::SystemNotice, send<Protocol::RoseCount>, Runs::BeforeClub},
    {Protocol::RoseCount, loadClub, Runs::BeforeClub},
};

}  // namespace

void continueStartUp() {
    // On this screen no reply leads to another request, not even one marked Always.
    if (onScreen(Screen::SubLoading)) return;
    const Link* link =
        elementAt(kChain, findIndex(kChain, [](const Link& row) { return row.after == xNet.answering; }));
    if (link && (link->runs == Runs::Always || !xWorldMap.clubEntered)) link->next();
}

bool isStartingUp() { return !xWorldMap.clubEntered && !onScreen(Screen::SubLoading); }
