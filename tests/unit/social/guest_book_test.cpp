/*
 * Checks the guest book, the private messages and the gift box against the server's answers. Pages
 * of posts or messages are added to lists in xMail and xMessage, which can be emptied while a page
 * is still on its way; such a late page has to be told from a current one. Changes to a post or a
 * message take effect only by the RESULT in the reply. Gifts come as a whole list that replaces
 * the one before, run out with the game's clock, and set balances or fill inventories once they
 * are accepted.
 */
#include "social/guest_book.h"

#include "club/inventory.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "manage/interior_shop.h"
#include "runtime/game.h"
#include "server/messages/posts.h"
#include "server/messages/private_messages.h"
#include "social/book/pages.h"
#include "social/messages.h"
#include "unit/server/message_fixture.h"

namespace {

class GuestBookTest : public MessageTest {
protected:
    static void answer(const std::string& members) {
        sendQueued();
        answerQueued(members);
    }

    // One page with a single post by user 200. An owner's answer of "-1" stands for none, and any
    // other text adds a second row beneath the post.
    static std::string page(int postKey, const char* ownersAnswer = "-1") {
        return format(
            R"("Visitorbook": [{"Visitorbook_Key": %d, "writerKey": 200, "Content": "글", "user_Content": "%s"}])",
            postKey, ownersAnswer);
    }

    static void accept(const MailGift& gift, RewardKind kind, int value) {
        // The opened gift is a copy, so it keeps its data whatever happens to the row. The pointer
        // from add is used unchecked, so the list must have room.
        xMail.openedGift = *xMail.gifts.add(gift);
        receive(Protocol::RecvGift, format(R"("Type": %d, "Value": %d, "key": 55)", toInt(kind), value));
    }
};

TEST_F(GuestBookTest, AnAnswerIsARowUnderItsPostAndANewPostIsAnnounced) {
    requestPosts(kNone);
    answer(page(9, "답글"));
    requestPosts(9);
    answer(page(8));
    // Post 9, its answer and post 8 make three rows. The answer carries the player's key as its
    // writer, because only the book's owner answers.
    ASSERT_EQ(xMail.posts.size(), 3);
    EXPECT_TRUE(xMail.posts[1].isReply);
    EXPECT_EQ(xMail.posts[1].writerKey, kUserKey);
    EXPECT_TRUE(xMail.newPost.pending);
}

TEST_F(GuestBookTest, EachPageIsAskedForOnceAsTheEndComesNear) {
    xMailPaging.follow(kNone, 0, requestPosts);
    // The same page is asked for twice while the first request is still out, and only one is
    // queued.
    xMailPaging.follow(kNone, 0, requestPosts);
    EXPECT_EQ(netEventCount(), 1);
    answer(page(9));
    xMailPaging.follow(5, 10, requestPosts);
    EXPECT_EQ(netEventCount(), 0);
    // With 10 rows, row 5 is still too far from the end and row 6 asks for the next page. Row 9
    // then adds nothing, as that page is already on its way. The page continues after key 9, the
    // last post received.
    xMailPaging.follow(6, 10, requestPosts);
    xMailPaging.follow(9, 10, requestPosts);
    EXPECT_EQ(netEventCount(), 1);
    EXPECT_EQ(sendQueued()["LastVisitorbook"], 9);
}

TEST_F(GuestBookTest, APageFromBeforeTheListWasEmptiedIsDroppedAndSoIsARepeat) {
    requestPosts(20);
    forgetPosts();
    requestPosts(kNone);
    requestPosts(kNone);
    // The replies meet the three requests in order. The page with 19 was asked for before the list
    // was emptied and is dropped, the first 30 is added, and the second 30 is a repeat.
    for (const int key : {19, 30, 30}) answer(page(key));
    ASSERT_EQ(xMail.posts.size(), 1);
    EXPECT_EQ(xMail.posts[0].key, 30);
}

TEST_F(GuestBookTest, ARereadPostMayHaveBeenDeleted) {
    xMail.posts.add({.key = 9});
    requestPostText(0);
    answer(R"("Content": "전문")");
    EXPECT_EQ(xMail.posts[0].text, "전문");
    // The argument is the row in the list, not the post's key. The deleted post keeps its row and
    // only its text changes.
    requestPostText(0);
    answer(R"("RESULT": 2)");
    EXPECT_EQ(xMail.posts[0].text, "삭제된 메시지입니다.");
}

TEST_F(GuestBookTest, AMessageCountsAsAnsweredOnlyOnceTheServerTookTheAnswer) {
    const PrivateMessage& message = *xMessage.messages.add({.key = 4, .senderKey = 200, .text = "질문"});
    // The refusal comes first, so that a mark set too early, at the sending, would show up.
    for (const int result : {2, 0}) {
        requestSendMessage(200, "답", &message);
        EXPECT_EQ(sendQueued().text("RContent"), "질문");
        answerQueued(format(R"("RESULT": %d)", result));
        EXPECT_EQ(message.answered, result == 0);
    }
}

TEST_F(GuestBookTest, AnAnswerStaysWithItsMessageWhenTheListIsReadAgain) {
    xMessage.messages.add({.key = 4, .senderKey = 200, .text = "지운 것"});
    xMessage.messages.add({.key = 5, .senderKey = 201, .text = "질문"});
    // Row 1 is the message with key 5. After the list is read again it is row 0, so the answer has
    // to remember the key and the question rather than the row.
    xMessage.selected = 1;
    setSendMessage(MessageKind::Answer, 201);
    setSendMessageText("답");

    // The first one was deleted meanwhile, so the list comes again without it.
    forgetMessages();
    requestMessages(kNone);
    answer(R"("Message": [{"MessageKey": 5, "SenduserKey": 201, "SContent": "질문"}])");
    // This is the point of the send button in the answer dialog.
    xTouch = {cx, cy + 140, 2, 2};
    touchType = TouchType::Began;
    touchTypeTemp = TouchEvent::Press;
    keySendMessage({});
    const Reply request = sendQueued();
    EXPECT_EQ(request["MessageKey"], 5);
    EXPECT_EQ(request.text("RContent"), "질문");
    answerQueued();
    EXPECT_TRUE(xMessage.messages[0].answered);
}

TEST_F(GuestBookTest, ABookOrTheMessagesAreEmptiedOnlyWhenTheServerTookTheChange) {
    // One change, the server's RESULT, the popup expected for it, and whether the list it concerns
    // is emptied.
    struct Case {
        void (*request)();
        int result;
        Popup popup;
        const char* text;  // none when empty
        bool emptied;
    };
    const auto write = [] { requestWritePost({.text = "글"}); };
    const auto erase = [] { requestDeletePost({.key = 9}); };
    const auto eraseAll = [] { requestDeleteAllPosts(false); };
    const auto eraseMessage = [] { requestDeleteMessage(4); };
    // The same RESULT does not mean the same everywhere: 2 is passed over in silence after
    // writing, ends the game after deleting all posts, and counts as done for a message that no
    // longer exists.
    const Case cases[] = {
        {write, 0, Popup::Notice, "", true},
        {write, 1, Popup::Fatal, "(131)실패\n", false},
        {write, 2, Popup::Notice, "", false},
        {write, 3, Popup::Notice, "비방or욕설은 사용하실수 없습니다.", false},
        {erase, 0, Popup::Notice, "", true},
        {erase, 3, Popup::Notice, "비방or욕설은 사용하실수 없습니다.", false},
        {eraseAll, 0, Popup::Notice, "", true},
        {eraseAll, 2, Popup::Fatal, "Recv(-289)(2)실패\n", false},
        {eraseMessage, 0, Popup::Notice, "", true},
        {eraseMessage, 2, Popup::Notice, "", true},  // it was gone already
        {eraseMessage, 3, Popup::Fatal, "(283)실패\n", false},
    };
    for (const Case& c : cases) {
        // Both lists get one row in each turn, so that an emptied list can be told from an
        // untouched one.
        xMail.posts.add({.key = 9});
        xMessage.messages.add({.key = 4});
        c.request();
        answer(format(R"("RESULT": %d)", c.result));
        if (*c.text == '\0') {
            EXPECT_FALSE(isPopupOpen()) << c.result;
        }
        EXPECT_EQ(takePopup(c.popup), c.text) << c.result;
        // A message deletion concerns the other list, and it is recognized by comparing the
        // function pointers.
        const bool messages = c.request == eraseMessage;
        EXPECT_EQ(messages ? xMessage.messages.empty() : xMail.posts.empty(), c.emptied) << c.result;
        // A fatal popup stays up and a refused change leaves its row, so both are cleared for the
        // next case.
        playState = PlayState::None;
        forgetPosts();
        forgetMessages();
    }
}

TEST_F(GuestBookTest, TheGiftListDropsWhatHasExpiredOrDoesNotFit) {
    // Gift 1 has less than no time left and is dropped. Gift 2 stays, but its box is taken as
    // none. With the 600 that follow there are 601 candidates, and 502 of them fit.
    std::string gifts = R"({"PresentKey": 1, "Time": -5}, {"PresentKey": 2, "PresentType": 13, "giftboxType": 4})";
    for (int i = 0; i < 600; ++i) gifts += R"(, {"timeLimit": 1})";
    receive(Protocol::GetGiftList, R"("PresentList": [)" + gifts + "]");
    EXPECT_EQ(xMail.gifts.size(), 502);
    EXPECT_EQ(xMail.gifts[0].key, 2);
    EXPECT_EQ(xMail.gifts[0].box, kNone);
}

// The server would refuse it, and a refused gift ends the game.
TEST_F(GuestBookTest, AGiftWhoseTimeIsUpIsNoLongerOfferedUnlessItIsBeingReceived) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    receive(Protocol::GetGiftList, R"("PresentList": [{"PresentKey": 3, "Time": 10}, {"PresentKey": 2, "Time": 5},
                                                       {"PresentKey": 1, "timeLimit": 1}])");
    const auto listed = [] {
        std::vector<std::pair<int, int>> keys;
        for (const MailGift& gift : xMail.gifts) keys.emplace_back(gift.key, gift.secondsLeft);
        return keys;
    };
    // Five seconds pass. Gift 3 goes from 10 to 5, gift 2 reaches 0 and leaves the list, and gift
    // 1 has no time that could run out.
    xGame.seconds = 5;
    drawGift();
    EXPECT_THAT(listed(), testing::ElementsAre(std::pair{3, 5}, std::pair{1, kNeverExpires}));

    xMail.giftState = GiftState::Accepting;
    xMail.openedGift = xMail.gifts[0];
    // Another five seconds bring gift 3 to 0, but it is being accepted and keeps its row until the
    // state is back to List.
    drawGift();
    EXPECT_THAT(listed(), testing::ElementsAre(std::pair{3, 0}, std::pair{1, kNeverExpires}));
    xMail.giftState = GiftState::List;
    drawGift();
    EXPECT_THAT(listed(), testing::ElementsAre(std::pair{1, kNeverExpires}));
}

TEST_F(GuestBookTest, TheNewGiftMarkGoesOutOnceTheGiftsAreSeenAndStaysOutForThem) {
    xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
    const char* gifts = R"("PresentList": [{"PresentKey": 9}, {"PresentKey": 8}])";
    receive(Protocol::GetGiftList, gifts);
    EXPECT_TRUE(xMail.newGift);

    xWorldMap.screen = Screen::Mail;
    receive(Protocol::GetGiftList, gifts);
    // Arriving while the mail screen is open is not enough; drawing the gifts is what counts them
    // as seen.
    drawGift();
    EXPECT_FALSE(xMail.newGift);

    xWorldMap.screen = Screen::Floor;
    receive(Protocol::GetGiftList, gifts);
    EXPECT_FALSE(xMail.newGift);
    // Gift 10 was not in the list that was seen, so the mark returns, although 9 is an old one.
    receive(Protocol::GetGiftList, R"("PresentList": [{"PresentKey": 10}, {"PresentKey": 9}])");
    EXPECT_TRUE(xMail.newGift);
}

TEST_F(GuestBookTest, TheGiftListComesWholeEachTimeAndEveryRefusalOfAGiftEndsTheGame) {
    for (int opened = 0; opened < 2; ++opened) {
        receive(Protocol::GetGiftList, R"("PresentList": [{"PresentKey": 2}, {"PresentKey": 1}])");
    }
    EXPECT_EQ(xMail.gifts.size(), 2);

    const std::pair<int, const char*> refusals[] = {{1, "Recv(1)실패"},
                                                    {2, "없는 선물데이터(2)실패"},
                                                    {3, "잘못된 선물타입(3)실패"},
                                                    {7, "Recv(7)실패"},
                                                    {-1, "Recv(-1)실패"}};
    for (const auto& [result, text] : refusals) {
        // The reply has to take the spinner away on a refusal as well, so it is set again for
        // every case.
        xWorldMap.connecting = true;
        xMail.giftState = GiftState::Accepting;
        xMail.openedGift = xMail.gifts[0];
        receive(Protocol::RecvGift, format(R"("RESULT": %d)", result));
        EXPECT_THAT(takePopup(Popup::Fatal), testing::HasSubstr(text));
        EXPECT_FALSE(xWorldMap.connecting);
        // The refused gift is still in its row, so the next turn can open it again.
        EXPECT_EQ(xMail.gifts[0].key, 2);
    }
}

TEST_F(GuestBookTest, AGiftSetsTheBalanceAndOnlyABoxIsOpenedSlowly) {
    xPlayer.gold = 5000;
    accept({.key = 1, .box = kNone}, RewardKind::Gold, 1200);
    // The value is the new balance and not an addition: 5000 becomes 1200, not 6200.
    EXPECT_EQ(xPlayer.gold, 1200);
    accept({.key = 6, .box = kNone}, RewardKind::Hearts, -4);
    EXPECT_EQ(xPlayer.heart, -4) << "the server's balance, as it comes";
    EXPECT_EQ(xMail.gifts[0].key, kNone);
    // A gift without a box starts at step 175, past the opening, while the boxed one below starts
    // at 0.
    EXPECT_EQ(xMail.openingStep, 175);

    accept({.key = 2, .box = 3}, RewardKind::Interior, 80012);
    EXPECT_EQ(xMail.openingStep, 0);
    EXPECT_EQ(getInventoryInteriorHaveNum(80012), 1);
    EXPECT_EQ(netEventCount(), 0) << "the server must not store the item a second time";
}

TEST_F(GuestBookTest, ATicketsListedValueDecidesWhatItDrewAndValuesOutOfRangeAreRefused) {
    // Both tickets draw a 7, and only the value listed with the gift tells what kind it is: 100
    // makes it a dance, and 99, further down, a character.
    accept({.key = 1, .reward = {RewardKind::DrawTicket, 100}}, RewardKind::DrawTicket, 7);
    EXPECT_EQ(xCashShop, CashShop::Dance);
    EXPECT_EQ(xInventoryDance[7], 1);

    // These values lie outside what can be owned. They must be turned down before they are used as
    // an index into an inventory.
    accept({.key = 2}, RewardKind::Character, 99999);
    accept({.key = 3}, RewardKind::Interior, 999999);
    accept({.key = 4}, RewardKind::Song, -1);
    EXPECT_TRUE(xInventoryCharacter.empty());

    accept({.key = 5, .reward = {RewardKind::DrawTicket, 99}}, RewardKind::DrawTicket, 7);
    EXPECT_EQ(xCashShop, CashShop::Character);
    // The drawn character is filed under 55, the key that the reply gave it, and belongs to the
    // player.
    EXPECT_EQ(userCharacter(55).ownerKey, kUserKey);
}

}  // namespace
