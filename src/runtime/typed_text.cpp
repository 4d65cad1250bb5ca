/*
 * Finds the rule for a kind of typed text in kRules, runs its checks in order and, if all pass,
 * hands the text to the function that stores or sends it. submitTypedText does the checking, while
 * maxTextLength reads the keyboard's limit from the same row. The first failed check ends the
 * submission, so an accept function gets only text that met its rule.
 */
#include "runtime/typed_text.h"

#include "progress/cheat.h"
#include "progress/coupon.h"
#include "runtime/popup.h"
#include "runtime/text_format.h"
#include "server/account_forms.h"
#include "server/game_make.h"
#include "social/chat.h"
#include "social/friend_search.h"
#include "social/friends.h"
#include "social/guest_book.h"
#include "social/messages.h"
#include "social/party.h"
#include "social/party_rooms.h"

namespace {

using Typed = std::string_view;

// A test that a text must pass, and the notice when it does not; an empty notice refuses in silence.
struct Check {
    // Null marks an unused slot of Checks, which submitTypedText skips.
    bool (*passes)(Typed) = nullptr;
    std::string_view notice;
};

using Checks = std::array<Check, 3>;

// maxLength is only reported through maxTextLength; what a submission accepts is decided by the
// checks alone.
struct Rule {
    TextInput type;
    int maxLength;
    Checks checks;
    void (*accept)(Typed);
};

// Both bounds are inclusive: hasCharacters<6, 2> passes counts of 2 to 6 and fails 1 and 7.
template <int Most, int Least = 0>
bool hasCharacters(Typed text) {
    const int count = countCharacters(text).total();
    return count >= Least && count <= Most;
}

template <int Most>
bool hasBytes(Typed text) {
    return countCharacters(text).bytes() <= Most;
}

bool hasNoKorean(Typed text) { return countCharacters(text).wide == 0; }
bool isPartyPassword(Typed text) { return hasNoKorean(text) && hasBytes<4>(text); }

constexpr std::string_view kTooLong = "문장의 길이가 길어\n입력에 실패하였습니다";
// The order decides the notice: a text with Korean letters and no '@' gets the first notice and no
// other.
constexpr Checks kEmail{{
    {hasNoKorean, "한글은 입력하실수 없습니다."},
    {checkEmail, "이메일주소 형식에 맞지 않습니다."},
    {hasBytes<32>, kTooLong},
}};

// Fills the first slot and leaves the other two without a test.
constexpr Checks only(bool (*passes)(Typed), std::string_view notice) { return {{{passes, notice}}}; }

constexpr Checks kNewPassword = only(hasBytes<8>, kTooLong);
constexpr Checks kPartyName = only(hasCharacters<15>, "한글영문(15자이내)");
constexpr Checks kSearchedNickname = only(hasCharacters<6>, "한글영문(6자이내)");

// Rows are found by type, so their order is free.
constexpr auto kRules = std::to_array<Rule>({
    {TextInput::PartyChat, 64, only(hasCharacters<69>, "한글영문(64자이내)"), sendChatLine},
    {TextInput::WordOfTheDay, 60, only(hasCharacters<60>, "60자를 초과하였습니다."), changeWordOfTheDay},
    {TextInput::GuestBookEntry, 100, only(hasCharacters<100>, "문장의 길이가 길어\n전송에 실패하였습니다"),
     setMailEntryText},
    {TextInput::NewAccountEmail, 32, kEmail, [](Typed text) { xIdMake.email = text; }},
    {TextInput::NewAccountPassword, 8, kNewPassword, [](Typed text) { xIdMake.password = text; }},
    {TextInput::NewAccountPasswordAgain, 8, kNewPassword, [](Typed text) { xIdMake.passwordAgain = text; }},
    {TextInput::LoginEmail, 32, kEmail, [](Typed text) { xLoginRe.email = text; }},
    {TextInput::LoginPassword, 32, only(hasBytes<32>, kTooLong), [](Typed text) { xLoginRe.password = text; }},
    {TextInput::Nickname, 6, only(hasCharacters<6, 2>, "한글영문(2자~6자)"), setGameMakeNickname},
    {TextInput::NewPartyName, 15, kPartyName, setPartyMakeName},
    {TextInput::FriendSearch, 6, kSearchedNickname, searchFriend},
    {TextInput::CouponCode, 64, only(hasBytes<kMaxCouponBytes>, "잘못된 쿠폰 방식입니다."),
     [](Typed text) { xCoupon.code = text; }},
    {TextInput::CheatAmount, 64, only(hasBytes<63>, ""), [](Typed text) { xCheat.amount = toInt(text); }},
    {TextInput::PartySearch, 6, kSearchedNickname, searchParty},
    {TextInput::PartyRename, 15, kPartyName, renameParty},
    {TextInput::Message, 60, only(hasCharacters<60>, "한글영문(60자이내)"), setSendMessageText},
    {TextInput::ReportReason, 50, only(hasCharacters<50>, "한글영문(50자이내)"), setAccuseReasonText},
    {TextInput::PartyPassword, 4, only(isPartyPassword, "영문or숫자(4자이내)"), setPartyPassText},
});

// The index found is used unchecked, so a type needs a row in kRules before it is passed in.
const Rule& ruleOf(TextInput type) {
    return kRules[findIndex(kRules, [type](const Rule& rule) { return rule.type == type; })];
}

}  // namespace

int maxTextLength(TextInput type) { return ruleOf(type).maxLength; }

void submitTypedText(TextInput type, std::string_view text) {
    // The feature keeps the value it had before.
    if (text.empty()) return;
    const Rule& rule = ruleOf(type);
    for (const Check& check : rule.checks) {
        if (!check.passes || check.passes(text)) continue;
        if (!check.notice.empty()) showNotice(check.notice);
        return;
    }
    rule.accept(text);
}

bool checkEmail(std::string_view text) { return contains(text, '@') && contains(text, '.'); }
