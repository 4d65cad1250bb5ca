/*
 * Plays a scripted conversation. setDialog loads the script and takes over playState, splitPage
 * cuts the current page into lines, and each released touch brings the next pair of lines or the
 * next page. xDialog holds all progress and passes from Opening through Shown to Closing.
 * drawDialog also runs tickDialog, once per elapsed tick, so the dialog moves on only while it is
 * being drawn. After the last page the animations run backwards, and then playState is given up.
 */
#include "progress/dialog.h"

#include "progress/quests.h"
#include "progress/tutorial.h"
#include "runtime/files.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "runtime/text.h"

namespace {

// Shorter than the list of portraits: speakers from 2 on have a picture but no name.
constexpr std::array<std::string_view, 2> kSpeakerNames{"zud", "???"};
constexpr int kSpeakers = 10;
base::Loaded<std::array<XIMG, kSpeakers>> imgNpc = pictureSet<kSpeakers>("npc%d.png");
base::Loaded<std::array<XIMG, kSpeakers>> imgNpcBack = pictureSet<kSpeakers>("npc%db.png");

constexpr int kUpperBarHeight = 52;
constexpr int kLowerBarHeight = 162;
constexpr int kSlotSpacing = 400;
constexpr int kTextX = cx - 455;
constexpr int kTextSize = 30;
constexpr int kLinesShown = 2;
constexpr Color kTitleColor{219, 196, 248};
constexpr Color kNameColor{223, 117, 3};

// In ticks.
constexpr int kOpeningTicks = 50;
constexpr int kClosingTicks = 50;
constexpr int kBarsComeAt = 25;
constexpr int kBarsGoneAt = 30;
constexpr int kTitleComesAt = 40;
constexpr int kTitleFadeTicks = 20;

// Puts the bar at 52 - 116, wholly above the screen, and the title with it.
constexpr int kUpperBarHidden = -116;
// Both bar tables have 18 steps and must stay equally long for the bars to move together. The
// upper bar first shows at the fourth, with 52 - 48 = 4 pixels.
constexpr std::array kUpperBarOffsets{-106, -73, -58, -48, -39, -32, -27, -22, -18,
                                      -14,  -11, -9,  -6,  -5,  -3,  -2,  -1,  0};
// Starts at 166, just more than the bar's height of 162, so that the bar begins below the screen's
// edge.
constexpr std::array kLowerBarOffsets{166, 80, 64, 52, 43, 35, 29, 24, 19, 16, 12, 10, 7, 5, 4, 2, 1, 0};
// Indexed by a slot's slide: pixels below the resting place, which is reached at step 7.
constexpr std::array kPortraitOffsets{1000, 203, 118, 66, 33, 13, 3, 0};
constexpr int kOpaque = 10;

constexpr int kMusicUnderVoice = 30;  // percent
constexpr float kMusicFadeStep = 4;

// A script that could not be read has one empty page, which closes as any other.
const DialogPage& currentPage() {
    static constexpr DialogPage kEmptyPage{.portraits = {kNone, kNone, kNone}, .speaker = kNone, .voice = kNone};
    return xDialog.page < xDialogData.pageCount ? dialogPageData(xDialog.page) : kEmptyPage;
}

// On the empty page kNone equals kNone, so every slot counts as speaking; drawNpc then finds no
// portrait and draws nothing.
bool isSpeaking(int slot) { return currentPage().portraits[slot] == currentPage().speaker; }

void splitPage() {
    xDialog.lines.clear();
    xDialog.scroll = 0;
    for (std::string_view rest = currentPage().text.view(); !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // Takes the line break away with the line. The last line may have none: for "ab" the
        // smaller of 3 and 2 is 2, which empties the rest and ends the loop.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        while (line.starts_with(' ')) line.remove_prefix(1);
        xDialog.lines.add(line);
    }
}

void stopVoice() {
    if (xDialog.playingVoice != kNone) stopSndEff(xDialog.playingVoice);
}

void reportDialogEnd() {
    // Only a lesson that waits for its goal is moved on; a story dialog leaves the tutorial alone.
    if (xDialog.tutorial && xTuto.phase == TutoPhase::Waiting) xTuto.phase = TutoPhase::GoalMet;
}

void setDialog(int id, bool tutorial, int questLine, int questStep) {
    if (id == kNone) return;
    // A fresh record resets page, ticks and portraits. playingVoice has to be named, since its
    // default of 0 would pass for a voice that is already playing.
    xDialog = {.tutorial = tutorial, .questLine = questLine, .questStep = questStep, .playingVoice = kNone};
    const std::string name = tutorial ? format("tutorial%d.dat", id) : format("Scenario%d.dat", id);
    loadExcelParserByte(TableType::Dialog, loadFileData(name));
    // The dialog opens even without pages: the touch that closes the empty page still reports the
    // end, so a lesson is not left waiting.
    if (xDialogData.pageCount == 0) reportMissing(name);
    playState = PlayState::Dialog;
    splitPage();
}

// The last page stays current, since its speaker is seen leaving.
void turnPage() {
    if (xDialog.page + 1 >= xDialogData.pageCount) {
        xDialog.state = DialogState::Closing;
        xDialog.closingTicks = 0;
        xDialog.scroll = 0;
        stopVoice();
        // The end is reported when the closing starts, not when the bars are gone.
        return reportDialogEnd();
    }
    ++xDialog.page;
    splitPage();
    // A page with the same voice as the one before lets it run on, and playVoice does not start it
    // again.
    if (currentPage().voice != xDialog.playingVoice) stopVoice();
}

// Runs on every tick while the dialog is shown; playingVoice ensures that a page's voice starts
// just once.
void playVoice() {
    const int voice = currentPage().voice;
    if (voice == kNone || voice == xDialog.playingVoice) return;
    setSndFadeOut(true, kMusicUnderVoice, kMusicFadeStep);
    playSnd(voice);
    xDialog.playingVoice = voice;
}

void tickDialog() {
    ++xDialog.ticks;
    if (xDialog.state == DialogState::Closing) {
        // The 51st closing tick ends the dialog, well after the bars have left at tick 30.
        if (++xDialog.closingTicks > kClosingTicks) playState = PlayState::None;
        for (PortraitSlot& slot : xDialog.slots) slot.slide = std::max(slot.slide - 1, 0);
        return;
    }
    // Comes before the state changes below, so the first voice starts one tick after the opening
    // ends.
    if (xDialog.state == DialogState::Shown) playVoice();
    if (xDialog.ticks < kOpeningTicks) return;
    xDialog.state = DialogState::Shown;
    for (int i = 0; i < countOf(xDialog.slots); ++i) {
        PortraitSlot& slot = xDialog.slots[i];
        slot.alpha = std::clamp(slot.alpha + (isSpeaking(i) ? 1 : -1), 0, kOpaque);
        // A portrait that has begun to rise goes on rising after its speaker's turn, though
        // unseen. When the speaker returns, it needs little more than to fade in.
        if (slot.slide > 0 || isSpeaking(i)) slot.slide = std::min(slot.slide + 1, countOf(kPortraitOffsets) - 1);
    }
}

// How far an animation has come that starts at one tick of the opening, and has run back by one tick of the closing.
int progress(int comesAt, int goneAt) {
    // The bars start at opening tick 25 and reach their last step, 17, at tick 42. In the closing
    // they stay there until tick 13, as 30 - 13 = 17, and are back at step 0 at tick 30.
    return xDialog.state == DialogState::Closing ? goneAt - xDialog.closingTicks : xDialog.ticks - comesAt;
}

void drawBar(int y, int height) {
    gSetColor(kBlack);
    fillRect(0, y, lcdW, height);
}

void drawUpperBar() {
    const int step = progress(kBarsComeAt, kBarsGoneAt);
    const int offset = step < 0 ? kUpperBarHidden : curveAt(kUpperBarOffsets, step);
    if (kUpperBarHeight + offset > 0) drawBar(0, kUpperBarHeight + offset);

    // At opening tick 50 the title is half visible: 255 x 10 / 20 = 127.
    ScopedAlpha alpha(255 * progress(kTitleComesAt, kTitleFadeTicks) / kTitleFadeTicks);
    const XQUESTSTEP& told = questStepData(xQuestData, xDialog.questLine, xDialog.questStep);
    gDrawString(cx, offset + kUpperBarHeight / 2, told.title.view(), Anchor::Center, 25, kTitleColor);
}

void drawPortraits() {
    for (int i = 0; i < countOf(xDialog.slots); ++i) {
        if (!isSpeaking(i)) continue;
        const auto [slide, tenths] = xDialog.slots[i];
        ScopedAlpha alpha(255 * tenths / kOpaque);
        // Slots 0, 1 and 2 stand at cx - 400, cx and cx + 400, with their feet on the lower bar
        // once risen.
        drawNpc(cx + (i - 1) * kSlotSpacing, lcdH - kLowerBarHeight + kPortraitOffsets[slide], currentPage().speaker,
                true);
    }
}

void drawLowerBar() {
    const int top = lcdH - kLowerBarHeight + curveAt(kLowerBarOffsets, progress(kBarsComeAt, kBarsGoneAt));
    drawBar(top, kLowerBarHeight);
    if (xDialog.state != DialogState::Shown) return;

    const std::string name(getNpcName(currentPage().speaker));
    if (!name.empty()) gDrawString(kTextX, top + 40, format("[%s]", name.c_str()), Anchor::Left, kTextSize, kNameColor);
    for (int row = 0; row < kLinesShown; ++row) {
        const auto* line = elementAt(xDialog.lines, xDialog.scroll * kLinesShown + row);
        if (line) gDrawString(kTextX, top + 80 + row * kTextSize, line->view(), Anchor::Left, kTextSize, kWhite);
    }
}

}  // namespace

void setDialogStory(int id, int questLine, int questStep) { setDialog(id, false, questLine, questStep); }

// A lesson has no quest step of its own, so it borrows the title of the main line's current one.
void setDialogTuto(int id) { setDialog(id, true, kMainLine, xQuest.lines[kMainLine].step); }

std::string_view getNpcName(int speaker) { return inRange(speaker, kSpeakerNames) ? kSpeakerNames[speaker] : ""; }

void drawNpc(int x, int y, int speaker, bool front) {
    XIMG* portrait = elementAt(front ? imgNpc : imgNpcBack, speaker);
    if (portrait) drawImg(loadImg(*portrait), x, y, Anchor::Bottom);
}

void drawDialog() {
    holdTutoVeil();
    drawUpperBar();
    drawPortraits();
    // Drawn after the portraits, to cover the part of them that is still below its top.
    drawLowerBar();
    for (int tick = 0; tick < xGame.ticks; ++tick) tickDialog();
}

void keyDialog(const ScreenTouch& touch) {
    if (touch.event != TouchEvent::Release || xDialog.state != DialogState::Shown) return;
    // With five lines, the first two touches scroll, as 2 and 4 are below 5, and the third turns
    // the page.
    if ((xDialog.scroll + 1) * kLinesShown < xDialog.lines.size()) {
        ++xDialog.scroll;
    } else {
        turnPage();
    }
}
