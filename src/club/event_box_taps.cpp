// What a tap on a bubble does.

#include "club/event_box.h"
#include "club/facilities/facilities.h"
#include "club/facilities/income.h"
#include "club/social_help.h"
#include "club/world_map.h"
#include "manage/bar_screens.h"
#include "manage/beat_box_screens.h"
#include "manage/facility_info.h"
#include "manage/staff_select.h"
#include "manage/stage_edit.h"
#include "progress/menu_locks.h"
#include "runtime/popup.h"
#include "runtime/tables/characters.h"
#include "server/player.h"
#include "social/party.h"
#include "social/profiles.h"

namespace {

void tapIdleDj() {
    // Too few notes lead to the popup, and the performance is not started.
    if (xPlayer.beat < characterData(xDjBooth.staff.face.id).performanceNotes) return openPopup(Popup::NoBeatsForDj);
    startPerformance();
}

void tapHelpMark(XEVENTBOX& box) {
    // The index was stored when the bubble was chosen and may have no mark any more; the tap then
    // does nothing.
    const HelpMark* mark = elementAt(xSocialData, box.helpMark);
    if (!mark) return;
    // A visitor gets to see the helper's profile and the mark stays. In the own club the bubble
    // goes away only if acceptHelp succeeds, so a refused help can be tapped again.
    if (xWorldMap.visiting) return openMiniProfile(mark->helperKey, mark->helperCharacterKey, Screen::Floor);
    if (acceptHelp(*mark)) box.type = Bubble::None;
}

// True for the bubbles that may outlast their tap.
bool tapLastingBubble(XEVENTBOX& box) {
    // Returning true means that the tap has been dealt with, not that the bubble is still there: a
    // song request clears its type once its menu may be opened, and keeps it while the menu is
    // locked.
    switch (box.type) {
        case Bubble::BeatBoxIdle: tapIdleBeatBox(box.index); return true;
        case Bubble::BeatBoxDone: collectBeatBox(box.index); return true;
        case Bubble::BarIdle: tapIdleBar(box.index); return true;
        case Bubble::DjIdle: tapIdleDj(); return true;
        case Bubble::HelpMark: tapHelpMark(box); return true;
        case Bubble::PartyAction: takePartyAction(box); return true;
        case Bubble::NeedsDancers: openStageEdit(Screen::Floor, box.index); return true;
        case Bubble::SongRequest:
            if (mayOpen(MenuLock::SongRequest)) {
                openScreen(Screen::MusicSend);
                box.type = Bubble::None;
            }
            return true;
        default: return false;
    }
}

void tapBubble(XEVENTBOX& box) {
    if (tapLastingBubble(box)) return;
    const int index = box.index;
    // The type is cleared before the action runs. If the reason for the bubble still holds, the
    // facility's next tick sets the type again and the bubble pops in anew.
    switch (std::exchange(box.type, Bubble::None)) {
        case Bubble::TicketsFull: return completeTicketBooth();
        case Bubble::DjDone: return completeSales(xDjBooth.code, 0);
        case Bubble::BarDone: xBarShop.bar = index; return completeSales(xBar[index].code, index);
        case Bubble::TipsFull: xStageInfo.stage = index; return completeSales(xStage[index].code, index);

        case Bubble::NeedsTicketer: return openTicketerSelect(Screen::Floor);
        case Bubble::NeedsDj: return openDjSelect(Screen::Floor);
        case Bubble::NeedsBartender: return openBarTenderSelect(Screen::Floor, index);

        case Bubble::BeatBoxHelp: return giveHelp(HelpKind::Notes, xBeatBox.boxes[index].key);
        case Bubble::TicketBoothHelp: return giveHelp(HelpKind::Heart, xTicketBooth.staff.userCharacterKey);
        case Bubble::BarHelp: return giveHelp(HelpKind::Gold, xBar[index].staff.userCharacterKey);
        // A stage has several dancers, so this needs both numbers that prcStage keeps in the box:
        // the stage in `index` and the place in `dancer`.
        case Bubble::DancerHelp: return giveHelp(HelpKind::Exp, xStage[index].dancers[box.dancer].userCharacterKey);
        case Bubble::PopGift: return giveHelp(HelpKind::Pop, xWorldMap.ownerCharacterKey);

        case Bubble::BoredGuest: return openPopup(Popup::KeepGuest, index);
        default: return;
    }
}

}  // namespace

bool selectEventBox(Bubble type) {
    // Goes backward because the bubble drawn last lies on top. Just one bubble is tapped for each
    // call.
    for (int i = xEventBoxPrc.drawn.size() - 1; i >= 0; --i) {
        XEVENTBOX& box = *xEventBoxPrc.drawn[i];
        // A box may have become None since it was drawn, so its type is checked again here, even
        // for Any.
        if (box.type == Bubble::None || (type != Bubble::Any && type != box.type) || !touchCheckS(box.area)) continue;
        tapBubble(box);
        return true;
    }
    return false;
}
