// The windows of a running party: the chat, the room's name and the word of the day.
#include "interface/party/centered.h"

namespace content {
namespace {

// Draws the chat window, the rows and ON/OFF tags of its member list, and two small windows for
// entering words. The chat window measures from the top left corner of the screen, while
// wordsWindow builds a centred drawing that differs just in icon and accent. Panels are laid first
// and their contents over them.
void drawChatWindow(Canvas& canvas) {
    // It ends at 740, below the screen's 720, so its lower rounded corners stay out of sight.
    nightPanel(canvas, {10, 10, 400, 730}, kPink, 20, 0.96);
    canvas.fill(rounded({16, 16, 388, 42}, 15), across(kMagenta.darker(0.3), kViolet.darker(0.2)));
    canvas.outlined(rounded(Rect::around({66, 103}, 76, 76), 6), shaded(kGold), kInk, 1.5);
    canvas.fill(rounded({20, 150, 380, 92}, 14), downward(kPaper, kCream));

    nightPanel(canvas, {420, 10, 850, 700}, kCyan, 20, 0.94);
    glyph(canvas, chatGlyph, {462, 42}, 42);
    neonText(canvas, "파티 채팅", {570, 42}, 32, kCyan);
    divider(canvas, {436, 72}, {1180, 72}, kDusk);
    canvas.outlined(pill(Rect::around({800, 660}, 700, 60)), downward(kCream, kPaper), kInk, 2);
    glyph(canvas, pencilGlyph, {1110, 660}, 34);
    closeButton(canvas, {1230, 50});
}

void drawMemberRow(Canvas& canvas, Color accent, Color face) {
    // The inset of 2 keeps the outline, itself 2 wide, from being cut at the picture's edge.
    canvas.outlined(rounded(canvas.bounds().inset(2), 12), face, accent, 2);
}

void drawPresence(Canvas& cell, int present) {
    // The upper cell of the grid is index 0, OFF, and the lower one ON.
    tag(cell, cell.bounds(), present ? kGreen : kGrey);
    caption(cell, present ? "ON" : "OFF", cell.center(), 14);
}

Drawing wordsWindow(Glyph icon, Color accent) {
    // Icon and accent are captured by value because the drawing runs after this function has
    // returned; references to the parameters would dangle by then.
    return centered([=](Canvas& canvas) {
        bandedPanel(canvas, Rect::around({0, 0}, 520, 360), 64, accent);
        sticker(canvas, icon, {0, -146}, 48);
        well(canvas, Rect::around({0, -30}, 460, 124));
        glyph(canvas, pencilGlyph, {224, -88}, 40);
        button(canvas, Rect::around({0, 120}, 180, 72), kConfirmColor);
    });
}

void makeWindows() {
    frame(11000, 1280, 720, drawChatWindow);
    frame(11006, 384, 60, [](Canvas& canvas) { drawMemberRow(canvas, kLavender, kPaper); });
    frame(11007, 384, 60, [](Canvas& canvas) { drawMemberRow(canvas, kGold, kYellow.lighter(0.55)); });
    saveFrame(11008, grid(1, 2, 44, 24, drawPresence));
    picture("partytitle0.png", 548, 388, wordsWindow(flagGlyph, kViolet));
    picture("partytoday0.png", 548, 388, wordsWindow(chatGlyph, kOrange));
}

const Job kJob(makeWindows);

}  // namespace
}  // namespace content
