/*
 * Drives the text field with simulated keyboard events and checks what reaches the game once the
 * input ends. setTextField opens an input of a given type, events change its text, and
 * prcTextField must run afterwards to hand over the result. The later tests skip the field and
 * give finished text to submitTypedText, which either stores it or opens a notice.
 */
#include "runtime/text_input.h"

#include "club/world_map.h"
#include "engine/text_field.h"
#include "progress/cheat.h"
#include "progress/coupon.h"
#include "runtime/popup.h"
#include "runtime/typed_text.h"
#include "server/account_forms.h"
#include "support/engine_fixture.h"

namespace {

using engine::Key;
using Kind = engine::InputEvent::Kind;

class TextInputTest : public EngineTest {
protected:
    void send(Kind kind, std::string text) { director.send({.kind = kind, .text = std::move(text)}); }
};

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST_F(TextInputTest, ComposedKoreanArrivesOnEnter) {
    setTextField(TextInput::CouponCode);
    // The line break and the invalid byte are filtered out, and Backspace removes the whole
    // syllable 럽, leaving "a클".
    send(Kind::Text, "a\n\xFF클럽");
    pressKey(Key::Backspace);
    send(Kind::Composition, "ㄹ");
    // A composition replaces the one before it, so 러 takes the place of ㄹ and is shown although it
    // is not yet committed.
    send(Kind::Composition, "러");
    EXPECT_EQ(xTextField.field->text(), "a클러");
    send(Kind::Text, "러");
    send(Kind::Composition, "버");
    // Processing the field before Enter must not deliver anything.
    prcTextField();
    EXPECT_EQ(xCoupon.code, "");

    pressKey(Key::Enter);
    prcTextField();
    // The syllable 버 was still being composed when Enter came and is delivered with the rest.
    EXPECT_EQ(xCoupon.code, "a클러버");
    EXPECT_FALSE(xTextField.active);
}

TEST_F(TextInputTest, KeyboardStopsAtTheLimitAndTheBackKeyDiscards) {
    setTextField(TextInput::NewAccountPassword);
    // The ninth digit is refused at the limit of eight, and so is the syllable composed after it.
    send(Kind::Text, "123456789");
    send(Kind::Composition, "가");
    EXPECT_EQ(xTextField.field->text(), "12345678");

    cancelTextField();
    // The cancelled input closes here without storing the password or complaining about it.
    prcTextField();
    EXPECT_FALSE(xTextField.active);
    EXPECT_EQ(xIdMake.password, "");
    EXPECT_FALSE(isPopupOpen());
}

TEST_F(TextInputTest, TapAfterTheInputIsNotSwallowed) {
    swallowTouch();
    setTextField(TextInput::Nickname);
    pressKey(Key::Enter);
    // Ending the input clears the flag that swallowTouch() set, so the next tap gets through.
    prcTextField();
    EXPECT_FALSE(xWorldMap.swallowTouch);
}

TEST_F(TextInputTest, TextThatBreaksItsRuleOpensTheNotice) {
    constexpr const char* kTooLong = "문장의 길이가 길어\n입력에 실패하였습니다";
    const struct {
        TextInput type;
        std::string text;
        const char* notice;
    } cases[] = {
        {TextInput::PartyChat, repeated("가", 70), "한글영문(64자이내)"},  // the input's own limit is 69
        {TextInput::WordOfTheDay, repeated("a", 61), "60자를 초과하였습니다."},
        {TextInput::GuestBookEntry, repeated("가", 101), "문장의 길이가 길어\n전송에 실패하였습니다"},
        {TextInput::NewAccountEmail, "가", "한글은 입력하실수 없습니다."},
        {TextInput::LoginEmail, "a@b", "이메일주소 형식에 맞지 않습니다."},
        {TextInput::LoginEmail, repeated("a", 31) + "@.", kTooLong},
        {TextInput::NewAccountPasswordAgain, "가나다", kTooLong},
        {TextInput::Nickname, "가", "한글영문(2자~6자)"},
        {TextInput::Nickname, "가나다abcd", "한글영문(2자~6자)"},
        {TextInput::PartyRename, repeated("가", 16), "한글영문(15자이내)"},
        {TextInput::FriendSearch, "abcdefg", "한글영문(6자이내)"},
        {TextInput::CouponCode, repeated("a", 64), "잘못된 쿠폰 방식입니다."},
        {TextInput::Message, repeated("가", 61), "한글영문(60자이내)"},
        {TextInput::ReportReason, repeated("가", 51), "한글영문(50자이내)"},
        {TextInput::PartyPassword, "12345", "영문or숫자(4자이내)"},
        {TextInput::PartyPassword, "가", "영문or숫자(4자이내)"},
    };
    for (const auto& [type, text, notice] : cases) {
        // Puts every case back to the same starting state before its text is submitted.
        playState = PlayState::None;
        submitTypedText(type, text);
        EXPECT_TRUE(isPopupOpen()) << text;
        EXPECT_EQ(xPopup.message, notice) << text;
    }
    // Refused text must not reach the stored login address or coupon code.
    EXPECT_EQ(xLoginRe.email, "");
    EXPECT_EQ(xCoupon.code, "");
}

TEST_F(TextInputTest, TextsAtTheLimitPassAndAnAmountFailsInSilence) {
    submitTypedText(TextInput::LoginEmail, "abcde@f.g");
    submitTypedText(TextInput::Nickname, "가나");
    submitTypedText(TextInput::PartyPassword, "1234");
    submitTypedText(TextInput::GuestBookEntry, repeated("가", 100));
    submitTypedText(TextInput::PartyChat, repeated("가", 69));
    submitTypedText(TextInput::CheatAmount, "250");
    // Neither an empty amount nor one of 64 digits opens a notice, and both leave the 250 from
    // before.
    submitTypedText(TextInput::CheatAmount, "");
    submitTypedText(TextInput::CheatAmount, repeated("1", 64));
    EXPECT_FALSE(isPopupOpen());
    EXPECT_EQ(xLoginRe.email, "abcde@f.g");
    EXPECT_EQ(xCheat.amount, 250);
}

}  // namespace
