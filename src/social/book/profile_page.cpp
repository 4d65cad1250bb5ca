// The owner's card, and the page with their word, photos, best friends and visitors.

#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/bridge.h"
#include "runtime/icons.h"
#include "runtime/tables/tuning.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "runtime/text_input.h"
#include "server/messages/posts.h"
#include "server/photos.h"
#include "social/book/pages.h"
#include "social/guest_book.h"

namespace {

constexpr int kPageFrame = 7004;
constexpr int kPhotoCoverFrame = 7010;
constexpr int kPencilFrame = 7011;

constexpr int kCardX = cx - 478;
constexpr Point kMainPhoto{kCardX, cy - 134};
constexpr XTOUCH kWordBox = XTOUCH::centered(kPageX, cy - 178, 900, 130);
constexpr int kGalleryCooldown = 20;  // ticks

// Photos side by side, in the middle of the page.
struct PhotoRow {
    int slots;
    int y;
    int pitch;
    int percent;

    XTOUCH slot(int index) const {
        const int side = 128 * percent / 100;
        return XTOUCH::centered(kPageX + pitch * (2 * index + 1 - slots) / 2, y, side, side);
    }
};

constexpr PhotoRow kAlbum{kPhotoCount - 1, cy - 10, 137, 92};
constexpr PhotoRow kBestFriendRow{kBestFriends, cy + 140, 100, 75};
constexpr PhotoRow kVisitorRow{kRecentVisitors, cy + 264, 80, 55};

XTOUCH photoArea(int number) {
    return number == 0 ? XTOUCH::centered(kMainPhoto.x, kMainPhoto.y, 200, 200) : kAlbum.slot(number - 1);
}

// Marks what the player can change in the own book.
void drawPencil(const XTOUCH& area) {
    if (!xWorldMap.visiting) drawPacker(kPencilFrame, area.x + area.w - 18, area.y + area.h - 18);
}

void drawCardNumbers(const XUSERDATA& owner) {
    int x = kCardX - 76;
    for (const int votes : {owner.sexy, owner.cute, owner.manner}) {
        gDrawString(x, cy + 188, setCommaNum(votes), Anchor::Center, 20, kTextBrown);
        x += 76;
    }
    int y = cy + 228;
    for (const int count : {owner.visitCountAll, owner.visitCount, owner.followCount}) {
        gDrawString(kCardX + 104, y, setCommaNum(count), Anchor::Right, 20, kTextBrown);
        y += 30;
    }
}

void drawWord(const XUSERDATA& owner) {
    const bool silent = owner.strTalk.empty();
    ScopedLabelWidth width(kWordBox.w - 110);
    gDrawString(kPageX, kWordBox.center().y, silent ? "주인장 한마디" : owner.strTalk.view(), Anchor::Center, 28,
                silent ? kTextTan : kTextBrown);
    drawPencil({kWordBox.x, kWordBox.y, kWordBox.w - 10, kWordBox.h - 10});
}

void drawAlbumPhoto(const XUSERDATA& owner, int number) {
    const auto [x, y] = photoArea(number).center();
    const int intimacyNeeded = tuning(Tuning::PhotoIntimacyBySlot, number - 1);
    if (xWorldMap.visiting && owner.friendly < intimacyNeeded) {
        drawPacker(kPhotoCoverFrame, x, y);
        gDrawString(x, y + 40, format("%d이상", intimacyNeeded), Anchor::Center, 20, kWhite);
        return;
    }
    drawFramedPhoto(x, y, kAlbum.percent, owner.userKey, number);
    drawPencil(photoArea(number));
}

void drawPeople(const PhotoRow& row, std::span<const int> people) {
    for (int index = 0; index < countOf(people); ++index) {
        const auto [x, y] = row.slot(index).center();
        drawFramedPhoto(x, y, row.percent, people[index]);
    }
}

bool keyPeople(const PhotoRow& row, std::span<const int> people) {
    for (int index = 0; index < countOf(people); ++index) {
        if (!pressed(row.slot(index))) continue;
        showProfileOf(people[index]);
        return true;
    }
    return false;
}

void choosePhoto(int number) {
    if (xWorldMap.galleryCooldown > 0) return;
    xWorldMap.galleryCooldown = kGalleryCooldown;
    xProfileUpLoad.photoNumber = number;
    openGallery();
}

}  // namespace

void drawOwnerCard() {
    const XUSERDATA& owner = userOf(bookOwnerKey());
    drawFramedPhoto(kMainPhoto.x, kMainPhoto.y, 165, owner.userKey);
    drawIcon(kCardX - 78, kMainPhoto.y + 78, owner.sex == Sex::Female ? Icon::Female : Icon::Male, IconSize::Medium);
    gDrawString(kCardX, cy - 6, getStyle(owner.sex, owner.style), Anchor::Center, 20, kTextTan);
    gDrawString(kCardX, cy + 22, owner.strNickName, Anchor::Center, 30, kTextBrown);

    // The directory has the player's level and fame only as they were on entering.
    const int level = xWorldMap.visiting ? owner.lv : xPlayer.lv;
    const int fame = xWorldMap.visiting ? owner.famous2 : xPlayer.fame;
    gDrawString(kCardX - 56, cy + 60, format("Lv.%d", level), Anchor::Center, 22);
    gDrawString(kCardX + 56, cy + 60, format("%d세", getAge(owner.age)), Anchor::Center, 22);
    drawFameGradeIcon(kCardX - 88, cy + 98, fame);
    gDrawString(kCardX + 100, cy + 98, setCommaNum(fame), Anchor::Right, 22, kTextBrown);
    drawCardNumbers(owner);
}

void drawProfilePage() {
    const XUSERDATA& owner = userOf(bookOwnerKey());
    drawPacker(kPageFrame, kPageX, kPageY);
    drawPencil(photoArea(0));
    drawWord(owner);
    for (int number = 1; number < kPhotoCount; ++number) drawAlbumPhoto(owner, number);
    drawPeople(kBestFriendRow, xMail.bestFriends);
    drawPeople(kVisitorRow, xMail.visitors);
    addTutoShowAt({2002}, kMainPhoto, "프로필 화면에서 이곳을 터치하시면\n사진을 수정하실 수 있습니다.",
                  HintSide::LowerRight);
}

void keyProfilePage() {
    if (keyPeople(kBestFriendRow, xMail.bestFriends) || keyPeople(kVisitorRow, xMail.visitors)) return;
    if (xWorldMap.visiting) return;
    for (int number = 0; number < kPhotoCount; ++number) {
        if (pressed(photoArea(number))) return choosePhoto(number);
    }
    if (pressed(kWordBox)) setTextField(TextInput::WordOfTheDay);
}

void changeWordOfTheDay(std::string_view text) {
    xMail.previousWord = std::exchange(ownUser().strTalk, text);
    requestWordOfTheDay(text);
    setQuest(QuestCode::WriteWordOfTheDay, kNone, 1);
}
