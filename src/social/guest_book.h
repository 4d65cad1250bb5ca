#pragma once

#include "club/screen.h"
#include "runtime/common.h"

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

struct XMAIL {
    MailTab tab = MailTab::Profile;
    List<Post, 512> posts;
    NewsMark newPost;
    bool newGift = false;
};

inline XMAIL xMail;
inline Paging xMailPaging;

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
