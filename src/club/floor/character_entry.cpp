// A character on the map, with all that floats around it.

#include "club/characters/guest_drag.h"
#include "club/characters/overlays.h"
#include "club/characters/seats.h"
#include "club/facilities/facilities.h"
#include "club/floor/entries.h"
#include "club/floor/lesson_marks.h"
#include "club/floor/map.h"
#include "club/floor/tile_marks.h"
#include "club/world_map.h"
#include "manage/stage_edit.h"
#include "manage/user_edit.h"
#include "runtime/pictures.h"
#include "runtime/save.h"
#include "runtime/sprite.h"
#include "server/photos.h"
#include "server/users.h"
#include "social/party.h"
#include "social/profiles.h"

namespace {

// A party member who has not been seen for so long counts as away.
constexpr int kAwaySeconds = 600;

constexpr int kPhotoPercent = 58;
constexpr int kPhotoButtonSize = 70;
constexpr int kMalePhotoFrame = 4048;
constexpr int kFemalePhotoFrame = 4049;
constexpr int kAwayPhotoFrame = 4050;
// The grade picture is cut into this many rows, so tiers 0 to 7 have one.
constexpr int kPartyTiers = 8;

// Relies on the order of VisitorKind: User and every kind after it count as players.
bool isPlayerCharacter(const XSHOPNPC& npc) { return npc.visitorKind >= VisitorKind::User; }

// Under the dancer or the avatar that is being placed.
void drawPlacementMark(const XSHOPNPC& npc, Point tilePoint) {
    // The mark is lifted by the same kStageHeight that drawCharacterEntry takes off a dancer's y,
    // so both must change together. The avatar stands on the floor, and its mark stays at the
    // tile's point.
    if (onScreen(Screen::StageEdit) && npc.type == NpcType::Dancer && npc.userCharacterKey == xStageEdit.chosenKey) {
        drawTileMark({tilePoint.x, tilePoint.y - kStageHeight}, !stageTargetTaken());
    } else if (onScreen(Screen::UserEdit) && npc.type == NpcType::Owner) {
        drawTileMark(tilePoint, !isCheckUserEditTile(npc.tile) && !isCheckUserEditNpc(npc.tile));
    }
}

// Another player's character carries the party actions that they have sent.
void offerPartyActions(XSHOPNPC& npc) {
    // A character whose owner has no user record keeps its bubble as it is. Otherwise presence is
    // worked out afresh on each call: 599 seconds still count as present, 600 as away.
    XUSERDATA* user = findUser(npc.ownerKey);
    if (!user) return;
    user->present = user->onOffTime < kAwaySeconds;
    if (npc.eventBox.type != Bubble::None) return;

    // Actions that arrive outside a party are dropped here, so that they don't pop up once a party
    // begins.
    if (!xWorldMap.inParty) user->actionPopups.clear();
    if (user->actionPopups.empty()) return;
    npc.eventBox.type = Bubble::PartyAction;
    npc.eventBox.index = getUserData(npc.ownerKey);
}

// May fill the event box before drawing it. drawCharacterEntry tests the box afterwards, so a
// party action that has just been offered already keeps the visitor's photo away in the same
// frame.
void drawBubble(XSHOPNPC& npc, Point at) {
    if (!onScreen(Screen::Floor) && !onScreen(Screen::BarEdit) && !onScreen(Screen::UserEdit)) return;
    if (isPlayerCharacter(npc)) offerPartyActions(npc);
    drawEventBox(npc.eventBox, {at.x - 10, at.y - 30});
}

// The player's key alone is not enough: only a guest, an owner or someone queueing counts as the
// avatar. It runs after drawBubble and so overrides the presence that offerPartyActions may have
// set.
void drawOwnCursor(const XSHOPNPC& npc, Point at) {
    const bool isAvatar = npc.type == NpcType::Guest || npc.type == NpcType::Owner || npc.type == NpcType::Queue;
    if (xWorldMap.visiting || !isAvatar) return;
    ownUser().present = true;
    drawMeCursor({at.x, at.y - 190});
    markAvatar(at);
}

// Being away outranks gender, but only during a party. The presence read here is the one that
// drawBubble refreshed earlier in the same entry.
int photoFrameOf(const XSHOPNPC& npc) {
    if (xWorldMap.inParty && !userOf(npc.ownerKey).present) return kAwayPhotoFrame;
    return npc.gender == Gender::Female ? kFemalePhotoFrame : kMalePhotoFrame;
}

void drawVisitorPhoto(const XSHOPNPC& npc, Point at) {
    {
        // The scale holds for this block alone; the button, frame and badges that follow use
        // full-size coordinates.
        ScopedScale scale(kPhotoPercent);
        drawProfilePhoto(at.x, at.y - 197, npc.ownerKey);
    }
    const XTOUCH button = XTOUCH::centered(at.x, at.y - 196, kPhotoButtonSize, kPhotoButtonSize);
    // drawSortMain empties the list in each frame, so it is empty only for the first photo drawn.
    // This has to be asked before the photo is added in the next step.
    markVisitorPhoto(button.center(), xGuestProfile.photos.empty());
    xGuestProfile.photos.add({button, npc.type, npc.slot});
    drawPacker(photoFrameOf(npc), at.x, at.y - 190);
    if (!xWorldMap.inParty) return;

    if (npc.ownerKey == xPartyTime.hostKey) drawImg(imgPartyTimeUi[0], at.x - 44, at.y - 234);
    // A grade that the picture has no row for shows none, rather than another grade.
    const int tier = userOf(npc.ownerKey).lastweekTier;
    if (tier >= 0 && tier < kPartyTiers)
        drawImg(whole(imgPartyRankGradeicon[1]).row(tier, kPartyTiers), at.x + 34, at.y - 224);
}

}  // namespace

// The sprite comes by reference, so styles and frame are written into it right before each
// drawing; otherwise it could show what another character left there.
void drawFigure(XSHOPNPC& npc, Point at) {
    XSPRIT& sprite = spriteOf(npc.anim, npc.view);
    sprite.topStyle = sprite.bottomStyle = npc.face.id;
    sprite.currentFrame = npc.frame;
    npc.face.ownerKey = npc.ownerKey;
    drawSpritAuto(sprite, at.x, at.y, npc.view, npc.face, npc.facing);
}

// Everything around the character hangs on one point. For a dancer on tile point (300, 400) with
// offset (5, -8) it is (305, 342), as 50 is taken off for the stage. The calls then paint from
// back to front: mood results and lesson marks come once before the figure and once after it.
void drawCharacterEntry(XSHOPNPC& npc, Point tilePoint) {
    const int raised = npc.type == NpcType::Dancer ? kStageHeight : 0;
    const Point at{tilePoint.x + npc.offset.x, tilePoint.y + npc.offset.y - raised};

    drawPlacementMark(npc, tilePoint);
    drawMoodEventResult(npc, at, true);
    drawLessonMarksBehind(npc, at);
    drawFigure(npc, at);
    drawLessonMarks(npc, at);
    drawMoodEventResult(npc, at, false);
    drawStar(npc, at);
    drawBubble(npc, at);

    // Own cursor and photo exclude each other, and a photo also gives way to any bubble, which
    // would take up the same place.
    if (npc.ownerKey == xPlayer.userKey) {
        drawOwnCursor(npc, at);
    } else if (xSaveGame.showPhotos && isPlayerCharacter(npc) && npc.eventBox.type == Bubble::None) {
        drawVisitorPhoto(npc, at);
    }

    drawEmoticon(npc.emoticon, {at.x, at.y - 160});
    // Speech is placed through getWorldMapPos, unlike its neighbours, which take the point as it
    // is.
    if (onScreen(Screen::Floor)) drawSpeak(npc.speak, getWorldMapPos({at.x - 10, at.y - 170}));
    if (npc.type != NpcType::Street) drawMoodEventBox(npc, {at.x, at.y - 200});
}
