// The guest book's window and its tabs.

#include "club/world_map.h"
#include "progress/menu_locks.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "server/messages/posts.h"
#include "server/photos.h"
#include "social/book/pages.h"
#include "social/guest_book.h"
#include "social/profiles.h"

namespace {

constexpr int kAtlas = 7;
constexpr int kWindowFrame = 7003;
constexpr int kTabsFrame = 7006;  // a column for each tab; the lower row is selected
constexpr int kPhotoRimFrame = 7009;

constexpr Point kFirstTab{cx - 270, cy - 291};
constexpr int kTabPitch = 140;

struct Page {
    void (*draw)();
    void (*key)();
};

// By MailTab.
constexpr std::array<Page, 3> kPages{
    {{drawProfilePage, keyProfilePage}, {drawPostsPage, keyPostsPage}, {drawGift, keyGift}}};

base::Record<std::array<XTOUCH, kPages.size()>> tabButtons;
base::Record<XTOUCH> closeButton;

void drawTabs() {
    for (int index = 0; index < countOf(kPages); ++index) {
        tabButtons[index] = kNoTouch;
        if (MailTab{index} == MailTab::Gifts && xWorldMap.visiting) continue;
        const bool selected = MailTab{index} == xMail.tab;
        const Cutout face = atlasFrame(kTabsFrame).cell(index, countOf(kPages), selected, 2);
        drawButton(tabButtons[index], face, kFirstTab.x + index * kTabPitch, kFirstTab.y);
        if (selected) tabButtons[index] = kNoTouch;
    }
}

void turnTo(MailTab tab) {
    if (tab == MailTab::Gifts && !mayOpen(SystemLock::Gifts)) return;
    xMail.tab = tab;
    initMailTabB(tab);
}

}  // namespace

void drawFramedPhoto(int x, int y, int percent, int userKey, int photoNumber) {
    ScopedScale scale(percent);
    drawProfilePhoto(x, y, userKey, photoNumber);
    drawPacker(kPhotoRimFrame, x, y);
}

void showProfileOf(int userKey) { openMiniProfile(userKey, userOf(userKey).mainCharacter, Screen::Mail); }

void openMail(MailTab tab) {
    xMail.tab = tab;
    openScreen(Screen::Mail);
    initMailTabB(tab);
}

void initMail() {
    forgetPosts();
    xMail.bestFriends.clear();
    xMail.visitors.clear();
    // An answer is to a post of the player's own book; another's book refuses it, and the game would end.
    if (xMail.draft.isReply && xWorldMap.visiting) xMail.draft = {};
    requestBestFriends();
    requestRecentVisitors();
}

void mailPictures(bool load) {
    loadOrFreePictures(load, {Atlas{kAtlas}, imgPangLobby.back(), imgMailDelete, imgMailAllDel});
}

void drawMail() {
    drawPopupBg();
    drawPacker(kWindowFrame, cx, cy);
    drawTabs();
    drawCloseButton(closeButton, cx + 566, cy - 302);
    addTutoKeyAt({3001}, closeButton.center(), kNoHint, HintSide::LowerLeft);
    drawOwnerCard();
    kPages[toInt(xMail.tab)].draw();
    if (xMail.giftState == GiftState::Opening) drawGiftBoxAny();
}

void keyMail(const ScreenTouch&) {
    if (xMail.giftState == GiftState::Opening) return keyGiftBoxAny();
    if (xMail.giftState == GiftState::Accepting || keyDeleteAllDialog()) return;
    if (pressed(closeButton)) return closeScreen(Screen::Mail);
    if (const int tab = pressedIndex(tabButtons); tab != kNone) return turnTo(MailTab{tab});
    kPages[toInt(xMail.tab)].key();
}
