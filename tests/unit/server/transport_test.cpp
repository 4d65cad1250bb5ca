/*
 * Feeds canned replies into the network layer and checks three results: the player's state, the
 * in-flight mark and the popup. A request leaves in one of two ways, directly through netSend or
 * from the queue through sendQueued, and its reply comes back through receive, setRecv or
 * answerQueued. The queue, xNet and xPlayer are globals, so the order of steps within a test
 * decides which request a reply is matched with. TransportTest covers envelopes, tokens and
 * refusals, and QueueTest covers the waiting requests.
 */
#include "engine/http_client.h"
#include "server/messages/account.h"
#include "server/messages/guests.h"
#include "server/messages/storage.h"
#include "server/platform.h"
#include "unit/server/message_fixture.h"

using TransportTest = MessageTest;
using QueueTest = MessageTest;

TEST_F(TransportTest, RequestsAreStyledWithSortedKeys) {
    EXPECT_EQ(requestBody(Protocol::RoseCount),
              "{\n   \"PROTOCOL\" : 286,\n   \"shardingKey\" : 3,\n   \"userKey\" : 100\n}\n");
}

TEST_F(TransportTest, ABrokenEnvelopeIsFatalAndStaysInFlight) {
    // The body is well formed and says rose 5, but its 409,600 bytes of padding make it too long
    // to accept. It is treated like an empty one, and rose stays 0 because nothing of it is
    // applied.
    const std::string oversized = R"({"PROTOCOL": -286, "rose": 5, "pad": ")" + std::string(409'600, 'x') + "\"}";
    const std::string empty = "네트워크가 불안정합니다.\n(286=size0)";
    const std::pair<std::string, std::string> cases[] = {
        {"", empty},
        {"<html>502</html>", empty},
        {oversized, empty},
        {R"({"STATUS": 500, "PROTOCOL": -286, "rose": 5})", "네트워크가 불안정합니다.\n500ERR(286)"},
    };
    for (const auto& [body, text] : cases) {
        netSend(Protocol::RoseCount);
        setRecv(body, Route::Direct);
        EXPECT_EQ(takePopup(Popup::Fatal), text);
        EXPECT_TRUE(xNet.inFlight);
        EXPECT_EQ(xPlayer.rose, 0);
    }
}

TEST_F(TransportTest, AFailedBalanceLoadIsFatalButTheReplyIsApplied) {
    // STATUS 300 is reported and the reply still goes through, unlike the STATUS 500 above, which
    // leaves rose at 0.
    receive(Protocol::RefreshBalances, R"("STATUS": 300, "gold": 9)");
    EXPECT_EQ(takePopup(Popup::Fatal), "네트워크가 불안정합니다.\n(밸런스 로딩실패)");
    EXPECT_EQ(xPlayer.gold, 9);
}

TEST_F(TransportTest, WithoutAHandlerOnlyARefusalIsShown) {
    netSend(Protocol::LightPush);
    receive(Protocol::LightPush);
    EXPECT_FALSE(isPopupOpen());
    EXPECT_FALSE(xNet.inFlight);

    // This is the lowest 32-bit number and has no positive counterpart, so the popup has to quote
    // it as it came, without negating it.
    setRecv(R"({"PROTOCOL": -2147483648, "RESULT": 4})", Route::Direct);
    EXPECT_EQ(takePopup(Popup::Fatal), "Recv(-2147483648)(4)실패\n");
}

// A reply goes on with its own link of the start-up chain, though failures name the request that went out last.
TEST_F(TransportTest, TheChainFollowsTheReplyAndFailuresQuoteTheLastRequest) {
    requestGameData(kUserKey, kUserKey);
    netSend(Protocol::FriendInit);
    receive(Protocol::GameData);
    EXPECT_EQ(xNet.protocol, Protocol::GetCharacter);

    receive(Protocol::HelpList, R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Fatal), "(111)실패\n");
}

TEST_F(TransportTest, FromTheLoginOnEveryRequestCarriesTheLoginsToken) {
    std::vector<std::string> authorizations;
    director.http().inspect([&](const engine::HttpRequest& request, engine::HttpResponse&) {
        // A request without the header is recorded as "none", so that it still takes its place in
        // the list.
        std::string found = "none";
        for (const std::string& header : request.headers) {
            if (header.starts_with("Authorization: ")) found = header;
        }
        authorizations.push_back(found);
    });
    const auto send = [&](Protocol protocol) {
        netSend(protocol);
        director.http().waitForTransfers(support::kPatienceMillis);
        director.http().deliverCompletions();
        playState = PlayState::None;  // the failed transfer's popup
    };
    send(Protocol::RoseCount);
    // The login's reply sends a request of its own, which already carries the token: three calls
    // of send give four entries, and the second one comes from here.
    vantoRecv(R"({"api_id": 1, "login_info": {"member_no": 42, "account_type": 1, "game_access_token": "t0k"}})");
    director.http().waitForTransfers(support::kPatienceMillis);
    director.http().deliverCompletions();
    send(Protocol::RoseCount);
    send(Protocol::GameData);
    EXPECT_EQ(authorizations, (std::vector<std::string>{"none", "Authorization: Bearer t0k",
                                                        "Authorization: Bearer t0k", "Authorization: Bearer t0k"}));
}

// The backend refuses what the club still sends with an ended token; that is no reason to end the game.
TEST_F(TransportTest, AfterALogoutOnlyTheWithdrawalsReplyIsHandled) {
    vantoLogout();
    requestShopOut(11);
    sendQueued();
    // The refused reply still takes its request off the queue and clears the in-flight mark;
    // otherwise the requests behind it would wait forever.
    answerQueued(R"("STATUS": 401, "RESULT": 1)");
    EXPECT_FALSE(isPopupOpen());
    EXPECT_FALSE(xNet.inFlight);
    EXPECT_EQ(netEventCount(), 0);

    vantoUnregister();
    netSend(Protocol::Withdraw);
    receive(Protocol::Withdraw, R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Fatal), "Recv(-250)(1)실패\n");
}

TEST_F(QueueTest, OneRequestIsOutAtATimeWithItsOwnParameters) {
    requestShopOut(11);
    requestShopOut(22);
    EXPECT_EQ(sendQueued()["guestKey"], 11);
    // A second pump while 11 is out sends nothing new, so the last request seen is still 11.
    EXPECT_EQ(sendQueued()["guestKey"], 11);

    // Only the reply removes the head. The count falls from 2 to 1, and the next pump sends 22,
    // which was stored with its own request.
    answerQueued();
    EXPECT_EQ(netEventCount(), 1);
    EXPECT_FALSE(xNet.inFlight);
    EXPECT_EQ(sendQueued()["guestKey"], 22);
    EXPECT_TRUE(xNet.inFlight);
}

TEST_F(QueueTest, TheReplyToADirectSendLeavesTheHeadWaiting) {
    requestShopOut(11);
    prcNetEvent();
    netSend(Protocol::FriendInit);
    EXPECT_FALSE(xNet.directReplyArrived);

    // This reply belongs to the direct send, so the pump notes its arrival and leaves guest 11 in
    // the queue.
    receive(Protocol::FriendInit);
    prcNetEvent();
    EXPECT_TRUE(xNet.directReplyArrived);
    EXPECT_EQ(netEventCount(), 1);
}

TEST_F(QueueTest, EachReplyIsCheckedAgainstItsOwnPrediction) {
    xPlayer.pop = 30;
    requestBuyPop(0, "first", false);
    // The expected balance is kept with the request when it is queued. The first reply's 30 is
    // right although the player has 80 by then, and the second one's 79 fails against 80.
    xPlayer.pop = 80;
    requestBuyPop(1, "second", false);

    sendQueued();
    answerQueued(R"("total_balance": 30)");
    EXPECT_EQ(takePopup(Popup::Notice), "정상 구매 되었습니다.");

    sendQueued();
    answerQueued(R"("total_balance": 79)");
    EXPECT_EQ(takePopup(Popup::Fatal), "227번 프로토콜 금액오류(80!=79)");
    EXPECT_TRUE(xNet.inFlight);
}

TEST_F(QueueTest, AFullQueueDropsWhatComes) {
    // Of guests 0 to 299 the first 256 fit, and the last 44 are dropped. The head is still guest
    // 0, so a full queue gives up the newest and not the oldest.
    for (int guest = 0; guest < 300; ++guest) requestShopOut(guest);
    EXPECT_EQ(netEventCount(), 256);
    EXPECT_EQ(sendQueued()["guestKey"], 0);
}
