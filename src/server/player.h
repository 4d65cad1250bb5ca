#pragma once

#include "runtime/common.h"

enum class Sex { Female = 0, Male = 1 };

// How the player signed in on the publisher's platform.
enum class AccountType { Guest = 0, Vanto = 1, Facebook = 2, Google = 3 };

// The main photo and six more.
constexpr int kPhotoCount = 7;

struct XPLAYER {
    int userKey = 0;
    int shardingKey = 0;
    int memberNo = 0;  // the platform's numbers for the account and for its nickname
    int nicknameNo = 0;
    AccountType accountType = AccountType::Guest;
    int price = 0;  // all that the player has paid so far, in won

    Text<64> nickname;
    Sex sex = Sex::Female;
    int age = 0;  // the birth year
    int style = 0;
    int mainCharacter = 0;                  // a character key
    std::array<int, kPhotoCount> photos{};  // as in the user directory

    int gold = 0;
    int pop = 0;
    int beat = 0;  // notes
    int heart = 0;
    int rose = 0;
    int partyPoint = 0;

    int lv = 0;
    int exp = 0;
    int expInLevel = 0;  // the level bar: how far it is filled, and its span
    int expSpan = 0;

    int fame = 0;
    int fameBonus = 0;
    int staffFame = 0;

    // What the player may still do today in friends' clubs.
    int socialHeart = 0;
    int socialPop = 0;
    int socialHelp = 0;
    int requestSong = 0;
    int todaySocialPop = 0;  // pop helps collected today

    int relationshipSum = 0;  // of the relationship grades of all acquaintances
};

inline base::Record<XPLAYER> xPlayer;

inline bool isAccountLinked() { return xPlayer.accountType != AccountType::Guest; }

// Counted from the calendar's year.
int getAge(int birthYear);

constexpr int kStyleCount = 20;

// The word that stands before a nickname, such as "귀여운".
std::string_view getStyle(Sex sex, int style);
