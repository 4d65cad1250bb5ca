/*
 * Sends refusals for the requests of the start-up chain and checks who hears of them. During
 * start-up each reply triggers the next request, so a refusal must either move the chain on, end
 * the game with a fatal popup or lead back to the login button. Once clubEntered is set, the same
 * refusals mostly pass silently or as a notice. xNet.protocol holds the last request sent, which
 * makes it the sign of whether the chain has moved.
 */
#include "club/world_map.h"
#include "server/title.h"
#include "unit/server/message_fixture.h"

namespace {

class StartUpRefusalTest : public MessageTest {};

// The title would wait for the next request of the chain for good.
TEST_F(StartUpRefusalTest, ARefusalThatWouldStopTheChainEndsTheGame) {
    // Some texts quote the result and others are fixed, so a protocol may be listed with two
    // results: SpecialCharacter shows (1) or (2), while GetMusicList shows the same text for both.
    const struct {
        Protocol protocol;
        int result;
        const char* text;
    } refusals[] = {{Protocol::InteriorInvenList, 2, "(160)실패\n"},
                    {Protocol::GetCharacter, 3, "캐릭터정보(3)실패\n"},
                    {Protocol::GetStageList, 1, "(스테이지정보 실패 : 153)"},
                    {Protocol::GetMusicList, 1, "(183)실패\n"},
                    {Protocol::GetMusicList, 2, "(183)실패\n"},
                    {Protocol::SpecialCharacter, 1, "Recv(-224)(1)실패\n"},
                    {Protocol::IdMake, 3, "아이디 생성 실패"},
                    {Protocol::VantoGetCharacter, 2, "(239)실패\n"},
                    {Protocol::GameMake, 4, "(220)실패\n"},
                    {Protocol::GameData, 2, "게임데이타실패\n"},
                    {Protocol::GetInterior, 2, "인테리어정보얻기 실패\n"},
                    {Protocol::GetShopNpc, 1, "(179)실패\n"},
                    {Protocol::GetShopNpc, 2, "(179)실패\n"},
                    {Protocol::HelpList, 2, "(207)실패\n"},
                    {Protocol::HotDeal, 3, "(265)실패\n"},
                    {Protocol::SpecialCharacter, 2, "Recv(-224)(2)실패\n"}};
    for (const auto& [protocol, result, text] : refusals) {
        xNet.protocol = protocol;  // as sent
        receive(protocol, format(R"("RESULT": %d)", result));
        // Taking the popup also closes it, so the next row cannot pass on the popup of this one.
        EXPECT_EQ(takePopup(Popup::Fatal), text) << toInt(protocol);
        EXPECT_EQ(xNet.protocol, protocol);  // nothing more was sent
    }
}

// These already had a way on: the chain goes on, or the game ends.
TEST_F(StartUpRefusalTest, TheOtherLinksKeepTheirOwnAnswers) {
    xNet.protocol = Protocol::InviteList;
    receive(Protocol::InviteList, R"("RESULT": 2)");
    EXPECT_FALSE(isPopupOpen());
    // Here the refusal counts as an answer: the request for the special characters has already
    // gone out.
    EXPECT_EQ(xNet.protocol, Protocol::SpecialCharacter);
    for (const Protocol protocol : {Protocol::ThemeList, Protocol::SystemNotice, Protocol::RoseCount}) {
        xNet.protocol = protocol;
        receive(protocol, R"("RESULT": 3)");
        EXPECT_EQ(takePopup(Popup::Fatal), format("Recv(%d)(3)실패\n", -toInt(protocol)));
        EXPECT_EQ(xNet.protocol, protocol);
    }
}

// A notice that leaves the title waiting for nothing leads back to the login button.
TEST_F(StartUpRefusalTest, ARefusedShardOrAPlatformMessageLeadsBackToTheLoginButton) {
    xMainMenu.state = TitleState::GameServer;
    // Result 5 gives only a notice, whereas result 3 of the same protocol ends the game in the
    // table above.
    receive(Protocol::IdMake, R"("RESULT": 5)");
    EXPECT_EQ(takePopup(Popup::Notice), "샤딩키 부여 실패 서버확인필요");
    EXPECT_EQ(xMainMenu.state, TitleState::LoginButton);

    xMainMenu.state = TitleState::PlatformLogin;
    // The platform's message is shown word for word.
    vantoLoginRecv(2, "점검중");
    EXPECT_EQ(takePopup(Popup::Notice), "점검중");
    EXPECT_EQ(xMainMenu.state, TitleState::LoginButton);
}

TEST_F(StartUpRefusalTest, InsideTheClubTheyAreAsTheyWere) {
    xWorldMap.clubEntered = true;
    xNet.protocol = Protocol::GetMusicList;
    // During start-up, result 3 here and result 2 of the music list are fatal; in the club neither
    // opens a popup.
    receive(Protocol::GetCharacter, R"("RESULT": 3)");
    receive(Protocol::GetMusicList, R"("RESULT": 2)");
    EXPECT_FALSE(isPopupOpen());
    receive(Protocol::GetMusicList, R"("RESULT": 1)");
    // Result 1 is still reported, but as a notice that lets the game go on.
    EXPECT_EQ(takePopup(Popup::Notice), "(183)실패\n");
    xNet.protocol = Protocol::GetStageList;
    receive(Protocol::GetStageList, R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Notice), "(스테이지정보 실패 : 153)");
    // Result 2 of each of these is in the fatal table above. The help marks are silent here
    // because no refresh is waiting for them; the last test covers that case.
    for (const Protocol protocol : {Protocol::GameData, Protocol::GetInterior, Protocol::GetShopNpc, Protocol::HelpList,
                                    Protocol::SpecialCharacter}) {
        receive(protocol, R"("RESULT": 2)");
        EXPECT_FALSE(isPopupOpen()) << toInt(protocol);
    }
    // For the guests the result decides: 2 was silent in the loop, 1 gives a notice.
    xNet.protocol = Protocol::GetShopNpc;
    receive(Protocol::GetShopNpc, R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Notice), "(179)실패\n");
}

// The club view would stay behind its connecting mark for good.
TEST_F(StartUpRefusalTest, ARefusedRefreshOfTheHelpMarksEndsTheGame) {
    xWorldMap.clubEntered = true;
    // The state while a refresh is out: the view waits for the reply, so a refusal cannot be
    // passed over as in the test above.
    xWorldMap.connecting = xWorldMap.refreshing = true;
    xNet.protocol = Protocol::HelpList;
    receive(Protocol::HelpList, R"("RESULT": 3)");
    EXPECT_EQ(takePopup(Popup::Fatal), "(207)실패\n");
    // The wait must be over even though the game ends.
    EXPECT_FALSE(xWorldMap.refreshing);
}

}  // namespace
