// The card of a character in the club or outside it, and letting a passer-by in at once.

#include "club/characters/guest.h"
#include "club/characters/mood.h"
#include "club/counters.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/map.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/icons.h"
#include "runtime/popup.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/messages/guests.h"
#include "server/photos.h"
#include "social/friends.h"
#include "social/profiles.h"
#include "social/profiles/common.h"

namespace {

// Indexed by CardLayout::picture: 0 is the background of a player's card, 1 that of a plain one.
base::Loaded<std::array<XIMG, 2>> imgGuestProfileBg = pictureSet<2>("guestprofilebg%d.chs");
base::Loaded<std::array<XIMG, 2>> imgGuestProfile = pictureSet<2>("guestprofile%d.png");
constexpr int kButtons = 0;
constexpr int kStayBar = 1;  // its track over its fill

constexpr int kMiddleY = cy + 24;  // clear of the counters that stay on top

// A player's card has their photo and name above the traits.
struct CardLayout {
    int picture;
    int closeY;
    int stageY;
    int traitsY;
    int traitPitch;
    Point instantEntry;
};

// Four trait rows hang from traitsY at traitPitch. On the player's card the last is at kMiddleY +
// 8 + 3 * 48 = kMiddleY + 152, on the plain card at kMiddleY - 100 + 3 * 62 = kMiddleY + 86. A
// fifth row would need room above instantEntry, which is at kMiddleY + 232 and kMiddleY + 150.
constexpr CardLayout kUserCard{0, kMiddleY - 258, kMiddleY - 12, kMiddleY + 8, 48, {cx + 300, kMiddleY + 232}};
constexpr CardLayout kPlainCard{1, kMiddleY - 183, kMiddleY + 26, kMiddleY - 100, 62, {cx - 110, kMiddleY + 150}};

constexpr Point kPhoto{cx - 313, kMiddleY - 123};
constexpr int kUserTextX = cx - 208;
constexpr int kTraitNameX = cx - 380;
constexpr int kTraitValueX = cx - 250;
constexpr int kTraitSize = 24;
constexpr int kStayBarX = cx + 70;
constexpr Color kTraitValueColor{71, 41, 154};
constexpr Color kBarOutline{38, 17, 63};

// A userKey of kNone means that no player stands behind the character. The layout, the photo and
// the social part of the card all hang on this one test.
bool showsUser() { return xGuestProfile.userKey != kNone; }

void drawUser(const XUSERDATA& user) {
    const std::string style(getStyle(user.sex, user.style));
    gDrawString(kUserTextX, kMiddleY - 184, format("%s %s", style.c_str(), user.strNickName.c_str()), Anchor::Left, 32,
                kTextBrown);
    gDrawString(kUserTextX, kMiddleY - 140, format("Lv.%d/%d세", user.lv, getAge(user.age)), Anchor::Left, 24);
    gDrawString(kUserTextX, kMiddleY - 104, format("팔로워 %d명", user.followCount), Anchor::Left, 24);
    gDrawString(kUserTextX, kMiddleY - 62, setCommaNum(user.friendly), Anchor::Left, 24);
    if (!getIsNpc(user.userKey))
        gDrawString(cx + 176, kMiddleY - 62, lastLoginText(user.loginTime), Anchor::Right, 22, kTextTan);

    // The buttons share their height with the instant entry button of this layout, and the hint
    // below takes its place from xProfileControls.addFriend.
    drawSocialButtons(imgGuestProfile[kButtons], {cx - 306, kUserCard.instantEntry.y});
    // For someone who is a friend already, the tutorial step counts as met and its hint is left
    // out, since there is nobody to add.
    if (user.isFriend) return meetTutoGoal(kAddFriendStep);
    addTutoKeyAt({kAddFriendStep}, xProfileControls.addFriend.center(),
                 "친구추가 버튼을 선택하시면\n해당 유저를 친구로 등록하실 수 있습니다.", HintSide::UpperRight);
}

void drawTrait(int y, std::string_view name, std::string_view value) {
    if (!name.empty()) gDrawString(kTraitNameX, y, name, Anchor::Left, kTraitSize, kTextBrown);
    gDrawString(kTraitValueX, y, value, Anchor::Left, kTraitSize, kTraitValueColor);
}

// The track is centred on kStayBarX, but the fill is anchored by its left end at half a width
// before it. With 30 of 120 seconds left the fill thus covers the first quarter of the track and
// shrinks towards the left.
void drawStayBar(int y, int seconds, int limit) {
    const Cutout bar = imgGuestProfile[kStayBar];
    drawImg(bar.upper(), kStayBarX, y);
    drawImg(bar.lower().filled(seconds, limit), kStayBarX - bar.w / 2, y, Anchor::Left);
    gDrawStringBold(kStayBarX, y, setTimeNum(seconds), Anchor::Center, 18, kWhite, kBarOutline);
}

// The mood adds or takes a percentage of the excitement. With 40 and a mood score of 25 the text
// reads 50(+10), with a score of -25 it reads 30(-10), where %d itself writes the minus. Integer
// division drops fractions, so 3 with a score of 25 changes by 0 and is shown without brackets.
std::string excitementText(int excitement, Mood mood) {
    const int byMood = excitement * getMoodScore(mood) / 100;
    if (byMood == 0) return format("흥분도:%d", excitement);
    return format(byMood > 0 ? "흥분도:%d(+%d)" : "흥분도:%d(%d)", excitement + byMood, byMood);
}

// Some values come from the character's table row and are the same for each guest with that face;
// the mood and the seconds left belong to this one guest.
void drawTraits(const XSHOPNPC& guest, const CardLayout& layout) {
    const XCHARACTERDATA& data = characterData(guest.face.id);
    const auto line = [&](int number) { return layout.traitsY + layout.traitPitch * number; };

    if (guest.type == NpcType::Guest) {
        drawTrait(line(0), "기분상태:", getMoodTypeString(guest.mood));
        addTutoShowAt({105001}, {kTraitValueX + 30, line(0)}, "NPC가 원하는 서비스를 해주면\nNPC의 기분이 좋아집시다.",
                      HintSide::LowerRight);
        // Shares row 2 with the time limit written below: the text starts at kTraitValueX, the bar
        // is centred further right. The limit in the table is the full length of the bar.
        drawStayBar(line(2), guest.staySeconds, data.staySeconds);
    } else {
        drawTrait(line(0), "방문확률:", format("%d%%", data.visitPercent));
    }
    drawTrait(line(1), "퇴장조건:", format("흥분도 %d이하", data.requiredExcitement));
    // The empty name makes drawTrait write the value alone, so this row reads as a second
    // condition under the label of row 1.
    drawTrait(line(2), "", format("무관심 %s", setTimeNum2(data.staySeconds).c_str()));
    drawTrait(line(3), "특성:", excitementText(data.excitement, guest.mood));
    gDrawString(kStayBarX - 90, line(3), format("팁+%d", data.tip), Anchor::Left, kTraitSize, kTraitValueColor);
}

void drawInstantEntry(Point at) {
    drawProfileButton(xProfileControls.instantEntry, imgGuestProfile[kButtons], ProfileButton::Special, at,
                      format("%d즉시입장", instantEntryCost()));
}

// Only checks and asks; the price is taken in letGuestIn. A guest count equal to the capacity
// already refuses, and so does an entry still under way, because xGuestProfile has room for one
// entering guest.
void offerInstantEntry() {
    if (xWorldMap.guestCount >= tuning(Tuning::InstantEntryCapacity)) return showNotice("더이상 입장하실수 없습니다.");
    if (xGuestProfile.instantEntry) return showNotice("즉시 입장중인 게스트가 있습니다.");
    openPopup(Popup::LetGuestIn);
}

}  // namespace

// Keeps the address of npc, not a copy. The guest must stay at that address while the card is
// open, as drawing, the price and letGuestIn all read through it. The fields are filled before the
// screen opens.
void openGuestProfile(XSHOPNPC& npc) {
    xGuestProfile.npc = &npc;
    xGuestProfile.userKey = npc.ownerKey;
    xGuestProfile.characterKey = npc.userCharacterKey;
    xGuestProfile.characterIndex = npc.face.id;
    xGuestProfile.caller = Screen::Floor;
    openScreen(Screen::GuestProfile);
}

void drawGuestProfile() {
    const CardLayout& layout = showsUser() ? kUserCard : kPlainCard;
    if (!beginProfile({cx + 392, layout.closeY})) return;
    // The photo goes beneath the background, which is drawn next and lies over the photo's edges.
    if (showsUser()) drawScaledPhoto(kPhoto.x, kPhoto.y, xGuestProfile.userKey, 130);
    drawImg(imgGuestProfileBg[layout.picture], cx, kMiddleY);
    if (showsUser()) drawUser(userOf(xGuestProfile.userKey));
    drawProfileCharacter({cx + 300, layout.stageY});

    const XSHOPNPC& guest = *xGuestProfile.npc;
    drawTraits(guest, layout);
    // Only a passer-by in front of the player's own club can be let in, so a visitor to another
    // club gets the card without this button.
    if (inOwnClub() && guest.type == NpcType::Street) drawInstantEntry(layout.instantEntry);
}

void keyGuestProfile(const ScreenTouch&) {
    // Closing ends the handling of this touch, so that the same touch cannot also press a button
    // of the card.
    if (keyProfileClose()) return;
    if (pressed(xProfileControls.instantEntry)) return offerInstantEntry();
    keySocialButtons();
}

void guestProfilePictures(bool load) { loadOrFreePictures(load, {imgGuestProfileBg, imgGuestProfile}); }

// The cube of grade + 1, plus 4: grade 0 costs 5, grade 2 costs 27 + 4 = 31 and grade 4 costs 125
// + 4 = 129. It reads the guest of the open card, so xGuestProfile.npc must be set.
int instantEntryCost() {
    const int stars = characterData(xGuestProfile.npc->face.id).grade + 1;
    return stars * stars * stars + 4;
}

// Both checks come before the payment, so a blocked entrance or too few notes leaves the balance
// and the card as they were.
void letGuestIn() {
    if (!isEntranceFree()) return showNotice("입구가 막혀있습니다.");
    if (!canPay(Currency::Notes, instantEntryCost())) return;
    pay(Currency::Notes, instantEntryCost(), "게스트 즉시 입장");
    closeProfile();

    // Read after closeProfile, which therefore has to leave npc in place.
    XSHOPNPC& guest = *xGuestProfile.npc;
    startInstantEntry(guest);
    requestShopIn(guest, GuestEntry::Instant);
    setQuest(QuestCode::InstantEntry, kNone, 1);
    countAdmission(guest);
}

// The entering guest is kept apart from npc, because openGuestProfile overwrites npc when another
// card is opened during the entry. The flag makes offerInstantEntry refuse a second guest
// meanwhile.
void startInstantEntry(XSHOPNPC& guest) {
    xGuestProfile.instantEntry = true;
    xGuestProfile.instantEntryStep = 0;
    xGuestProfile.entering = &guest;
}
