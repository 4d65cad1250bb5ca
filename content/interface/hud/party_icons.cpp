// The buttons that the HUD has only in a party.
#include "interface/hud/style.h"

namespace content {
namespace {

void makePartyIcons() {
    savePicture("partyinviteicon.png", hudIconPicture(kSmallIconSide, addFriendGlyph, "초대", kMint));
    savePicture("partytodayicon.png", hudIconPicture(kSmallIconSide, chatGlyph, "한마디", kOrange));
    savePicture("partytitleicon.png", hudIconPicture(kSmallIconSide, pencilGlyph, "방제목", kViolet));
    savePicture("couplepangicon.png", hudIconPicture(104, heartGlyph, "커플팡", kPink));
}

const Job kJob(makePartyIcons);

}  // namespace
}  // namespace content
