/*
 * Draws the info panels of the DJ booth, the ticket booth and a stage and answers their touches,
 * using the shared pieces of facility_panels. Each panel has one function for its pictures, one
 * for drawing and one for touches. Drawing stores the buttons' touch areas in a record and the key
 * function tests those same areas, so a panel must be drawn before it can be pressed. The
 * facilities' own state stays in xDjBooth, xTicketBooth and xStage.
 */
#include "manage/facility_info.h"

#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/floor/lesson_marks.h"
#include "manage/staff_select.h"
#include "manage/stage_edit.h"
#include "progress/tutorial.h"
#include "runtime/tables.h"

namespace {

base::Loaded<XIMG> imgTicketBoothBg{"ticketboothinfobg.png"};
base::Loaded<XIMG> imgStageBg{"stageinfobg.png"};

// A layout refers to its picture instead of copying it, so it can be a constant although the
// picture is loaded and freed later.
constexpr InfoLayout kDjBooth{.background = imgDjBoothBg, .staffed = true, .buttonsY = cy + 146};
constexpr InfoLayout kTicketBooth{.background = imgTicketBoothBg};
constexpr InfoLayout kStage{.background = imgStageBg};

base::Record<InfoButtons> xDjBoothInfo;
base::Record<InfoButtons> xTicketerInfo;

void pointAt(int step, const XTOUCH& button, std::string_view hint = kNoHint) {
    if (atTutoStep(step)) addTutoKey(button.center(), hint, HintSide::UpperLeft);
}

// Tips or takings, and how fast they grow.
void drawGathered(const InfoLayout& layout, int code, int gold, double rate) {
    const int cap = interiorData(code).incomeCap;
    // The rate counts gold per kAccrualSeconds, so the division gives gold per second.
    drawInfoValue(format("%.2f/초", rate / kAccrualSeconds));
    drawInfoGauge(layout, gold, cap, format("%s/%s", setCommaNum(gold).c_str(), setCommaNum(cap).c_str()));
}

}  // namespace

void djBoothInfoPictures(bool load) {
    loadOrFreePictures(load, {imgDjBoothBg});
    infoPanelPictures(load);
}

void drawDjBoothInfo() {
    const XCHARACTERDATA& dj = characterData(xDjBooth.staff.face.id);
    const int secondsLeft = xDjBooth.secondsLeft;
    InfoButtons& buttons = xDjBoothInfo;

    drawInfoPanel(kDjBooth, buttons, "음악재생중입니다.", "DJ변경");
    drawInfoStaff(xDjBooth.staff.face.id);
    // The gauge shows time played: of 200 seconds with 50 left, it stands at 150 of 200.
    drawInfoGauge(kDjBooth, dj.performanceSeconds - secondsLeft, dj.performanceSeconds);
    drawInfoValue(format("+%d%%", dj.jobPercent));
    drawFinishButton(kDjBooth, buttons, secondsLeft);

    pointAt(kBackToFloorStep, buttons.close);
    pointAt(kDjExcitementStep, buttons.side);
    // The same test as in drawFinishButton, so that the hint fits the button's present caption.
    if (secondsLeft > 0) {
        pointAt(kDjBoothLesson, buttons.main, "DJ공연을 즉시완료하실 수 있습니다.");
    } else {
        pointAt(kCollectPerformanceLesson, buttons.main, "공연 수익금 회수 및\n경험치를 획득하실 수 있습니다.");
    }
}

void keyDjBoothInfo(const ScreenTouch&) {
    if (pressed(xDjBoothInfo.close)) {
        closeScreen(Screen::DjBoothInfo);
    } else if (pressed(xDjBoothInfo.side)) {
        freeLoadImg(Screen::DjBoothInfo, false);
        openDjSelect(Screen::DjBoothInfo);
    } else if (pressed(xDjBoothInfo.main)) {
        // While time is left this only asks, and the panel stays open; the sale is completed below
        // once the seconds are used up.
        if (xDjBooth.secondsLeft > 0) return offerToFinish(xDjBooth.secondsLeft, Popup::FinishDjBooth);
        completeSales(xDjBooth.code, 0);
        closeScreen(Screen::DjBoothInfo);
    }
}

// Worked out anew at each call, by the same function that prices the button and the offer.
int djBoothFinishCost() { return getFastTimePop(xDjBooth.secondsLeft); }

// Its own pictures, not the music box's: those would leave the booth's background loaded after it closed.
void finishDjBoothNow() {
    fastTimePopSales(xDjBooth.code, 0);
    closeScreen(Screen::DjBoothInfo);
}

void ticketInfoPictures(bool load) {
    loadOrFreePictures(load, {imgTicketBoothBg});
    infoPanelPictures(load);
}

void drawTicketInfo() {
    const XTICKETBOOTH& booth = xTicketBooth;
    const XCHARACTERDATA& ticketer = characterData(booth.staff.face.id);
    InfoButtons& buttons = xTicketerInfo;

    drawInfoPanel(kTicketBooth, buttons, format("게스트의 방문확률이\n%d%% 증가합니다.", ticketer.jobPercent),
                  "티케터변경");
    // The ticketer's income is a percentage on top: a rate of 50 with an income of 20 becomes 60.
    // The cast drops fractions, so takings of 99.9 read 99.
    drawGathered(kTicketBooth, booth.code, static_cast<int>(booth.takings), booth.rate * (1 + ticketer.income / 100.0));
    drawCollectButton(kTicketBooth, buttons, "수익 회수하기");

    // In the DJ booth's panel this step points at the main button; here it points at the way out.
    pointAt(kDjBoothLesson, buttons.close);
    pointAt(kCollectTicketsLesson, buttons.main, "입장수익금을 즉시\n회수하실 수 있습니다.");
}

void keyTicketInfo(const ScreenTouch&) {
    if (pressed(xTicketerInfo.close)) {
        closeScreen(Screen::TicketInfo);
    } else if (pressed(xTicketerInfo.side)) {
        freeLoadImg(Screen::TicketInfo, false);
        openTicketerSelect(Screen::TicketInfo);
    } else if (pressed(xTicketerInfo.main)) {
        completeTicketBooth();
    }
}

void stageInfoPictures(bool load) {
    loadOrFreePictures(load, {imgStageBg});
    infoPanelPictures(load);
}

void drawStageInfo() {
    const Stage& stage = xStage[xStageInfo.stage];
    drawInfoPanel(kStage, xStageInfo.buttons, "댄서 공연으로 팁수익이\n발생되고 있습니다.", "댄서변경");
    drawGathered(kStage, stage.code, stage.tips, stage.tipRate);
    drawCollectButton(kStage, xStageInfo.buttons, "팁 회수하기");
}

void keyStageInfo(const ScreenTouch&) {
    // Bound by position, so the order of the fields in XSTAGEINFO matters here.
    const auto& [index, buttons] = xStageInfo;
    if (pressed(buttons.close)) {
        closeScreen(Screen::StageInfo);
    } else if (pressed(buttons.side)) {
        freeLoadImg(Screen::StageInfo, false);
        openStageEdit(Screen::StageInfo, index);
    } else if (pressed(buttons.main) && xStage[index].tips > 0) {
        // The index tells completeSales which stage is meant; the DJ booth passes 0. Without tips
        // the button does nothing.
        completeSales(xStage[index].code, index);
    }
}
