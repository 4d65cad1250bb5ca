#pragma once

// The guest book: a club's profile page, its posts and, at home, the gift box. Its screen is in social/book.

#include "club/screen.h"
#include "runtime/common.h"
#include "runtime/scroll.h"
#include "runtime/tables/kinds.h"

// What the server sends in place of a text that does not exist.
constexpr std::string_view kNoText = "-1";

enum class MailTab { Profile = 0, Posts = 1, Gifts = 2 };

// Where a list that is loaded page by page has got to.
struct Paging {
    int lastReceived = kNone;
    int lastRequested = 0;

    // Asks for the first page, and for the next whenever one of the last few rows shows. Each is asked for once.
    void follow(int lastShownRow, int rows, void (*request)(int lastKey));

    // False for a page that comes twice, or that was asked for before the list was emptied.
    bool continuesWith(int requestedAfter) const { return requestedAfter == lastReceived; }
};

// Something new is announced with a sound some seconds after entering the club, and from then on has a badge.
struct NewsMark {
    bool pending = false;
    bool shown = false;
};

struct Post {
    int key = 0;
    int visitorKey = 0;
    bool secret = false;
    bool isReply = false;  // the owner's answer to the post before it
    int writerKey = 0;
    Text<512> text;
    Text<32> time;
};

// What the player is writing.
struct PostDraft {
    Text<512> text;
    bool secret = false;
    bool isReply = false;
    int postKey = 0;  // of the post that it answers
    int postWriterKey = 0;
};

// As a gift's secondsLeft.
constexpr int kNeverExpires = 999'999'999;

struct MailGift {
    int key = 0;  // kNone once it has been received
    int sendType = 0;
    int senderKey = 0;
    int box = 0;  // kNone for a reward that comes without one
    Reward reward;
    int secondsLeft = 0;
    Text<512> text;
};

enum class GiftState { List = 0, Accepting = 1, Opening = 2 };

constexpr int kBestFriends = 8;
constexpr int kRecentVisitors = 10;

struct XMAIL {
    MailTab tab = MailTab::Profile;

    List<int, kBestFriends> bestFriends;  // user keys
    List<int, kRecentVisitors> visitors;
    Text<256> previousWord;  // while a new word of the day waits for its reply

    List<Post, 512> posts;
    XDRAGSCROLL postList;
    PostDraft draft;
    NewsMark newPost;

    List<MailGift, 502> gifts;
    XDRAGSCROLL giftList;
    GiftState giftState = GiftState::List;
    MailGift openedGift;
    int openingStep = 0;
    bool newGift = false;
};

inline base::Record<XMAIL> xMail;
inline base::Record<Paging> xMailPaging;

// The visited owner, or else the player.
int bookOwnerKey();

// Empties the list, which then fills again from its first page as it is drawn.
void forgetPosts();

// Empties the lists of posts, gifts and messages, and asks for their first pages.
void reloadOwnMail();

// Opens the book of the club that is shown.
void openMail(MailTab tab);

void initMail();

// For the gift tab: asks for the gifts.
void initMailTabB(MailTab tab);

void drawMail();
void keyMail(const ScreenTouch& touch);
void mailPictures(bool load);

// The server has handed over xMail.openedGift.
void startGiftOpening();

// The player has typed an entry, or a new word of the day for their profile.
void setMailEntryText(std::string_view text);
void changeWordOfTheDay(std::string_view text);
