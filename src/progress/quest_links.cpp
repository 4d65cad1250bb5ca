// Where the go button of a condition leads.

#include "club/facilities/facilities.h"
#include "club/world_map.h"
#include "manage/beat_box_screens.h"
#include "manage/interior_shop.h"
#include "manage/song_requests.h"
#include "manage/stage_edit.h"
#include "progress/menu_locks.h"
#include "progress/quest_screens.h"
#include "runtime/popup.h"
#include "social/guest_book.h"
#include "social/party.h"

namespace {

using Link = void (*)(int parameter);

// Paired with PlaceItem in linkOf, so the condition's parameter arrives here as the item code. A
// locked shop stops the link before anything is looked up.
void goToItem(int itemCode) {
    if (mayOpen(SystemLock::Shop)) getInteriorShopLink(itemCode);
}

// The list is a template argument because Link is a plain function pointer with no room for state;
// the condition's parameter goes unused.
template <ShopList List>
void goToShop(int) {
    if (mayOpen(SystemLock::Shop)) openInteriorShop(List);
}

// The theme is stored after the lock check, so a refused link leaves the shop's record as it was,
// and before the shop opens on the theme list.
void goToTheme(int theme) {
    if (!mayOpen(SystemLock::Shop)) return;
    xInteriorShop.theme = theme;
    openInteriorShop(ShopList::Theme);
}

// Both locks must let the player through, and the menu lock is not asked when the system lock
// refuses. Without a party key the list opens; with one, that party is refreshed instead.
void goToParties(int) {
    if (!mayOpen(SystemLock::Party) || !mayOpen(MenuLock::Party)) return;
    xPartyTime.partyKey == kNone ? openScreen(Screen::PartyList) : reFreshPartyTime(true);
}

template <Screen Target>
void goTo(int) {
    openScreen(Target);
}

void goToProfile(int) { openMail(MailTab::Profile); }

// Looks for the first idle box. When all are busy the player gets a notice and no shop opens, yet
// getQuestLink still returns true, since a link exists.
void goToIdleBeatBox(int) {
    const int box = findIndex(xBeatBox.boxes, [](const BeatBox& it) { return it.state == FacilityState::Idle; });
    box == kNone ? showNotice("비어있는 뮤직박스가 없습니다.") : openBeatBoxShop(box);
}

void goToSongRequests(int) {
    openScreen(Screen::MusicPlayer);
    openMusicRecv(Screen::MusicPlayer);
}

void goToStages(int) { openStageEdit(Screen::Floor, kNone); }

// Null for a code that leads nowhere.
Link linkOf(QuestCode code) {
    using enum QuestCode;
    // A code missing from these cases, such as Tutorial, ends in the default: its go button is
    // drawn dim and pressing it does nothing.
    switch (code) {
        case OpenPartyOfLevel:
        case WinOwnPartyOfLevel:
        case OpenParty:
        case WinOwnParty:
        case PartyGuests:
        case PartyGuestsOfGrade:
        case FriendsPangScore:
        case PlayFriendsPang:
        case PlayCouplePang:
        case CouplePangScore:
        case CoupleBonus:
        case WinJoinedParty:
        case OpenPartyOfConcept:
        case JoinParty:
        case PartyFirstPlace:
        case PartyChat:
        case CoupleDanceBonus:
        case WinOwnPartyOfConcept: return goToParties;

        case PlaceItem: return goToItem;
        case ClubSize: return goToShop<ShopList::Extensions>;
        case PlaceTiles: return goToShop<shopListOf(InteriorKind::FloorTile)>;
        case PlaceInnerWalls: return goToShop<shopListOf(InteriorKind::InnerWall)>;
        case PlaceOuterWalls: return goToShop<shopListOf(InteriorKind::OuterWall)>;
        case PlaceThemeItems: return goToTheme;

        case PlaceInterior:
        case PlaceConceptItems:
        case Fame:
        case FameGrade: return goToShop<shopListOf(InteriorKind::Decoration)>;

        case OwnCharacters:
        case OwnDancers:
        case OwnDjs:
        case OwnBartenders:
        case OwnTicketers:
        case OwnDancesOfGrade:
        case OwnDances: return inOwnClub() ? goToShop<ShopList::Draws> : Link{};

        // The one group that depends on where the player is. Outside the own club it yields null,
        // so the same condition can be lit in one club and dim in another.
        case Intimacy:
        case Friends:
        case RequestSong:
        case WriteGuestBook:
        case GiveHelp:
        case VisitSpecialClub: return goTo<Screen::Friends>;

        case ProfilePhoto:
        case ProfileVisitors:
        case WriteWordOfTheDay: return goToProfile;

        case StartNotes:
        case StartRecipe: return goToIdleBeatBox;

        case PlayGenre:
        case OwnSongs:
        case OwnSongsOfGenre: return goTo<Screen::MusicPlayer>;

        case CompleteSongRequest: return goToSongRequests;
        case PlaceDancers: return goToStages;
        default: return nullptr;
    }
}

}  // namespace

// With go false this is a pure query, used by drawGoButton in each draw. The result tells whether
// a link exists, not whether its target opened: a lock may still have refused.
bool getQuestLink(QuestCode code, int parameter, bool go) {
    const Link link = linkOf(code);
    if (!link || !go) return link != nullptr;
    // Read before the link runs, since the link may change the current screen.
    const Screen from = xWorldMap.screen;
    link(parameter);
    // The old screen's pictures are freed only once it is no longer on screen; after a refused
    // link it is still drawn and needs them.
    if (!onScreen(from)) freeLoadImg(from, false);
    return true;
}
