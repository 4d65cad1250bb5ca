/*
 * Checks how replies about guests are matched to the state that asked for them. A shop entry must
 * reach only the guest it was requested for, and each visitor reply must leave the street's
 * spawner in a phase it can go on from, unless the game ends. Requests go through the queue, so
 * the test can change the state between sending and answering.
 */
#include "server/messages/guests.h"

#include "club/characters/street.h"
#include "unit/server/message_fixture.h"

namespace {

using GuestMessages = MessageTest;

TEST_F(GuestMessages, AnEntryGetsItsKeyUnlessTheSlotHasChangedHands) {
    // A reference to the slot, not a copy: the assignment further down replaces the guest that the
    // second request was made for.
    XSHOPNPC& guest = xShopNpc[1] = newNpc({.characterIndex = 7});
    requestShopIn(guest, GuestEntry::FromQueue);
    const Reply request = sendQueued();
    EXPECT_EQ(request.text("strNickName"), "NPC");
    EXPECT_EQ(request["Character_Index"], 7);
    EXPECT_EQ(request["photo0"], kNone);
    answerQueued(R"("guestKey": 41)");
    EXPECT_EQ(guest.guestKey, 41);

    requestShopIn(guest, GuestEntry::FromQueue);
    sendQueued();
    guest = newNpc({.characterIndex = 8});
    answerQueued(R"("guestKey": 42)");
    // Key 42 was meant for the former guest, so the new one must not take it.
    EXPECT_EQ(guest.guestKey, 0);
}

// A refusal that does not end the game lets the street go on with the next passer-by.
TEST_F(GuestMessages, TheVisitorReplyMovesTheSpawnerOn) {
    const struct {
        const char* reply;
        SpawnPhase phase;
        const char* notice;
    } cases[] = {{R"("RESULT": 0, "guestuserKey": 5, "CharacterKey": 50, "Character_Index": 3, "strNickName": "미나")",
                  SpawnPhase::Ready, ""},
                 {R"("RESULT": 1)", SpawnPhase::Idle, "(180)실패\n"},
                 {R"("RESULT": 2)", SpawnPhase::Idle, ""},
                 {R"("RESULT": 7)", SpawnPhase::Idle, ""},
                 {R"("RESULT": 4)", SpawnPhase::AskingServer, ""}};
    for (const auto& [reply, phase, notice] : cases) {
        SCOPED_TRACE(reply);
        // Set again for each row, since the row before may have left the phase at Ready or Idle.
        xMakeWorldMapNpc.phase = SpawnPhase::AskingServer;
        requestVisitor(VisitorKind::Friend);
        EXPECT_EQ(sendQueued()["npcType"], 1);
        answerQueued(reply);
        EXPECT_EQ(xMakeWorldMapNpc.phase, phase);
        EXPECT_EQ(takePopup(Popup::Notice), notice);
    }
    EXPECT_EQ(userOf(xMakeWorldMapNpc.visitorKey).strNickName.view(), "미나");
    EXPECT_EQ(userCharacter(50).index, 3);
    EXPECT_NE(userCharacter(50).ownerKey, 5);  // the visitor reply leaves the owner as it was
    // takePopup closes only a popup of the type asked for, so the fatal one of RESULT 4 is still
    // open here. That row has to stay last.
    EXPECT_EQ(takePopup(Popup::Fatal), "서버점검중입니다.");
}

}  // namespace
