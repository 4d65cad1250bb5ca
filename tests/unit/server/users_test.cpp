/*
 * Checks the directory of other players, xUserData, and the profile photos that are downloaded for
 * them. Replies are merged into directory entries by readUser or by a message's handler, and a
 * merge keeps some of what is already known. The photo tests draw a profile, which queues a
 * download, and then play the host that completes it. A photo number of kNone marks a user for
 * whom no photo is fetched.
 */
#include "engine/image.h"
#include "runtime/application.h"
#include "runtime/bridge.h"
#include "runtime/files.h"
#include "runtime/game.h"
#include "server/messages/guest_book.h"
#include "server/photos.h"
#include "support/pictures.h"
#include "unit/server/message_fixture.h"

using UsersTest = MessageTest;

TEST_F(UsersTest, ShardsComeFromThePlayerOrTheDirectory) {
    addUser(200).shardingKey = 5;
    EXPECT_EQ(getUserShardingKey(kUserKey), 3);
    EXPECT_EQ(getUserShardingKey(200), 5);
    EXPECT_EQ(getUserShardingKey(201), kNone);
}

TEST_F(UsersTest, RepliesNeverLowerFameNorReplaceAKnownPhoto) {
    // The 9 is not accepted as a photo and leaves kNone, so the next reply can still set 3. From
    // then on the photo is known and the 1 does not replace it, just as a fame of 20 does not
    // lower 50.
    readUser(200, *Reply::parse(R"({"famous2": 50, "photo0": 9})"), {"famous2", "photo0"});
    EXPECT_EQ(userOf(200).photos[0], kNone);
    readUser(200, *Reply::parse(R"({"help_photo0": 3})"), {"help_photo0"});
    readUser(200, *Reply::parse(R"({"Party_famous": 20, "Party_photo0": 1})"), {"Party_famous", "Party_photo0"});
    EXPECT_EQ(xUserData.size(), 1);
    EXPECT_EQ(userOf(200).famous2, 50);
    EXPECT_EQ(userOf(200).photos[0], 3);
}

TEST_F(UsersTest, ActionsSentInAPartyReplaceTheOldOnesAndStopAtThirtyTwoASender) {
    // The reply does not name user 201, yet this old action has to go too, so the clearing must
    // reach beyond the senders in the list.
    addUser(201).actionPopups.add({1, 1, 1});
    std::string list;
    for (int key = 0; key < 40; ++key) {
        list += format(R"(%s{"PopupKey": %d, "SenduserKey": 200, "SenduserNickName": "춤꾼", "ActionNum": 3,
                          "ActionScore": 15})",
                       key ? "," : "", key);
    }
    requestActionList(Route::Direct);
    receive(Protocol::ActionList, R"("RESULT": 0, "ActionPopupList": [)" + list + "]");

    EXPECT_TRUE(userOf(201).actionPopups.empty());
    const XUSERDATA& sender = userOf(200);
    EXPECT_EQ(sender.strNickName, "춤꾼");
    ASSERT_EQ(sender.actionPopups.size(), 32);
    EXPECT_EQ(sender.actionPopups[31].popupKey, 31);
    EXPECT_EQ(sender.actionPopups[31].score, 15);
}

TEST_F(UsersTest, AFullDirectoryDropsNewUsers) {
    // With the directory full, addUser still returns something that can be written to, but it is
    // no entry: 9999 is not found, and the last real user keeps level 0.
    for (int key = 0; key < xUserData.capacity(); ++key) addUser(key);
    addUser(9999).lv = 7;
    EXPECT_EQ(findUser(9999), nullptr);
    EXPECT_EQ(xUserData.back().lv, 0);
}

class PhotosTest : public MessageTest {
protected:
    PhotosTest() {
        director.launch(game);
        writeNativeFileData(kPhotoDownloadFile, engine::Image::filled(128, 128, {255, 0, 0}).encodePng());
    }

    static void show(int userKey) {
        XUSERDATA& user = addUser(userKey);
        // The level serves as a count of showings. Photo 0 is given at the first one only, so a
        // later call keeps what the download left, such as kNone after a failure.
        if (user.lv++ == 0) user.photos[0] = 0;
        drawProfilePhoto(0, 0, userKey);
    }

    // Plays the host until the queue is empty, and gives the number of downloads.
    static int serveDownloads(bool succeed = true) {
        for (int count = 0;; ++count) {
            // The first pump starts the next download, and a state other than Busy means that
            // nothing was waiting. The second pump takes in the result before the next turn.
            prcNetEventPhoto();
            if (xDownLoader.state != DownloadState::Busy) return count;
            AmazonDownLoadRecv(succeed);
            prcNetEventPhoto();
        }
    }

    GameApplication game;
};

TEST_F(PhotosTest, APhotoIsFetchedOnceAndElevenWaitAtMost) {
    // Fifteen users are drawn but only 11 downloads can wait. The other 4 are asked for when they
    // are drawn again, while the 11 fetched ones are not.
    for (int key = 200; key < 215; ++key) show(key);
    EXPECT_EQ(serveDownloads(), 11);
    for (int key = 200; key < 215; ++key) show(key);
    EXPECT_EQ(serveDownloads(), 4);
}

TEST_F(PhotosTest, AFailedPhotoIsNotTriedAgain) {
    show(200);
    EXPECT_EQ(serveDownloads(false), 1);
    show(200);
    EXPECT_EQ(serveDownloads(), 0);
    EXPECT_EQ(userOf(200).photos[0], kNone);
}

TEST_F(PhotosTest, APhotoLargerThanAnyThatIsShownGivesThePlaceholder) {
    int userKey = 200;
    // Each picture gets a user of its own, since the first failure leaves kNone and would keep the
    // second from being downloaded at all.
    for (const std::string& claim : {support::pngClaiming(8192, 8192), support::pngClaiming(30'000, 30'000, false)}) {
        writeNativeFileData(kPhotoDownloadFile, claim);
        show(userKey);
        EXPECT_EQ(serveDownloads(), 1);
        EXPECT_EQ(userOf(userKey).photos[0], kNone);
        show(userKey++);
        EXPECT_EQ(serveDownloads(), 0);
    }
}

TEST_F(PhotosTest, TheHundredAndFirstPhotoTakesThePlaceOfTheFirst) {
    // These are 101 users. The downloads are served after each one because only 11 may wait. User
    // 300 takes the place of 200, so 201 needs no download and 200 needs one.
    for (int key = 200; key <= 300; ++key) {
        show(key);
        serveDownloads();
    }
    show(201);
    EXPECT_EQ(serveDownloads(), 0);
    show(200);
    EXPECT_EQ(serveDownloads(), 1);
}

TEST_F(PhotosTest, AnUploadedPhotoIsRegisteredAndFetchedAnew) {
    show(kUserKey);
    serveDownloads();
    registerUploadedPhoto();
    EXPECT_EQ(sendQueued()["PROTOCOL"], toInt(Protocol::ProfileUpLoad));
    // The upload has not been answered yet, but the old picture is already forgotten, so drawing
    // it costs one download.
    show(kUserKey);
    EXPECT_EQ(serveDownloads(), 1);
}

TEST_F(UsersTest, AgesCountFromTheCalendarsYear) {
    const int year = xCalendar.year;
    xCalendar.year = 2026;
    EXPECT_EQ(getAge(1990), 36);
    EXPECT_EQ(getAge(2015), 11);
    // Without a year the age is counted from 2016: 2016 - 1990 = 26.
    xCalendar.year = 0;  // before the first frame
    EXPECT_EQ(getAge(1990), 26);
    xCalendar.year = year;
}
