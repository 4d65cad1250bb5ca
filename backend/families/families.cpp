/*
 * Collects the families, which are defined in separate files, into the single list that the rest
 * of the backend goes through. A new family needs both a declaration and an entry in the list; the
 * compiler does not notice when the entry is forgotten.
 */
#include "backend/families/families.h"

namespace backend {

// The definitions must say extern too: a const at namespace scope is otherwise private to its
// file, and linking would fail.
extern const Family kPlatformFamily;
extern const Family kUsersFamily;
extern const Family kPhotosFamily;
extern const Family kAccountFamily;
extern const Family kCharactersFamily;
extern const Family kInventoryFamily;
extern const Family kLayoutFamily;
extern const Family kProductionFamily;
extern const Family kStaffFamily;
extern const Family kMusicFamily;
extern const Family kDrawsFamily;
extern const Family kStorageFamily;
extern const Family kGuestsFamily;
extern const Family kFriendsFamily;
extern const Family kRelationsFamily;
extern const Family kHelpFamily;
extern const Family kGuestBookFamily;
extern const Family kGiftsFamily;
extern const Family kQuestsFamily;
extern const Family kShopFamily;
extern const Family kInfiniteFamily;
extern const Family kDealsFamily;
extern const Family kEventsFamily;
extern const Family kBonusesFamily;
extern const Family kPartyStateFamily;
extern const Family kPartyRoomsFamily;
extern const Family kPartyTimeFamily;
extern const Family kPangFamily;
extern const Family kPartyResultsFamily;
extern const Family kPartyRankingFamily;
extern const Family kPartyInvitationsFamily;

const std::vector<const Family*>& families() {
    // Built on the first call and kept, so the reference stays valid. It holds only addresses,
    // which makes the order in which the files initialise their families irrelevant. The order
    // here decides, not that of the declarations: production, help and relations come last.
    static const std::vector<const Family*> all = {
        &kPlatformFamily,   &kUsersFamily,        &kPhotosFamily,       &kAccountFamily,
        &kCharactersFamily, &kInventoryFamily,    &kLayoutFamily,       &kStaffFamily,
        &kMusicFamily,      &kDrawsFamily,        &kStorageFamily,      &kGuestsFamily,
        &kFriendsFamily,    &kGuestBookFamily,    &kGiftsFamily,        &kQuestsFamily,
        &kShopFamily,       &kInfiniteFamily,     &kDealsFamily,        &kEventsFamily,
        &kBonusesFamily,    &kPartyStateFamily,   &kPartyRoomsFamily,   &kPartyTimeFamily,
        &kPangFamily,       &kPartyResultsFamily, &kPartyRankingFamily, &kPartyInvitationsFamily,
        &kProductionFamily, &kHelpFamily,         &kRelationsFamily,
    };
    return all;
}

}  // namespace backend
