// Inviting friends to a party, and the invitations received.
#include "kit/kit.h"

namespace content {
namespace {

void drawInvite(Canvas& canvas) {
    // From here on the middle of the picture is the origin. The picture measures 776 by 716, so
    // its edges lie at 388 and 358, and the panel, which ends at 376 and 346, keeps 12 pixels free
    // at the sides and below.
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-376, -286, 752, 632}, 64, kCyan);
    sticker(canvas, addFriendGlyph, {0, -252}, 50);
    darkWell(canvas, Rect::around({0, -188}, 704, 44));
    glyph(canvas, mailGlyph, {-290, -128}, 40);
    well(canvas, Rect::around({-170, -128}, 66, 46));
    darkWell(canvas, {180, -150, 164, 44}, 22);
    glyph(canvas, heartGlyph, {196, -128}, 50);
    well(canvas, {-352, -88, 704, 338});
    button(canvas, Rect::around({0, 294}, 180, 72), kConfirmColor);
}

void drawFriendRow(Canvas& canvas) {
    canvas.translate(canvas.center());
    card(canvas, Rect::around({0, 0}, 688, 84));
    canvas.fill(rounded({6, -38, 108, 76}, 12), downward(kNight, kViolet));
    photoWindow(canvas, Rect::around({-292, 0}, 69, 69), kSilver);
}

void drawInbox(Canvas& canvas) {
    canvas.translate(canvas.center());
    bandedPanel(canvas, {-306, -301, 626, 637}, 72, kPink);
    closeButton(canvas, {280, -265});
    // The photo is drawn after the panel because it rises past it: its top lies at -333.5, the
    // panel's at -301. The picture starts at -348, so the photo still fits.
    photoWindow(canvas, Rect::around({-186, -244}, 179, 179), kGold);
    sticker(canvas, mailGlyph, {-100, -172}, 64);
    badge(canvas, {150, -184}, 28, kPink);
    well(canvas, {-282, -135, 564, 446});
}

void drawInvitationRow(Canvas& canvas) {
    canvas.translate(canvas.center());
    card(canvas, Rect::around({0, 0}, 546, 108));
    photoWindow(canvas, Rect::around({-210, 0}, 89, 89), kPink.lighter(0.3));
    button(canvas, Rect::around({182, 0}, 132, 68), kConfirmColor);
}

void makeInvitations() {
    picture("invite0.chs", 776, 716, drawInvite);
    picture("invite1.chs", 696, 90, drawFriendRow);
    picture("inviterecv0.chs", 664, 696, drawInbox);
    picture("inviterecv1.chs", 554, 116, drawInvitationRow);
}

// makeInvitations has internal linkage, so this object is its one way out of the file. Without it
// none of the four pictures would be made.
const Job kJob(makeInvitations);

}  // namespace
}  // namespace content
