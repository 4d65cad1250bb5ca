#include <filesystem>

#include "base/files.h"
#include "club/facilities/cycles.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/layout.h"
#include "club/floor/map.h"
#include "club/inventory.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "manage/beat_box_screens.h"
#include "manage/facility_info.h"
#include "manage/staff_candidates.h"
#include "manage/staff_select.h"
#include "progress/hot_time.h"
#include "progress/options.h"
#include "runtime/files.h"
#include "runtime/pictures.h"
#include "runtime/push.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "unit/server/message_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kBox = interiorCode(InteriorKind::MusicBox, 1);
constexpr int kBooth = interiorCode(InteriorKind::DjBooth, 1);
constexpr int kBar = interiorCode(InteriorKind::Bar, 1);
constexpr int kStage = interiorCode(InteriorKind::Stage, 1);
constexpr int kTicketBooth = interiorCode(InteriorKind::TicketBooth, 1);
constexpr int kFriend = 200;

class FacilityWork : public MessageTest {
protected:
    FacilityWork() {
        clearFacilities();
        item(kBox).noteStorage = 100;
        item(kStage).incomeCap = item(kTicketBooth).incomeCap = 50;
        xBeatBoxData[0] = {.seconds = 5, .notes = 30};
        xBarData[0] = {.seconds = 100, .servings = 10, .goldPerServing = 7, .exp = 3, .currency = Currency::Notes};
        addBeatBox(kBox, 1, {});
    }

    static InteriorItem& item(int code) { return xInterior.items[toInt(interiorKind(code))][interiorIndex(code)]; }

    // Returns the key of another copy of that row.
    static int own(int row) {
        const int key = 1000 + xInventoryCharacter.size();
        gainCharacter(key, row);
        return key;
    }

    static int own(int row, const XCHARACTERDATA& data) {
        xCharacterData[row] = data;
        return own(row);
    }

    static StaffedFacility& staffedBar(const XCHARACTERDATA& bartender = {}) {
        StaffedFacility& bar = *addBar(kBar, 2, {});
        hireStaff(bar.staff, NpcType::Bartender, own(1, bartender));
        return bar;
    }

    static void hireDj(const XCHARACTERDATA& dj) {
        addDjBooth(kBooth, 3, {});
        hireStaff(xDjBooth.staff, NpcType::Dj, own(2, dj));
    }

    // One frame of three ticks.
    static void pass(int seconds) {
        xGame.seconds = seconds;
        for (xGame.tickIndex = 0; xGame.tickIndex < 3; ++xGame.tickIndex) {
            for (const auto cycle : {prcBeatBox, prcDjBooth, prcBar, prcStage, prcTicketBooth, prcMusic}) cycle();
        }
    }

    static XUSERDATA& visitFriend() {
        xWorldMap.visiting = true;
        xWorldMap.ownerKey = kFriend;
        xPlayer.socialHelp = 5;
        addUser(kFriend).socialHelp = 2;
        return addUser(kFriend);
    }

    static std::vector<int> candidates(Job job) {
        prcWorking();
        const Candidates keys = listCandidates(job);
        return {keys.begin(), keys.end()};
    }

    BeatBox& box = xBeatBox.boxes[0];
};

TEST_F(FacilityWork, AMusicBoxCountsAFramesSecondsOnceAndStopsAtZero) {
    startSales(kBox, 0, 0);
    pass(4);
    EXPECT_EQ(box.secondsLeft, 1);
    EXPECT_EQ(box.eventBox.type, Bubble::None);
    pass(2);
    EXPECT_EQ(box.secondsLeft, 0);
    EXPECT_EQ(box.eventBox.type, Bubble::BeatBoxDone);

    xWorldMap.inParty = true;
    pass(0);
    EXPECT_EQ(box.eventBox.type, Bubble::None);
}

TEST_F(FacilityWork, NotesThatJustFitAreCollectedAndOneMoreAsksAboutThatBox) {
    addBeatBox(kBox, 9, {});
    for (const int index : {0, 1}) startSales(kBox, 0, index);
    pass(5);

    xPlayer.beat = 171;
    collectBeatBox(1);
    EXPECT_NE(takePopup(Popup::BeatStoreFull), "");
    collectFittingNotes();
    EXPECT_EQ(xPlayer.beat, 200);
    EXPECT_EQ(xBeatBox.boxes[1].state, FacilityState::Idle);
    EXPECT_EQ(box.state, FacilityState::Running);

    xPlayer.beat = 170;
    collectBeatBox(0);
    EXPECT_FALSE(isPopupOpen());
    EXPECT_EQ(xPlayer.beat, 200);
}

TEST_F(FacilityWork, ABartendersSpeedShortensTheSaleAndHerIncomeAddsToEachServing) {
    const StaffedFacility& bar = staffedBar({.jobPercent = 15, .income = 2});
    startSales(kBar, 0, 0);
    pass(84);
    EXPECT_EQ(bar.secondsLeft, 1);
    pass(1);
    EXPECT_EQ(bar.staff.eventBox.type, Bubble::BarDone);
    completeSales(kBar, 0);
    EXPECT_EQ(xPlayer.gold, 90);
    EXPECT_EQ(xPlayer.exp, 3);
}

TEST_F(FacilityWork, DiscardingADrinkLeavesTheMusicBoxOfTheSameIndexAlone) {
    const StaffedFacility& bar = staffedBar();
    startSales(kBox, 0, 0);
    startSales(kBar, 0, 0);
    dropWaitingNetEvents();

    cancelSales(kBar, 0);
    EXPECT_EQ(bar.state, FacilityState::Idle);
    EXPECT_EQ(box.state, FacilityState::Running);
    EXPECT_EQ(sendQueued()["Interior_Key"], bar.key);
}

TEST_F(FacilityWork, TipsAndTakingsGrowEveryOtherSecondUpToTheirCaps) {
    Stage& stage = *addStage(kStage, 4, {});
    for (int row = 5; const int income : {10, 10, 5}) {
        placeStageDancer(stage, {.characterKey = own(row++, {.income = income})});
    }
    xPlayer.fame = 2500;
    xTicketBooth.code = kTicketBooth;
    hireStaff(xTicketBooth.staff, NpcType::Ticketer, own(9, {.income = 50}));

    pass(11);
    EXPECT_EQ(stage.tips, 10);
    EXPECT_EQ(stage.secondsLeft, 39);
    EXPECT_FLOAT_EQ(xTicketBooth.takings, 15);
    EXPECT_EQ(xTicketBooth.staff.eventBox.type, Bubble::None);

    pass(INT_MAX);
    EXPECT_EQ(stage.eventBox.type, Bubble::TipsFull);
    EXPECT_EQ(xTicketBooth.staff.eventBox.type, Bubble::TicketsFull);
    completeSales(kStage, 0);
    completeTicketBooth();
    completeTicketBooth();
    pass(0);
    EXPECT_EQ(xPlayer.gold, 100);
    EXPECT_EQ(stage.eventBox.type, Bubble::None);
}

// A fame below zero sells tickets as none does, and a table that prices no seconds charges the base price.
TEST_F(FacilityWork, FiguresOutsideTheFormulasBreakNothing) {
    xPlayer.fame = -100;
    xTicketBooth.code = kTicketBooth;
    hireStaff(xTicketBooth.staff, NpcType::Ticketer, own(9));
    pass(10);
    EXPECT_FLOAT_EQ(xTicketBooth.takings, 5);

    xChs[toInt(Tuning::FinishNowSecondsPerPop)] = 0;
    xChs[toInt(Tuning::FinishNowBasePrice)] = 3;
    EXPECT_EQ(getFastTimePop(40), 43);
}

TEST_F(FacilityWork, HotTimeRaisesAnIncomeAndIsReportedWithTheBalancesToConfirm) {
    hireDj({.income = 10, .performanceSeconds = 100, .performanceExp = 8});
    startPerformance();
    pass(0);
    EXPECT_TRUE(xSound.jukebox);
    pass(100);
    EXPECT_FALSE(xSound.jukebox);
    dropWaitingNetEvents();

    xHotTime[toInt(HotTimeKind::Gold)] = {.active = true, .rate = 0.5f};
    completeSales(kBooth, 0);
    EXPECT_EQ(xPlayer.gold, 150);
    EXPECT_EQ(sendQueued()["eventState"], 1);
    answerQueued(R"("beat": 0, "exp": 9, "gold": 150)");
    EXPECT_THAT(takePopup(Popup::Fatal), testing::HasSubstr("(8!=9)"));
}

TEST_F(FacilityWork, RefusalsEndTheGameOnlyWhereTheyAreKnown) {
    const struct {
        Protocol protocol;
        int result;
        const char* text;
    } cases[] = {
        {Protocol::StartSales, 2, "금액부족(2)실패\n"},
        {Protocol::StartSales, 5, ""},
        {Protocol::FastPopSales, 3, "재화부족(3)실패\n"},
        {Protocol::FastPopSales, -1, ""},
        {Protocol::StartDjBooth, 1, "실패\n"},
        {Protocol::CompleteDjBooth, 5, "Recv(-174)(5)실패\n"},
        {Protocol::SetStaff, 1, "Recv(1)스태프지정실패\n"},
    };
    for (const auto& [protocol, result, text] : cases) {
        receive(protocol, format(R"("RESULT": %d)", result));
        EXPECT_EQ(takePopup(Popup::Fatal), text);
    }
}

TEST_F(FacilityWork, TheTopmostBubbleUnderTheFingerIsTapped) {
    imgEventBox[0].width = imgEventBox[0].height = 90;
    addBeatBox(kBox, 9, {});
    pass(0);
    for (BeatBox& each : xBeatBox.boxes) {
        each.eventBox.ticks = 3;
        drawEventBox(each.eventBox, {300, 400});
    }
    EXPECT_EQ(box.eventBox.area.center(), (Point{319, 225}));

    xTouchS = XTOUCH::centered(319, 225, 2, 2);
    EXPECT_FALSE(selectEventBox(Bubble::BarIdle));
    EXPECT_TRUE(selectEventBox(Bubble::Any));
    EXPECT_EQ(xBeatBoxShop.box, 1);
}

// Until the player takes what a friend has left there, a music box or a bar waits with its work.
TEST_F(FacilityWork, AFriendsMarkHoldsAMusicBoxAndABarUntilItIsTaken) {
    const StaffedFacility& bar = staffedBar();
    startSales(kBox, 0, 0);
    startSales(kBar, 0, 0);
    xSocialData.add({.helpKey = 7, .kind = HelpKind::Notes, .targetKey = box.key, .helperKey = kFriend});
    xSocialData.add({.helpKey = 8, .kind = HelpKind::Gold, .targetKey = bar.staff.userCharacterKey});
    pass(5);
    EXPECT_EQ(box.eventBox.type, Bubble::HelpMark);
    EXPECT_EQ(bar.staff.eventBox.type, Bubble::HelpMark);
    EXPECT_EQ(box.secondsLeft, 5);
    EXPECT_EQ(bar.elapsed, 0);

    EXPECT_TRUE(acceptHelp(xSocialData[0]));
    EXPECT_TRUE(acceptHelp(xSocialData[1]));
    pass(5);
    EXPECT_EQ(box.eventBox.type, Bubble::BeatBoxDone);
    EXPECT_EQ(bar.elapsed, 5);
}

// A stage whose last dancer has gone would otherwise be reminded of tips that no one gathers.
TEST_F(FacilityWork, AStageWithoutDancersIsNeverDueToFill) {
    xOption.push = xOption.nightPush = true;
    Stage& stage = *addStage(kStage, 4, {});
    placeStageDancer(stage, {.characterKey = own(5, {.income = 10})});
    pass(2);
    prcPush();
    EXPECT_EQ(xPush.seconds[4], 98);

    stage.dancers.clear();
    pass(0);
    prcPush();
    EXPECT_EQ(stage.secondsLeft, 0);
    EXPECT_EQ(xPush.seconds[4], kNone);
}

TEST_F(FacilityWork, TheEleventhPopMarkOfADayStays) {
    xChs[toInt(Tuning::SocialPop)] = 1;
    xPlayer.todaySocialPop = 9;
    for (const int target : {1, 2}) xSocialData.add({.helpKey = target, .kind = HelpKind::Pop, .targetKey = target});
    EXPECT_TRUE(acceptHelp(xSocialData[0]));
    EXPECT_FALSE(acceptHelp(xSocialData[1]));
    EXPECT_NE(takePopup(Popup::Notice), "");
    EXPECT_EQ(xPlayer.pop, 1);
    EXPECT_EQ(getSocialData(HelpKind::Pop, 2), 1);
}

TEST_F(FacilityWork, HelpingUsesBothAllowancesAndLeavesAMarkWhereThereIsRoom) {
    xChs[toInt(Tuning::SocialNotes)] = 10;
    xChs[toInt(Tuning::SocialHelpIntimacy)] = 2;
    xSaveGame.showPhotos = true;
    const XUSERDATA& owner = visitFriend();
    const StaffedFacility& bar = staffedBar();
    pass(0);
    EXPECT_EQ(box.eventBox.type, Bubble::BeatBoxHelp);

    giveHelp(HelpKind::Notes, box.key);
    pass(0);
    EXPECT_EQ(box.eventBox.type, Bubble::HelpMark);
    EXPECT_EQ(xPlayer.beat, 10);
    EXPECT_EQ(xPlayer.socialHelp, 4);
    EXPECT_EQ(owner.friendly, 2);
    const Reply request = sendQueued();
    EXPECT_EQ(request["help_userKey"], kFriend);
    EXPECT_EQ(request["key"], box.key);

    while (xSocialData.add()) continue;
    giveHelp(HelpKind::Gold, bar.staff.userCharacterKey);
    pass(0);
    EXPECT_EQ(owner.socialHelp, 0);
    EXPECT_EQ(bar.staff.eventBox.type, Bubble::None);
}

TEST_F(FacilityWork, RequestedSongsCountUpToTheirLengthAndThenTheirCooldown) {
    XSOUNDDATA& song = *xSoundData.add({.requestSeconds = 60, .requestCooldown = 90, .owned = true});
    song.accumulatedSeconds = 20;
    for (const auto& [request, seconds] :
         {std::pair{SongRequest::Paused, 0}, {SongRequest::Playing, 40}, {SongRequest::Completed, 90}}) {
        song.request = request;
        pass(100);
        EXPECT_EQ(song.elapsedSeconds, seconds);
    }
}

TEST_F(FacilityWork, CandidatesAtWorkComeFirstAndCopiesShareAColumn) {
    const int slow = own(10, {.grade = 1, .job = Job::Dj, .performanceSeconds = 600});
    const int quick = own(11, {.grade = 1, .job = Job::Dj, .performanceSeconds = 300});
    const int star = own(12, {.grade = 4, .job = Job::Dj});
    own(12);
    hireDj({.job = Job::Dj});
    own(xDjBooth.staff.face.id);
    EXPECT_THAT(candidates(Job::Dj), ElementsAre(xDjBooth.staff.userCharacterKey, star, quick, slow));

    const XSHOPNPC& bartender = staffedBar({.job = Job::Bartender}).staff;
    const int twin = own(bartender.face.id);
    own(bartender.face.id);
    EXPECT_THAT(candidates(Job::Bartender), ElementsAre(bartender.userCharacterKey, twin));

    // Dancers are told apart by key: two of a kind are both listed, a key that the inventory holds twice once.
    const int dancer = own(20, {.job = Job::Dancer});
    const int partner = own(20);
    gainCharacter(dancer, 20);
    EXPECT_THAT(candidates(Job::Dancer), ElementsAre(dancer, partner));
}

// Whoever works is kept from sale and composition, also past the tenth bar or stage and the twentieth dancer.
TEST_F(FacilityWork, EveryoneAtWorkCountsAsWorking) {
    int lastBartender = 0;
    for (int bar = 0; bar < 12; ++bar) lastBartender = staffedBar().staff.userCharacterKey;
    int lastDancer = 0;
    for (int stage = 0; stage < 12; ++stage) {
        Stage& added = *addStage(kStage, 100 + stage, {});
        for (int place = 0; place < 24; ++place) {
            hireStaff(*added.dancers.add(), NpcType::Dancer, lastDancer = own(3));
        }
    }
    prcWorking();
    EXPECT_TRUE(isWorking(lastBartender));
    EXPECT_TRUE(isWorking(lastDancer));
    EXPECT_FALSE(isWorking(own(3)));
}

// Away from home the staff is not counted again, and a new main character could be sold until the player was back.
TEST_F(FacilityWork, AMainCharacterChangedAtAPartyIsAtWorkAtOnce) {
    const int first = own(3);
    const int second = own(4);
    xPlayer.mainCharacter = first;
    prcWorking();
    xWorldMap.inParty = true;
    xPlayer.mainCharacter = second;
    updateWorkingMainCharacter();
    prcWorking();
    EXPECT_TRUE(isWorking(second));
    EXPECT_FALSE(isWorking(first));
}

TEST_F(FacilityWork, AWholeInventoryOfDancersIsListed) {
    while (!xInventoryCharacter.full()) own(20, {.job = Job::Dancer});
    EXPECT_EQ(countOf(candidates(Job::Dancer)), xInventoryCharacter.size());
}

TEST_F(FacilityWork, WithoutNotesThePlayerIsLedToACheaperDjOrElseToTheLastIdleBox) {
    hireDj({.job = Job::Dj, .performanceNotes = 50});
    own(10, {.job = Job::Dj, .performanceNotes = 20});
    addBeatBox(kBox, 9, {});
    prcWorking();

    xPlayer.beat = 19;
    guideToNotes();
    EXPECT_TRUE(onScreen(Screen::BeatBoxShop));
    EXPECT_EQ(xBeatBoxShop.box, 1);
    xPlayer.beat = 20;
    guideToNotes();
    EXPECT_TRUE(onScreen(Screen::DjSelect));
}

// Each info screen has a background of its own; the music box's pictures would leave the closed one's loaded.
TEST_F(FacilityWork, FinishingAtOnceFreesTheClosedScreensOwnBackground) {
    for (const char* name : {"djboothinfobg.chs", "barinfobg.chs"}) {
        std::filesystem::create_symlink(base::contentFolder() + "unpacked/" + name, nativePath(name));
    }
    xPlayer.pop = 1000;
    hireDj({.job = Job::Dj});
    StaffedFacility& bar = staffedBar();
    const struct {
        Screen screen;
        const XIMG& background;
        void (*finish)();
    } cases[] = {{Screen::DjBoothInfo, imgDjBoothBg, finishDjBoothNow}, {Screen::BarInfo, imgBarInfoBg, finishBarNow}};
    for (const auto& [screen, background, finish] : cases) {
        SCOPED_TRACE(toInt(screen));
        xDjBooth.secondsLeft = bar.secondsLeft = 60;
        openScreen(screen);
        ASSERT_TRUE(background.loaded());
        finish();
        EXPECT_TRUE(onScreen(Screen::Floor));
        EXPECT_FALSE(background.loaded());
    }
}

}  // namespace
