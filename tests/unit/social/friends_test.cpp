/*
 * Drives the friends screen and the dialogs around it: lists, editing, blocking, reports, roses,
 * mini profiles, the guest book and a passer-by's instant entry. A test usually queues a request,
 * answers it with a canned reply, draws the screen, and then presses a point on it. Drawing comes
 * before the press because the controls belong to what was last drawn. Screens, lists, touches and
 * the last sound are kept in globals, so a test puts them into the state it needs before each
 * step. Requests are checked by reading the queue's head through sendQueued.
 */
#include "social/friends.h"

#include "club/floor/map.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "engine/canvas.h"
#include "engine/node.h"
#include "progress/daily_bonus.h"
#include "progress/menu_locks.h"
#include "runtime/frame.h"
#include "runtime/game.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/events.h"
#include "runtime/tables/interior.h"
#include "runtime/tables/levels.h"
#include "runtime/tables/tuning.h"
#include "runtime/typed_text.h"
#include "server/messages/friends.h"
#include "server/messages/roses.h"
#include "social/friends/accuse.h"
#include "social/friends/block_list.h"
#include "social/guest_book.h"
#include "social/invitations.h"
#include "social/profiles.h"
#include "social/profiles/common.h"
#include "social/rose.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kOperator = 1;
constexpr int kOther = 7;

// One row of a friends list reply. Values that are left out go to the server's list as 0, as in
// {kOperator}.
struct Listed {
    int key;
    int intimacy = 0;
    int level = 0;
    int fame = 0;
};

class FriendsTest : public MessageTest {
protected:
    FriendsTest() {
        support::loadRealTables();
        // The scene owns the layer and xGame holds only a pointer to it.
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        xWorldMap.operatorKey = kOperator;
    }

    static void answer(const std::string& members) {
        // The head of the queue goes out first, so that the reply has a request to belong to. With
        // several requests waiting, successive calls answer them in the order in which they were
        // queued.
        sendQueued();
        answerQueued(members);
    }

    static void answerList(const std::vector<Listed>& users) {
        std::string elements;
        for (const auto& [key, intimacy, level, fame] : users) {
            elements += format(R"(%s{"friend_userKey": %d, "friendly": %d, "lv": %d, "famous": %d})",
                               elements.empty() ? "" : ",", key, intimacy, level, fame);
        }
        answer(R"("FriendlyList": [)" + elements + "]");
    }

    static std::vector<int> shownKeys() {
        std::vector<int> keys;
        for (const FriendEntry& row : xFriend.rows) keys.push_back(row.userKey);
        return keys;
    }

    // The key handlers read the touch from these globals, and for that reason they are given an
    // empty ScreenTouch.
    static void press(void (*key)(const ScreenTouch&), Point at) {
        xTouch = {at.x, at.y, 2, 2};
        touchType = TouchType::Began;
        touchTypeTemp = TouchEvent::Press;
        key({});
    }

    // The release falls on the same point as the press. List rows and card icons answer only then,
    // while buttons answer the press alone.
    static void tap(void (*key)(const ScreenTouch&), Point at) {
        press(key, at);
        touchType = TouchType::Ended;
        touchTypeTemp = TouchEvent::Release;
        key({});
        xWorldMap.swallowTouch = false;  // as the touch routing does at a release
    }
};

TEST_F(FriendsTest, TheOperatorLeadsTheFriendsAndIsNoAcquaintance) {
    const std::vector<Listed> users{{2, 5, 30, 1}, {kOperator}, {3, 9, 10, 2}, {4, 1, 20, 3}};
    // Both lists are queued here, so the first reply below fills the acquaintances and the second
    // one the friends. The order at first is by intimacy: 9, 5, 1 gives 3, 2, 4.
    initJiInList();
    initFriendList();
    answerList(users);
    EXPECT_THAT(shownKeys(), ElementsAre(3, 2, 4));
    answerList(users);
    EXPECT_THAT(shownKeys(), ElementsAre(kOperator, 3, 2, 4));
    // The reply says nothing of dances; the operator's come from the tuning table.
    EXPECT_EQ(xFriend.rows[0].dances[9], tuning(Tuning::OperatorDanceBySlot, 9));

    // The operator has level and fame 0 and stays first all the same. The others follow by level
    // 30, 20, 10 and then by fame 3, 2, 1.
    setFriendListSort(FriendSort::Level);
    EXPECT_THAT(shownKeys(), ElementsAre(kOperator, 2, 4, 3));
    setFriendListSort(FriendSort::Fame);
    EXPECT_THAT(shownKeys(), ElementsAre(kOperator, 4, 3, 2));
}

TEST_F(FriendsTest, AListIsCutAtItsCapacity) {
    std::vector<Listed> users;
    // Of the 510 users 502 become rows. The rest are still entered in the directory, as the last
    // one, 1509, shows.
    for (int key = 1000; key < 1510; ++key) users.push_back({key});
    initFriendList();
    answerList(users);
    EXPECT_EQ(xFriend.rows.size(), 502);
    EXPECT_TRUE(userOf(1509).isFriend);  // known beyond what the list shows
}

TEST_F(FriendsTest, ThemeClubsKeepWhatTheirListDoesNotSay) {
    constexpr int kThemeClub = 90;
    addUser(kThemeClub).unLimitedStage = 7;
    // The reply gives a level and no unLimitedStage, so the 7 that was known before has to survive
    // it.
    receive(Protocol::ThemeList, R"("ThemeList": [{"friend_userKey": 90, "lv": 4}])");
    EXPECT_EQ(userOf(kThemeClub).unLimitedStage, 7);
    EXPECT_EQ(userOf(kThemeClub).lv, 4);
    EXPECT_EQ(xFriend.themeFriends.size(), 1);
}

TEST_F(FriendsTest, AListThatArrivesUnderTheThemeTabLeavesTheThemeClubsShown) {
    constexpr int kThemeClub = 90;
    xFriend.themeFriends.add({.userKey = kThemeClub});
    xFriend.tab = FriendView::Acquaintances;
    // This queues the acquaintances' list. The tab changes before the reply comes, so users 2 and
    // 3 must not replace the theme club in the rows.
    initFriend();
    xFriend.view = xFriend.tab = FriendView::Themes;
    initFriend();
    answerList({{2, 5}, {3, 9}});
    EXPECT_THAT(shownKeys(), ElementsAre(kThemeClub));
}

TEST_F(FriendsTest, ANewListLeadsOnFromTheVisitedClub) {
    xWorldMap.visiting = true;
    xWorldMap.ownerKey = 3;
    xFriend.selected = 0;  // a row of the list from which the club was visited
    initFriendList();
    answerList({{kOperator}, {2, 5}, {3, 9}});
    // The operator takes row 0, and club 3 with intimacy 9 comes before 2 with 5. The selection
    // therefore moves to row 1, where the visited club now stands.
    EXPECT_EQ(xFriend.selected, 1);
    xWorldMap.visiting = false;
}

TEST_F(FriendsTest, RanksAreComparedWithYesterdaysAllDay) {
    const auto changesOn = [](int day, const std::vector<Listed>& users) {
        xTodayBonus.day = day;
        initJiInList();
        answerList(users);
        std::vector<int> changes;
        for (int key = 2; key <= 5; ++key) changes.push_back(userOf(key).rankChange);
        return changes;
    };
    changesOn(1, {{2}, {3}, {4}});
    // Yesterday's order was 2, 3, 4. User 2 falls from first to third (-2), 3 stays, 4 rises by 2,
    // and 5 was not listed.
    EXPECT_THAT(changesOn(2, {{4}, {3}, {2}, {5}}), ElementsAre(-2, kRankUnchanged, 2, kRankNew));
    // By this order user 2 would be down by 1 only. The changes were settled by the day's first
    // list and later lists leave them as they are.
    EXPECT_THAT(changesOn(2, {{5}, {2}, {3}, {4}}), ElementsAre(-2, kRankUnchanged, 2, kRankNew));
}

TEST_F(FriendsTest, TheRelationshipBarRunsFromGradeToGrade) {
    xRelationShipData.clear();
    // The grades begin at 5, 10 and 30. An intimacy of 2 is below the first but counts as grade 0,
    // at 2 of 10. At 25 the bar has gone 15 of the 20 steps from 10 to 30, which is 75 percent.
    // Past the last grade it stays full, and the span must not become 0 there because it is
    // divided by.
    for (const int minimum : {5, 10, 30}) xRelationShipData.add({.minIntimacy = minimum});
    const auto barAt = [](int intimacy) {
        const auto [grade, goal, progress, span] = relationshipAt(intimacy);
        return std::array{grade, goal, 100 * progress / span};
    };
    EXPECT_THAT(barAt(2), ElementsAre(0, 10, 20));
    EXPECT_THAT(barAt(10), ElementsAre(1, 30, 0));
    EXPECT_THAT(barAt(25), ElementsAre(1, 30, 75));
    EXPECT_THAT(barAt(9999), ElementsAre(2, 30, 100));
}

TEST_F(FriendsTest, TheFriendMarkStaysOnlyWhileTheServerAgrees) {
    // Each case gives the RESULT, whether the mark stays, and the notice. With 2 the server
    // already has the friend, so the mark is right and stays, although the request itself was
    // refused.
    const std::tuple<int, bool, const char*> cases[] = {{1, false, "친구추가(1)실패\n"},
                                                        {4, false, "100명 이상 등록하실수 없습니다."},
                                                        {2, true, "이미 등록된 유저입니다."},
                                                        {0, true, "친구 추가 완료."}};
    for (const auto& [result, marked, notice] : cases) {
        ASSERT_TRUE(addFriend(kOther, 0));
        answer(format(R"("RESULT": %d)", result));
        EXPECT_EQ(takePopup(Popup::Notice), notice);
        EXPECT_EQ(userOf(kOther).isFriend, marked) << result;
    }
    // The refusal comes first, while the mark from the last case above is still set; the accepted
    // deletion then removes it.
    for (const int result : {2, 0}) {
        requestEditJiIn(kOther, RelationChange::Delete);
        answer(format(R"("RESULT": %d)", result));
        EXPECT_EQ(userOf(kOther).isFriend, result != 0);
    }
    // The player and the operator are turned down before anything is queued.
    EXPECT_FALSE(addFriend(kUserKey, 0));
    EXPECT_FALSE(addFriend(kOperator, 0));
    EXPECT_EQ(netEventCount(), 0);
}

// The backend takes help and song requests from friends only; the counts of the list before the change must not
// offer them at that club, wherever the player visits it from.
TEST_F(FriendsTest, OneWhomThePlayerBlocksDeletesOrReportsIsOfferedNoHelpNorInvitationUntilTheNextList) {
    const auto listCounts = [] {
        initFriendList();
        answer(R"("FriendlyList": [{"friend_userKey": 7, "social_Heart": 1, "social_Pop": 1, "social_Help": 3,
                                    "social_Song": 1}])");
    };
    const auto barHelp = [] {
        XEVENTBOX box;
        return helpBubble(box, HelpKind::Gold, 5);
    };
    xPlayer.socialHelp = 30;
    xWorldMap.visiting = true;
    xWorldMap.ownerKey = kOther;
    const std::function<void()> changes[] = {
        [] { requestEditJiIn(kOther, RelationChange::Block); },
        [] { requestEditJiIn(kOther, RelationChange::Delete); },
        [] { requestFriendAccuse(kOther, 0, "1.언어 폭력"); },
    };
    for (const auto& change : changes) {
        // A new list brings back the counts that the change in the previous turn wiped out.
        listCounts();
        ASSERT_EQ(barHelp(), Bubble::BarHelp);
        const auto invitable = [] { return std::ranges::count(xInvite.candidates, kOther, &FriendEntry::userKey); };
        ASSERT_EQ(invitable(), 1);
        change();
        // These checks come before the answer: the counts are cleared when the request is made,
        // not when the server confirms it.
        EXPECT_EQ(barHelp(), Bubble::None);
        EXPECT_EQ(invitable(), 0) << "the backend takes invitations only to friends";
        const XUSERDATA& user = userOf(kOther);
        EXPECT_THAT((std::array{user.socialHeart, user.socialPop, user.socialHelp, user.socialSong}),
                    ElementsAre(0, 0, 0, 0));
        // The request has to be answered, or the next turn's list reply would meet this one at the
        // head of the queue.
        answer(R"("RESULT": 0)");
    }
    listCounts();
    // Unblocking is the one change here that keeps the counts, so the help is still offered.
    requestEditJiIn(kOther, RelationChange::Unblock);
    EXPECT_EQ(barHelp(), Bubble::BarHelp);
}

TEST_F(FriendsTest, NoRoseIsSentUntilOneIsBought) {
    addUser(kOther);
    freeLoadImg(Screen::Friends, true);
    openRose(kOther);
    drawRose();
    // This closes the rose dialog and leads back to the friends screen it was opened over.
    press(keyRose, {cx + 292, cy - 208});
    EXPECT_TRUE(onScreen(Screen::Friends));
    EXPECT_EQ(netEventCount(), 0) << "closing fetches no list";

    openRose(kOther);
    drawRose();
    press(keyRose, {640, 536});
    EXPECT_EQ(takePopup(Popup::Notice), "장미꽃이 부족합니다.");
    EXPECT_EQ(netEventCount(), 0);

    requestBuyRose(2);
    EXPECT_EQ(sendQueued().text("item_id"), "rose2");
    answerQueued(R"("rose": 3)");
    press(keyRose, {640, 536});
    // The reply carries both the roses that are left and the new intimacy, so one answer brings
    // the player and the friend up to date.
    answer(R"("rose": 2, "friendly": 20)");
    EXPECT_EQ(xPlayer.rose, 2);
    EXPECT_EQ(userOf(kOther).friendly, 20);
    EXPECT_TRUE(onScreen(Screen::Friends));
    EXPECT_EQ(netEventCount(), 0) << "the list is not fetched again";
}

TEST_F(FriendsTest, ClosedContentSaysSoAndOpensNothing) {
    addUser(kOther);
    freeLoadImg(Screen::Friends, true);
    xFriend.view = xFriend.tab = FriendView::Friends;
    xFriend.rows.add({.userKey = kOther});
    xEventStateData.friendScreenLocked = true;
    drawJiInList();
    constexpr Point kFirstRose{317, 362};
    // The rose is an icon on a card and answers the release, so a press alone would show neither
    // the notice nor the rose screen.
    tap(keyJiInList, kFirstRose);
    EXPECT_EQ(takePopup(Popup::Notice), "해당 컨텐츠는 잠금 상태 입니다.");
    EXPECT_FALSE(onScreen(Screen::Rose));
    xEventStateData.friendScreenLocked = false;
    drawJiInList();
    // The last effect stays set until another one sounds. Setting it to 0 first makes the check
    // below tell whether this tap made any.
    xSound.lastEffect = 0;
    tap(keyJiInList, kFirstRose);
    EXPECT_TRUE(onScreen(Screen::Rose));
    EXPECT_EQ(xSound.lastEffect, 0) << "nor does a card's icon";

    // The gift box, a tab of the player's own guest book.
    freeLoadImg(Screen::Mail, true);
    xMail.tab = MailTab::Posts;
    xSystemLock[toInt(SystemLock::Gifts)] = true;
    drawMail();
    constexpr Point kGiftTab{cx + 10, cy - 291};
    // A tab answers the press, so no release is needed here.
    press(keyMail, kGiftTab);
    EXPECT_EQ(takePopup(Popup::Notice), "해당 컨텐츠는 잠금 상태 입니다.");
    EXPECT_EQ(xMail.tab, MailTab::Posts);
    xSystemLock = {};
    xWorldMap.visiting = true;
    // Whose book it is decides which tabs are drawn, so the screen is drawn again after each
    // change of visiting and before the next press.
    drawMail();
    const int queued = netEventCount();  // the posts' first page
    press(keyMail, kGiftTab);
    EXPECT_EQ(xMail.tab, MailTab::Posts) << "no gift box in another's book";
    EXPECT_EQ(netEventCount(), queued);
    xWorldMap.visiting = false;
    drawMail();
    press(keyMail, kGiftTab);
    EXPECT_EQ(xMail.tab, MailTab::Gifts);
}

TEST_F(FriendsTest, AnEditedCardKeepsItsSocialFlagsClearOfItsButtons) {
    addUser(kOther);
    freeLoadImg(Screen::Friends, true);
    xFriend.view = xFriend.tab = FriendView::Friends;
    xFriend.rows.add({.userKey = kOther});
    // Below the first card's intimacy line; the flags are 40 px, the edit buttons 78 x 54.
    const engine::Rect lowerPanel{cx - 415 - 132, cy + 72 + 60, 264, 150};
    const auto drawnOfSize = [&](int width, int height) {
        sweepFrame();
        drawJiInList();
        std::vector<engine::Rect> found;
        for (const engine::Quad& quad : director.record().quads()) {
            const engine::Rect box = quad.bounds();
            // The record holds bare quads, so a flag or a button is known only by its exact size
            // and by touching the panel. A change of either size in the layout needs the same
            // change in the calls below.
            if (box.width == width && box.height == height && !lowerPanel.intersection(box).empty())
                found.push_back(box);
        }
        return found;
    };
    EXPECT_EQ(drawnOfSize(40, 40).size(), 3);

    // Editing adds the two buttons to the same card and keeps the three flags. No flag may overlap
    // a button, or the two could not be told apart by a tap.
    xFriend.view = FriendView::Editing;
    const std::vector<engine::Rect> flags = drawnOfSize(40, 40);
    const std::vector<engine::Rect> buttons = drawnOfSize(78, 54);
    EXPECT_EQ(flags.size(), 3);
    ASSERT_EQ(buttons.size(), 2) << "삭제 and 차단";
    for (const engine::Rect& flag : flags) {
        for (const engine::Rect& button : buttons) EXPECT_TRUE(flag.intersection(button).empty());
    }
}

// A card is a list row: its icons and the rest of it answer the release, and only pressed buttons sound.
TEST_F(FriendsTest, ACardIsTappedWithoutTheButtonSound) {
    addUser(kOther);
    freeLoadImg(Screen::Friends, true);
    xFriend.view = xFriend.tab = FriendView::Friends;
    xFriend.rows.add({.userKey = kOther});
    const auto tapCard = [](Point at) {
        xSound.lastEffect = 0;
        drawJiInList();
        tap(keyJiInList, at);
        return xSound.lastEffect;
    };
    EXPECT_EQ(tapCard({317, 362}), 0) << "the rose";
    // The tap on the rose has opened its screen, so the friends screen is put back before the card
    // itself is tapped.
    xWorldMap.screen = Screen::Friends;
    playState = PlayState::None;
    // This point is on the card but on none of its icons, so the tap visits the friend's club.
    EXPECT_EQ(tapCard({cx - 415, cy + 150}), 0);
    EXPECT_TRUE(xWorldMap.visiting);
    EXPECT_EQ(xWorldMap.ownerKey, kOther);
}

// The spinner shows that a list is on its way; the screen's controls work all the same.
TEST_F(FriendsTest, TheScreenClosesWhileItsListIsOnItsWay) {
    freeLoadImg(Screen::Friends, true);
    openScreen(Screen::Friends);
    ASSERT_TRUE(xFriend.loading);
    drawJiInList();
    // The list's request is still unanswered here, and the close button has to work in spite of
    // it.
    press(keyJiInList, {cx + 510, cy - 315});
    EXPECT_TRUE(onScreen(Screen::Floor));
}

TEST_F(FriendsTest, AReportSendsTheChosenReasonWithTheLastTextGiven) {
    XUSERDATA& reported = addUser(kOther);
    // The report carries the nickname and the sharding key as they stand in the directory, and
    // both are checked in the request below.
    reported.strNickName = "말썽꾼";
    reported.shardingKey = 4;
    loadPictures({Atlas{0}});  // 취소 and 확인
    freeLoadImg(Screen::Friends, true);
    xFriend.view = FriendView::Editing;
    openAccuse(kOther);
    EXPECT_EQ(xFriendAccuse.text.str(), "1.언어 폭력");

    constexpr Point kSelector{cx, cy - 70};
    // The last reason in the opened list lies at almost the same height as the confirm button, so
    // the list is closed again before the tap that confirms.
    constexpr Point kLastReason{cx, cy + 175};
    constexpr Point kConfirm{cx + 100, cy + 174};
    const auto tapOnDialog = [](Point at) {
        drawJiInList();
        tap(keyJiInList, at);
    };
    submitTypedText(TextInput::ReportReason, "처음 쓴 말");
    tapOnDialog(kSelector);
    tapOnDialog(kLastReason);
    EXPECT_EQ(xFriendAccuse.text.str(), "6.기타") << "a reason replaces what was typed";
    // One letter over the limit of 50 gives the notice. The shorter text after it is accepted and
    // is the one that is sent.
    submitTypedText(TextInput::ReportReason, std::string(51, 'a'));
    EXPECT_EQ(takePopup(Popup::Notice), "한글영문(50자이내)");
    submitTypedText(TextInput::ReportReason, "줄을 서지 않아요");
    tapOnDialog(kSelector);
    tapOnDialog(kSelector);  // closes the list, and chooses nothing
    tapOnDialog(kConfirm);
    EXPECT_FALSE(xFriendAccuse.open);
    EXPECT_TRUE(xWorldMap.connecting);
    const Reply report = sendQueued();
    // The reasons are counted from 0, so "6.기타" goes out as 5.
    EXPECT_EQ(report["Type"], 5) << "typing keeps the reason";
    EXPECT_EQ(report.text("Content"), "줄을 서지 않아요");
    EXPECT_EQ(report["blacklist_userKey"], kOther);
    EXPECT_EQ(report.text("blacklist_strNickName"), "말썽꾼");
    EXPECT_EQ(report["blacklist_shardingKey"], 4);
    answerQueued();
    // The spinner set by confirming goes out only with the server's answer.
    EXPECT_EQ(takePopup(Popup::Notice), "신고 처리 되었습니다.");
    EXPECT_FALSE(xWorldMap.connecting);
}

TEST_F(FriendsTest, AnUnblockedRowGoesAtOnceAndClosingAsksForTheTabAgain) {
    freeLoadImg(Screen::Friends, true);
    xFriend.tab = FriendView::Friends;
    xFriend.view = FriendView::Editing;
    initBlockList();
    // The same field tells the lists apart: 1 asks for the blocked users here, and 2 for the
    // friends when the dialog closes below.
    EXPECT_EQ(sendQueued()["Type"], 1);
    answerQueued(R"("FriendlyList": [{"friend_userKey": 7}, {"friend_userKey": 8}])");
    ASSERT_EQ(xBlockList.rows.size(), 2);

    drawJiInList();
    xSound.lastEffect = 0;
    tap(keyJiInList, {cx + 236, cy - 150});
    EXPECT_EQ(xSound.lastEffect, 0) << "a row of a list makes no sound";
    // The row is gone before the request has even been sent, and the refusal with RESULT 1 further
    // down does not bring it back.
    ASSERT_EQ(xBlockList.rows.size(), 1);
    EXPECT_EQ(xBlockList.rows[0].userKey, 8);
    const Reply unblock = sendQueued();
    EXPECT_EQ(unblock["Type"], 0);
    EXPECT_EQ(unblock["friend_userKey"], 7);
    answerQueued(R"("RESULT": 1)");
    EXPECT_EQ(takePopup(Popup::Notice), "(실패코드 : 143)");
    EXPECT_EQ(xBlockList.rows.size(), 1) << "the row stays away";

    drawJiInList();
    // The close button answers the press. The last effect is still 0 from the tap on the row, so
    // the sound found below can only be this button's.
    press(keyJiInList, {cx + 306, cy - 258});
    EXPECT_EQ(xSound.lastEffect, toInt(Sound::Tap)) << "a button does";
    EXPECT_FALSE(xBlockList.open);
    EXPECT_EQ(xFriend.view, FriendView::Editing);
    EXPECT_EQ(sendQueued()["Type"], 2);
}

// The server takes an answer only to a post of the owner's own book, and refuses it elsewhere with the game's end.
TEST_F(FriendsTest, AnUnsentAnswerWaitsInTheOwnBookButIsNotTakenToAnother) {
    freeLoadImg(Screen::Mail, true);
    constexpr Point kSendButton{cx + 506, cy - 192};
    for (const bool visiting : {false, true}) {
        // The draft is written anew in each turn, since the first turn sends it and the second one
        // has to start with text to lose.
        xMail.draft = {.text = "답", .isReply = true, .postKey = 9, .postWriterKey = kOther};
        xWorldMap.visiting = visiting;
        xWorldMap.ownerKey = visiting ? kOther : kUserKey;
        // Opening the book decides what becomes of the draft: it is kept in the player's own book
        // and emptied in another's.
        openMail(MailTab::Posts);
        drawMail();
        // With these requests still waiting, sendQueued would give a list request instead of the
        // answer, and the count of 0 for a visitor would not hold.
        dropWaitingNetEvents();  // the lists of the book
        press(keyMail, kSendButton);
        if (visiting) {
            EXPECT_EQ(netEventCount(), 0);
            EXPECT_TRUE(xMail.draft.text.empty());
            continue;
        }
        const Reply request = sendQueued();
        EXPECT_EQ(request["type"], 1);
        EXPECT_EQ(request["Visitorbook_Key"], 9);
        EXPECT_EQ(request["userKey"], kUserKey);
        answerQueued();
    }
}

TEST_F(FriendsTest, ALateProfileDoesNotTakeOverTheNextCard) {
    loadImg(imgClr);
    // This card is closed before its profile arrives. Its request stays in the queue ahead of the
    // next card's, so the reply with character 70 comes first and must not be shown on the second
    // card.
    openMiniProfile(kOther, 0, Screen::Mail);
    drawMiniProfile();
    // The target of the back key is set by drawing the card, so it can be read only after
    // drawMiniProfile.
    press(keyMiniProfile, xBackKey.target.center());
    EXPECT_TRUE(onScreen(Screen::Mail));

    openMiniProfile(kOther + 1, 0, Screen::Floor);
    answer(R"("mainCharacter": 70)");
    EXPECT_FALSE(xGuestProfile.loaded);
    answer(R"("mainCharacter": 80)");
    EXPECT_TRUE(xGuestProfile.loaded);
    EXPECT_EQ(xGuestProfile.characterKey, 80);
}

TEST_F(FriendsTest, APartyMembersCardLeavesTheIntimacyAloneAndOffersPang) {
    addUser(kOther).friendly = 120;
    openMiniProfile(kOther, 0, Screen::Floor, true);
    // The reply gives no intimacy, and the 120 already in the directory must not be overwritten by
    // a default.
    answer(R"("mainCharacter": 70)");
    drawMiniProfile();
    EXPECT_EQ(userOf(kOther).friendly, 120);
    EXPECT_NE(xProfileControls.couplePang, kNoTouch);
}

TEST_F(FriendsTest, InstantEntryIsRefusedBeforeAnythingIsPaid) {
    XSHOPNPC& passerBy = xWorldMapNpc[0] = newNpc({.characterIndex = 5});
    // The passer-by is on the street and of grade 5, for which entry costs 220 beats: 219 are
    // refused below, and 220 leave 0.
    passerBy.type = NpcType::Street;
    xCharacterData[5].grade = 5;
    setFloorSize(0);
    xDoor.tile = floorOrigin() + Tile{8, 4};
    // The walkable tiles are worked out from the object layer by this call. Every later change to
    // a tile needs it again, or the door would be judged by the old floor.
    checkMapDataAstar(Layer::Object);
    openGuestProfile(passerBy);
    drawGuestProfile();
    // Pressing the button checks the capacity and whether somebody is entering already;
    // letGuestIn, called directly below, is the step that checks the beats and the way in, and
    // then pays.
    const auto ask = [] { press(keyGuestProfile, xProfileControls.instantEntry.center()); };

    xWorldMap.guestCount = tuning(Tuning::InstantEntryCapacity);
    ask();
    EXPECT_EQ(takePopup(Popup::Notice), "더이상 입장하실수 없습니다.");

    xWorldMap.guestCount = 0;
    xPlayer.beat = 219;
    letGuestIn();
    EXPECT_NE(takePopup(Popup::NoBeats), "");
    EXPECT_EQ(netEventCount(), 0);

    xPlayer.beat = 220;
    // A table on the tile inside the door blocks the way. The beats are still 220 afterwards, so
    // the way is checked before the payment.
    placedAt(Layer::Object, tileInsideDoor())->code = interiorCode(InteriorKind::Table, 1);
    checkMapDataAstar(Layer::Object);
    letGuestIn();
    EXPECT_EQ(takePopup(Popup::Notice), "입구가 막혀있습니다.");
    EXPECT_EQ(xPlayer.beat, 220);
    placedAt(Layer::Object, tileInsideDoor())->code = 0;
    checkMapDataAstar(Layer::Object);
    letGuestIn();
    EXPECT_EQ(xPlayer.beat, 0);
    // The profile keeps the address of this very entry of xWorldMapNpc, so the entry must stay
    // where it is while the guest is coming in.
    EXPECT_EQ(xGuestProfile.entering, &passerBy);
    ask();
    EXPECT_EQ(takePopup(Popup::Notice), "즉시 입장중인 게스트가 있습니다.");
}

}  // namespace
