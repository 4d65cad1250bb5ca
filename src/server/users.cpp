/*
 * Keeps the directory of players in xUserData and fills its entries from server replies. The
 * entries are found by user key with a linear search, which findUser(), userOf() and addUser()
 * share through getUserData(); they differ in what an unknown key yields. readUser() looks up each
 * requested reply key in kUserFields, whose row names the reader that converts and stores the
 * value, so that different spellings of a key end in one field.
 */
#include "server/users.h"

#include <cassert>

#include "server/reply.h"

base::Record<List<XUSERDATA, 5096>> xUserData;

namespace {

constexpr int kLastBirthYear = 9999;

// The photos are filled with kNone because the zeros of a default entry would read as photo number
// 0.
XUSERDATA blankUser(int userKey) { return {.userKey = userKey, .photos = filledArray<int, kPhotoCount>(kNone)}; }

using FieldReader = void (*)(XUSERDATA& user, const Reply& reply, std::string_view key);

// The field is a template argument, so each instance has the plain signature of FieldReader and
// fits into the table.
template <int XUSERDATA::*Field>
void readNumber(XUSERDATA& user, const Reply& reply, std::string_view key) {
    user.*Field = reply[key];
}

// Takes `auto` because the text fields differ in type: the nickname is a Text<64>, the talk a
// Text<256>.
template <auto Field>
void readText(XUSERDATA& user, const Reply& reply, std::string_view key) {
    user.*Field = reply.text(key);
}

void readSex(XUSERDATA& user, const Reply& reply, std::string_view key) {
    user.sex = reply.flag(key) ? Sex::Male : Sex::Female;
}

void readBirthYear(XUSERDATA& user, const Reply& reply, std::string_view key) {
    user.age = reply.within(key, 0, kLastBirthYear);
}

void readFame(XUSERDATA& user, const Reply& reply, std::string_view key) {
    // A reply with 120 leaves a stored 150 as it is.
    user.famous2 = std::max(user.famous2, reply[key]);
}

void readMainPhoto(XUSERDATA& user, const Reply& reply, std::string_view key) {
    const int number = reply[key];
    // The number is value and index at once: 3 is written to photos[0] and photos[3]. A main photo
    // known already, or a number outside the array, changes nothing.
    if (user.photos[0] != kNone || !inRange(number, user.photos)) return;
    user.photos[0] = user.photos[number] = number;
}

void readParty(XUSERDATA& user, const Reply& reply, std::string_view key) {
    user.onParty = reply[key];
    // A party key of 0 means no party, so the flag is derived here and the two cannot disagree
    // after a read.
    user.inParty = user.onParty != 0;
}

struct UserField {
    FieldReader read;
    std::array<std::string_view, 8> keys;
};

// One row per field, with the spellings that replies use for it. readUser() takes the first row
// that holds a key, so a key must stand in one row only.
constexpr UserField kUserFields[] = {
    {readNumber<&XUSERDATA::shardingKey>, {"shardingKey", "SShardingKey"}},
    {readText<&XUSERDATA::strNickName>, {"strNickName", "strNickname", "SstrNickName", "SenduserNickName"}},
    {readMainPhoto, {"photo0", "photo", "help_photo0", "request_photo0", "visitor_photo0", "Party_photo0", "Sphoto0"}},
    {readNumber<&XUSERDATA::lv>, {"lv"}},
    {readSex, {"sex", "Party_sex"}},
    {readBirthYear, {"age"}},
    {readFame, {"famous2", "famous", "Party_famous"}},
    {readNumber<&XUSERDATA::friendly>, {"friendly"}},
    {readNumber<&XUSERDATA::mainCharacter>, {"mainCharacter", "CharacterKey", "Character_Key", "Friend_CharacterKey"}},
    {readNumber<&XUSERDATA::memberNo>, {"member_no"}},
    {readNumber<&XUSERDATA::nicknameNo>, {"nickname_no"}},
    {readText<&XUSERDATA::strTalk>, {"strTalk"}},
    {readNumber<&XUSERDATA::style>, {"style"}},
    {readNumber<&XUSERDATA::exp>, {"exp"}},
    {readNumber<&XUSERDATA::unLimitedStage>, {"unLimitedStage"}},
    {readNumber<&XUSERDATA::sexy>, {"sexy"}},
    {readNumber<&XUSERDATA::cute>, {"cute"}},
    {readNumber<&XUSERDATA::manner>, {"manner"}},
    {readNumber<&XUSERDATA::visitCount>, {"visitCount"}},
    {readNumber<&XUSERDATA::visitCountAll>, {"visitCountAll"}},
    {readNumber<&XUSERDATA::followCount>, {"followCount"}},
    {readNumber<&XUSERDATA::loginTime>, {"loginTime"}},
    {readNumber<&XUSERDATA::socialHeart>, {"social_Heart"}},
    {readNumber<&XUSERDATA::socialPop>, {"social_Pop"}},
    {readNumber<&XUSERDATA::socialHelp>, {"social_Help"}},
    {readNumber<&XUSERDATA::socialSong>, {"social_Song"}},
    {readParty, {"OnParty"}},
    {readNumber<&XUSERDATA::onOffTime>, {"Onoff_Time"}},
    {readNumber<&XUSERDATA::partyPoint>, {"partyPoint"}},
    {readNumber<&XUSERDATA::lastweekTier>, {"lastweekTier"}},
};

}  // namespace

int getUserData(int userKey) {
    return findIndex(xUserData, [&](const XUSERDATA& user) { return user.userKey == userKey; });
}

XUSERDATA* findUser(int userKey) { return elementAt(xUserData, getUserData(userKey)); }

const XUSERDATA& userOf(int userKey) {
    // One constant entry is shared by all unknown keys, so drawing a stranger neither adds to the
    // directory nor uses up its room.
    static const XUSERDATA unknown = blankUser(kNone);
    const XUSERDATA* user = findUser(userKey);
    return user ? *user : unknown;
}

XUSERDATA& addUser(int userKey) {
    // A known user comes back with the fields untouched; only a new one starts blank.
    if (XUSERDATA* known = findUser(userKey)) return *known;
    if (XUSERDATA* added = xUserData.add(blankUser(userKey))) return *added;
    // Stands in when the directory is full. It is blanked on each such call, so no values of the
    // previous user show through, but a reference from an earlier call then sees the new user.
    static base::Record<XUSERDATA> dropped;
    return dropped = blankUser(userKey);
}

int getUserShardingKey(int userKey) {
    // The own key is answered from xPlayer, so it does not depend on a directory entry.
    if (userKey == xPlayer.userKey) return xPlayer.shardingKey;
    const XUSERDATA* user = findUser(userKey);
    return user ? user->shardingKey : kNone;
}

// Only the named keys are read; fields that the caller does not ask for keep their values.
XUSERDATA& readUser(int userKey, const Reply& reply, std::initializer_list<std::string_view> keys) {
    XUSERDATA& user = addUser(userKey);
    for (const std::string_view key : keys) {
        const UserField* field = elementAt(
            kUserFields, findIndex(kUserFields, [&](const UserField& row) { return contains(row.keys, key); }));
        assert(field && "not a key of the user directory");
        // Where assertions are compiled out, an unknown key is passed over and the remaining ones
        // are still read.
        if (field) field->read(user, reply, key);
    }
    return user;
}
