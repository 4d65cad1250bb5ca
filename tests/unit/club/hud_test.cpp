/*
 * Checks the club HUD from outside, through the global state it shares with the rest of the game.
 * A typical test sets fields such as the quest step or the visiting flag, runs frames with tick,
 * presses a button at the area those frames laid out, and then reads the popup or the button
 * areas. The order matters: a press before the first frame would use areas that are not laid out
 * yet. The last tests skip the buttons and call the counter, clock, info bar and visitor card
 * functions directly.
 */
#include "club/hud/hud.h"

#include <filesystem>

#include "base/files.h"
#include "club/effects/rewards.h"
#include "club/hud/notices.h"
#include "club/hud/party_hud.h"
#include "club/hud/sections.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "engine/node.h"
#include "progress/dialog.h"
#include "progress/menu_locks.h"
#include "progress/quests.h"
#include "runtime/files.h"
#include "runtime/pictures.h"
#include "runtime/tables/tuning.h"
#include "server/users.h"
#include "social/party.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::HasSubstr;

class HudTest : public MessageTest {
protected:
    HudTest() {
        // The club's atlas comes with the downloaded resources.
        std::filesystem::create_symlink(base::contentFolder() + "unpacked/packimg4.chs", nativePath("packimg4.chs"));
        loadPictures(
            {Atlas{0}, Atlas{4}, imgEditIcon, imgDanceShopIcon, imgCharacterShopIcon, imgEtcUiBg, imgMessageIcon});
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        initMenuLock();
        xGame.ticks = 1;
        // Each test starts outside any party; one that needs a party sets its own key.
        xPartyTime.partyKey = kNone;
    }

    // Runs whole HUD frames. It does not advance a dialog's closing ticks, so a test that needs
    // them to move changes them itself.
    static void tick(int count) {
        for (int i = 0; i < count; ++i) {
            prcUi();
            prcSwitchMenu();
            drawWorldMapUi();
        }
    }

    // Starts a touch at the centre of the area and returns whether the HUD took it. A locked
    // button still takes its press, so true does not mean that something opened.
    static bool pressOn(const XTOUCH& area) {
        xTouch = {area.center().x, area.center().y, 2, 2};
        touchType = TouchType::Began;
        return keyWorldMapUi();
    }

    // A live reference: the next frame may move these areas. A test that needs an earlier position
    // copies it first.
    HudButtons& buttons = xWorldMapUi.buttons;
    XQUESTLINE& mainLine = xQuest.lines[kMainLine];
};

// The stage editor's lock hangs on step 36: it is closed at 35 even while that step runs, open at
// 36 once the state is New, and open at 37 whatever the state.
TEST_F(HudTest, QuestLockOpensOnceItsStepHasOpened) {
    const struct {
        int step;
        QuestState state;
        bool closed;
    } cases[] = {{35, QuestState::Running, true},
                 {36, QuestState::Closed, true},
                 {36, QuestState::New, false},
                 {37, QuestState::Closed, false}};
    for (const auto& [step, state, closed] : cases) {
        mainLine = {.step = step, .state = state};
        EXPECT_EQ(checkMenuLock(MenuLock::StageEdit), closed) << step;
    }
    mainLine = {};
    EXPECT_TRUE(mayOpen(MenuLock::Edit));
    EXPECT_TRUE(mayOpen(MenuLock::Shop));
}

TEST_F(HudTest, LockedButtonsSayWhyAndOpenNothing) {
    xQuestData[kMainLine].steps[44] = {.unlock = 9, .title = "첫 파티"};
    tick(1);
    EXPECT_TRUE(pressOn(buttons.party));
    EXPECT_EQ(takePopup(Popup::Notice), "첫 파티(Lv.9)\n진행후 오픈됩니다.");

    // Step 45 is past the quest lock set up on step 44, so the second notice can only come from
    // the system lock.
    mainLine.step = 45;
    xSystemLock[toInt(SystemLock::Party)] = true;
    EXPECT_TRUE(pressOn(buttons.party));
    EXPECT_THAT(takePopup(Popup::Notice), HasSubstr("잠금"));
    EXPECT_TRUE(onScreen(Screen::Floor));
}

TEST_F(HudTest, FadesInAndMakesWayForADialog) {
    initWorldMapUi();
    EXPECT_EQ(hudAlpha(), 0);
    playState = PlayState::Dialog;
    // 24 frames are enough for both the full fade and the slide, which takes the friends button
    // past the bottom edge and the photo button past the top.
    tick(24);
    EXPECT_EQ(hudAlpha(), 255);
    EXPECT_GT(buttons.friends.y, lcdH);
    EXPECT_LT(buttons.photo.y + buttons.photo.h, 0);

    // At 20 closing ticks the HUD still stays away, however many frames run; at 21 it starts back,
    // and 24 frames later the slide is 0.
    xDialog = {.state = DialogState::Closing, .closingTicks = 20};
    tick(5);
    EXPECT_EQ(xWorldMapUi.slide, 900);
    ++xDialog.closingTicks;
    tick(24);
    EXPECT_EQ(xWorldMapUi.slide, 0);
}

TEST_F(HudTest, MenuItemsRiseInTurnAndSilenceTheShortcuts) {
    tick(1);
    const XTOUCH dances = buttons.shortcuts[1];
    pressOn(buttons.corner);
    tick(1);
    EXPECT_FALSE(pressOn(dances));

    // Six frames after the press the first item is on screen while the second is still below the
    // edge. After 28 all of them rest at the same height.
    tick(5);
    EXPECT_LT(buttons.menuItems[0].y, lcdH);
    EXPECT_GT(buttons.menuItems[1].y, lcdH);
    tick(22);
    for (const XTOUCH& item : buttons.menuItems) EXPECT_EQ(item.center().y, 658);
}

TEST_F(HudTest, ShortcutsStayUnderTheRisenItemsAndAnswerAsSoonAsTheMenuCloses) {
    tick(1);
    pressOn(buttons.corner);
    tick(30);
    for (const XTOUCH& shortcut : buttons.shortcuts) EXPECT_GT(shortcut.w, 0);
    pressOn(buttons.corner);
    tick(1);
    EXPECT_LT(buttons.menuItems[2].y, lcdH);  // still up
    // What silences the shortcuts is the menu being open, not items covering them: this press
    // counts while an item is still sinking.
    EXPECT_TRUE(pressOn(buttons.shortcuts[2]));
}

TEST_F(HudTest, TheMusicButtonsAreaHangsFromTheDiscsCentre) {
    tick(1);
    const Cutout plate = atlasFrame(4060);
    EXPECT_EQ(buttons.music.x, 50);
    EXPECT_EQ(buttons.music.y, 181);
    EXPECT_EQ(buttons.music.w, plate.w);
    EXPECT_EQ(buttons.music.h, plate.h);
}

TEST_F(HudTest, ABuiltInFriendsMessageButtonIsUnseenAndTakesNoPress) {
    xWorldMap.visiting = true;
    // Equal owner and operator keys mark the built-in friend. The button keeps its place in the
    // layout but ignores the press until the keys differ.
    xWorldMap.ownerKey = xWorldMap.operatorKey = 77;
    tick(1);
    EXPECT_EQ(buttons.messages.center(), (Point{lcdW - 299, 130}));
    EXPECT_FALSE(pressOn(buttons.messages));
    xWorldMap.ownerKey = 78;
    tick(1);
    EXPECT_TRUE(pressOn(buttons.messages));
}

TEST_F(HudTest, ButtonsOfTheOwnClubAreDeadOnAVisit) {
    tick(1);
    // A copy, because the frame drawn on the visit may lay the buttons out anew, and the presses
    // must land where they were at home.
    const HudButtons atHome = buttons;
    xWorldMap.visiting = true;
    tick(1);
    for (const XTOUCH& area : {atHome.refresh, atHome.name, atHome.music, atHome.shortcuts[2], xEtcUi.tab}) {
        EXPECT_FALSE(pressOn(area)) << area.x << ", " << area.y;
    }
    xWorldMap.restrictedVisit = true;
    tick(1);
    EXPECT_FALSE(pressOn(atHome.photo));
}

TEST_F(HudTest, AFriendsPartyRefusesWhoeverCannotJoin) {
    mainLine.step = 45;
    xWorldMap.visiting = true;
    xWorldMap.ownerPartyKey = 7;
    // Reaching the limit already counts as full: 20 members of 20 are refused.
    xChs[toInt(Tuning::PartyMemberLimit)] = xPartyTime.room.activeMembers = 20;
    tick(1);
    pressOn(buttons.party);
    EXPECT_THAT(takePopup(Popup::Notice), HasSubstr("파티인원이 많아"));

    // The room is still full, so this notice shows that the player's own party is checked before
    // the member count.
    xPartyTime.partyKey = 8;
    pressOn(buttons.party);
    EXPECT_THAT(takePopup(Popup::Notice), HasSubstr("참가중인 파티가 있어"));
}

TEST_F(HudTest, AHostCannotLeaveARunningPartyWithMembers) {
    xWorldMap.inParty = true;
    // Placed by hand, as this test runs no frame that would lay it out.
    xPartyButtons.status = {1000, 600, 100, 100};
    xPartyTime.hostKey = kUserKey;
    xPartyTime.members.add();
    xPartyTime.members.add();
    pressOn(xPartyButtons.status);
    EXPECT_THAT(takePopup(Popup::Notice), HasSubstr("방장은"));

    xPartyTime.phase = PartyPhase::Failed;
    pressOn(xPartyButtons.status);
    EXPECT_NE(takePopup(Popup::LeaveParty), "");
}

// Only the own club's HUD closes an info panel, so one left open there is closed as another club is entered.
TEST_F(HudTest, AnInfoPanelLeftOpenAtHomeIsClosedOnTheWayToAnotherClub) {
    tick(1);
    pressOn(buttons.name);
    ASSERT_TRUE(xUiInfo.open[toInt(InfoPanel::LevelAndFame)]);
    drawUiInfoPanels();
    const XTOUCH panel = xUiInfo.areas[toInt(InfoPanel::LevelAndFame)];

    xWorldMap.visiting = true;
    tick(1);
    pressOn(panel);
    EXPECT_TRUE(xUiInfo.open[toInt(InfoPanel::LevelAndFame)]) << "a visit's HUD has no press that closes it";
    // Setting the visiting flag alone leaves the panel open; this call is what closes it.
    initWorldMapUi();
    EXPECT_FALSE(xUiInfo.open[toInt(InfoPanel::LevelAndFame)]);
}

// The counters differ in width: each keeps clear of its neighbour, and of the icon row under them.
TEST_F(HudTest, TheCountersStandApartAndAboveTheIconRow) {
    tick(1);
    const auto& counters = xWorldMapUi.counters;
    // Listed from right to left, so the entry before each one is its right-hand neighbour.
    // Touching edges are allowed.
    const std::array fromTheRight{Currency::Gold, Currency::Pop, Currency::Hearts, Currency::Notes};
    for (int i = 1; i < countOf(fromTheRight); ++i) {
        const XTOUCH& right = counters[toInt(fromTheRight[i - 1])];
        const XTOUCH& left = counters[toInt(fromTheRight[i])];
        EXPECT_LE(left.x + left.w, right.x) << i;
    }
    for (const XTOUCH& counter : counters) EXPECT_LE(counter.y + counter.h, buttons.webPage.y);
}

// What is still flying towards a counter may already have been spent; the counter then shows nothing left.
TEST_F(HudTest, ACounterLeavesOutWhatIsStillFlyingButNeverShowsLessThanNothing) {
    xPlayer.gold = 150;
    setDropIcon({400, 400}, {{Icon::Gold, 100}});
    EXPECT_EQ(shownBalance(Currency::Gold), 50);
    // 30 less the 100 still in flight would be -70, which is shown as 0.
    xPlayer.gold = 30;
    EXPECT_EQ(shownBalance(Currency::Gold), 0);
}

// Two digits each for hours, minutes and seconds; a party past its end shows none left.
TEST_F(HudTest, APartysClockHasSixDigits) {
    using Digits = std::array<int, 6>;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 1000 hours do not fit two digits, so the
    // clock stops at 99:59:59.
    EXPECT_EQ(partyClockDigits(3725), (Digits{0, 1, 0, 2, 0, 5}));
    EXPECT_EQ(partyClockDigits(-4), (Digits{}));
    EXPECT_EQ(partyClockDigits(1000 * 3600), (Digits{9, 9, 5, 9, 5, 9}));
}

TEST_F(HudTest, InfoBarShowsItsLinesInTurnUnlessOneCutsIn) {
    const auto& lines = xWorldMapInfoBar.lines;
    // With "0" to "13" waiting the bar is full, and "14" is dropped rather than pushing out an
    // older line.
    for (int i = 0; i < 15; ++i) addWorldMapInfoBar(InfoBar::Green, std::to_string(i));
    EXPECT_EQ(lines.back().text, "13");

    // 81 frames in all still leave the first line in front; the 82nd brings up the next.
    for (int frame = 0; frame < 1 + 10 + 61 + 9; ++frame) drawWorldMapInfoBar();
    EXPECT_EQ(lines[0].text, "0");
    drawWorldMapInfoBar();
    EXPECT_EQ(lines[0].text, "1");

    // The urgent line replaces "1", which is lost, and fades in from the start; "2" keeps its
    // place behind it.
    addWorldMapInfoBar(InfoBar::GreenNow, "now");
    EXPECT_EQ(lines[0].text, "now");
    EXPECT_EQ(lines[1].text, "2");
    EXPECT_EQ(xWorldMapInfoBar.state, InfoBarState::FadingIn);
}

TEST_F(HudTest, VisitorCardsFollowOneAnotherAndShowTextOnlyAtRest) {
    addInWorldMapInfo(201);
    addInWorldMapInfo(202);
    for (int tick = 0; tick <= 150; ++tick) {
        EXPECT_EQ(xInWorldMapInfo.userKeys[0], 201);
        // The card rests from tick 10 to 140, and its text shows from 12 to 138, so it is gone
        // before the card moves off. The second card takes over after 151 draws.
        EXPECT_EQ(slidePoseAt(tick).textAlpha > 0, tick >= 12 && tick <= 138) << tick;
        EXPECT_EQ(slidePoseAt(tick).offset == 0, tick >= 10 && tick <= 140) << tick;
        drawInWorldMapInfo();
    }
    EXPECT_EQ(xInWorldMapInfo.userKeys[0], 202);
}

}  // namespace
