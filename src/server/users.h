#pragma once

// The directory of every player that the client has heard of, the own one included.

#include <initializer_list>

#include "server/player.h"

class Reply;

// Points that a party member has sent, waiting to be tapped.
struct ActionPopup {
    int popupKey = 0;
    int action = 0;
    int score = 0;
};

// The fields are named after the reply keys that fill them.
struct XUSERDATA {
    int userKey = 0;
    int shardingKey = 0;
    int memberNo = 0;
    int nicknameNo = 0;

    Text<64> strNickName;
    Text<256> strTalk;  // the word of the day
    // [0] is the number of the main photo. kNone where there is no photo.
    std::array<int, kPhotoCount> photos{};
    Sex sex = Sex::Female;
    int age = 0;  // the birth year
    int style = 0;
    int mainCharacter = 0;  // a character key

    int lv = 0;
    int exp = 0;
    int famous2 = 0;         // fame
    int unLimitedStage = 0;  // the floor reached on the infinite stage

    int sexy = 0;  // recommendations received
    int cute = 0;
    int manner = 0;
    int visitCount = 0;  // today
    int visitCountAll = 0;
    int followCount = 0;
    int loginTime = 0;  // seconds since the last login

    bool isFriend = false;  // or a friend request has been sent
    int friendly = 0;       // intimacy with the player
    int rankChange = 0;     // places gained among the acquaintances since yesterday

    // What the player may still do today in this user's club.
    int socialHeart = 0;
    int socialPop = 0;
    int socialHelp = 0;
    int socialSong = 0;

    bool inParty = false;
    int onParty = 0;       // that party's key
    int onOffTime = 0;     // seconds since the member was last seen in the party
    bool present = false;  // set when the avatar is drawn in the club
    int partyPoint = 0;
    int lastweekTier = 0;
    List<ActionPopup, 32> actionPopups;
};

extern base::Record<List<XUSERDATA, 5096>> xUserData;

// The index of a user's entry, or kNone.
int getUserData(int userKey);

// The entry, or null.
XUSERDATA* findUser(int userKey);

// The entry, or a blank one without photos: for drawing.
const XUSERDATA& userOf(int userKey);

// Finds or appends the entry. When the directory is full, what is written to the result is dropped.
XUSERDATA& addUser(int userKey);

inline XUSERDATA& ownUser() { return addUser(xPlayer.userKey); }

// kNone for an unknown user.
int getUserShardingKey(int userKey);

// Finds or appends the entry and fills it from the named keys of a reply, under any of the names that replies have for
// a field ("photo0", "help_photo0", "Party_photo0"). Fame only rises, and a known main photo stays.
XUSERDATA& readUser(int userKey, const Reply& reply, std::initializer_list<std::string_view> keys);
