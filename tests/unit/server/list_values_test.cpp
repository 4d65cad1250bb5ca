// Values of the lists that the server sends, which the game keeps as they come.

#include "club/characters/street.h"
#include "club/help_marks.h"
#include "club/world_map.h"
#include "runtime/tables/songs.h"
#include "unit/server/message_fixture.h"

namespace {

class ListValuesTest : public MessageTest {};

// Only a song that is playing or done has played for a while.
TEST_F(ListValuesTest, ASongsPlayedSecondsCountOnlyWhileItsRequestPlaysOrIsDone) {
    xWorldMap.clubEntered = true;
    while (xSoundData.size() < 5) xSoundData.add();
    for (const auto& [state, seconds] : {std::pair{1, 30}, {3, 30}, {2, 0}, {5, 0}, {-1, 0}}) {
        receive(Protocol::GetMusicList,
                format(R"("Music": [{"musicIdx": 4, "state": %d, "startTime": 30, "runTime": 7}])", state));
        EXPECT_EQ(toInt(xSoundData[4].request), state);
        EXPECT_EQ(xSoundData[4].elapsedSeconds, seconds) << state;
        EXPECT_EQ(xSoundData[4].accumulatedSeconds, 7);
    }
}

// A mark of a kind that the game does not know belongs to no bubble.
TEST_F(ListValuesTest, AHelpMarkOfNoKnownKindShowsNowhere) {
    xWorldMap.clubEntered = true;
    receive(Protocol::HelpList, R"("SocialList": [{"helpKey": 1, "socialType": 7, "Key": 20},
                                                  {"helpKey": 2, "socialType": 4, "Key": 21}])");
    ASSERT_EQ(xSocialData.size(), 2);
    EXPECT_EQ(getSocialData(HelpKind::Exp, 20), kNone);
    EXPECT_EQ(getSocialData(HelpKind::Exp, 21), 1);
}

// Only kinds 2 and 3 are other users' characters, whose owners the directory learns.
TEST_F(ListValuesTest, OnlyAUsersCharacterAmongTheGuestsIntroducesItsOwner) {
    xWorldMap.clubEntered = xWorldMap.visiting = true;
    receive(Protocol::GetShopNpc, R"("Guest": [
        {"guestType": 5, "guestKey": 1, "guestuserKey": 501, "CharacterKey": 601, "guestMood": 9, "visitTime": 50},
        {"guestType": 2, "guestKey": 2, "guestuserKey": 502, "CharacterKey": 602, "guestMood": 3, "visitTime": 50}])");
    const auto& saved = xMakeWorldMapNpc.savedGuests;
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(toInt(saved[0].kind), 5);
    EXPECT_EQ(toInt(saved[0].mood), 9);
    EXPECT_EQ(saved[0].staySeconds, 0) << "a visited club's guests have stayed no time";
    EXPECT_EQ(getUserData(501), kNone);
    EXPECT_NE(getUserData(502), kNone);
}

}  // namespace
