#pragma once

#include "club/screen.h"
#include "runtime/common.h"
#include "runtime/tables/kinds.h"

enum class MailTab { Profile = 0, Posts = 1, Gifts = 2 };

// Where a list that is loaded page by page has got to.
struct Paging {
    int lastReceived = kNone;
    int lastRequested = 0;
};

// Something new is announced with a sound some seconds after entering the club, and from then on has a badge.
struct NewsMark {
    bool pending = false;
    bool shown = false;
};

struct Post {
    int key = 0;
    int visitorKey = 0;
    bool answered = false;
    bool secret = false;
    bool isReply = false;  // the owner's answer to the post before it
    int writerKey = 0;
    Text<512> text;
    Text<32> time;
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

struct XMAIL {
    MailTab tab = MailTab::Profile;
    List<Post, 512> posts;
    List<MailGift, 502> gifts;
    NewsMark newPost;
    bool newGift = false;
};

inline XMAIL xMail;
inline Paging xMailPaging;

// The visited owner, or else the player.
int bookOwnerKey();

// Empties the lists of posts, gifts and messages, and asks for their first pages.
void reloadOwnMail();

// Opens the book of the club that is shown.
void openMail(MailTab tab);

void initMail();

// For the gift tab: asks for the gifts.
void initMailTabB(MailTab tab);

void drawMail();
void keyMail(const ScreenTouch& touch);

// The player has typed an entry, or a new word of the day for their profile.
void setMailEntryText(std::string_view text);
void changeWordOfTheDay(std::string_view text);
void mailPictures(bool load);
