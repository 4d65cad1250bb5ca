/*
 * Declares the glyph functions under one common signature, so that each can be passed wherever a
 * Glyph is expected, for instance to a button or to `pen.part`. A glyph is given nothing but the
 * pen, through which it draws round the origin. Some glyphs are also building blocks of others, so
 * a change to one of those shows in every picture that contains it.
 */
#pragma once

#include "kit/pen.h"

// The shared glyphs: glyph(canvas, heartGlyph, center, 48). `zolvary-sheet kit.png kit` shows them all.
namespace content {

// Currencies, prizes and ranks.
void goldGlyph(Pen& pen);
void popGlyph(Pen& pen);
// Also the note inside musicBoxGlyph.
void noteGlyph(Pen& pen);
void heartGlyph(Pen& pen);
// Also part of the stage, popper, tower and moon glyphs, at sizes from 36 to 50, so it has to stay
// readable when small.
void starGlyph(Pen& pen);
void expGlyph(Pen& pen);
void fameGlyph(Pen& pen);
void crownGlyph(Pen& pen);
void trophyGlyph(Pen& pen);
void medalGlyph(Pen& pen);
void giftGlyph(Pen& pen);
void roseGlyph(Pen& pen);
void ticketGlyph(Pen& pen);
void couponGlyph(Pen& pen);
void pouchGlyph(Pen& pen);
void chestGlyph(Pen& pen);
void capsuleGlyph(Pen& pen);
void cardsGlyph(Pen& pen);
void flameGlyph(Pen& pen);
void boltGlyph(Pen& pen);
void sparkleGlyph(Pen& pen);
void cloverGlyph(Pen& pen);
void flagGlyph(Pen& pen);

// The club, its furniture and its themes.
void headphonesGlyph(Pen& pen);
void glassGlyph(Pen& pen);
void bottleGlyph(Pen& pen);
void shoeGlyph(Pen& pen);
void dancerGlyph(Pen& pen);
void discGlyph(Pen& pen);
void mirrorBallGlyph(Pen& pen);
void speakerGlyph(Pen& pen);
void microphoneGlyph(Pen& pen);
void musicBoxGlyph(Pen& pen);
void stageGlyph(Pen& pen);
void popperGlyph(Pen& pen);
void balloonGlyph(Pen& pen);
void chairGlyph(Pen& pen);
void tableGlyph(Pen& pen);
void plantGlyph(Pen& pen);
void bulbGlyph(Pen& pen);
// Also the floor piece in the middle of expandGlyph.
void tileGlyph(Pen& pen);
void wallGlyph(Pen& pen);
void doorGlyph(Pen& pen);
// A tint reaches the tile only; the four arrows stay lime.
void expandGlyph(Pen& pen);
void shopGlyph(Pen& pen);
void homeGlyph(Pen& pen);
void towerGlyph(Pen& pen);
void moonGlyph(Pen& pen);
void sunGlyph(Pen& pen);
void palmGlyph(Pen& pen);
void planetGlyph(Pen& pen);

// People, moods and keeping in touch.
void personGlyph(Pen& pen);
void friendsGlyph(Pen& pen);
void addFriendGlyph(Pen& pen);
void femaleGlyph(Pen& pen);
void maleGlyph(Pen& pen);
void smileGlyph(Pen& pen);
void sadGlyph(Pen& pen);
void angryGlyph(Pen& pen);
void sleepGlyph(Pen& pen);
void thumbGlyph(Pen& pen);
void handGlyph(Pen& pen);
void lipsGlyph(Pen& pen);
void bowTieGlyph(Pen& pen);
void shirtGlyph(Pen& pen);
void mailGlyph(Pen& pen);
void chatGlyph(Pen& pen);
void bookGlyph(Pen& pen);
void megaphoneGlyph(Pen& pen);
void bellGlyph(Pen& pen);
void sirenGlyph(Pen& pen);
void cameraGlyph(Pen& pen);
void photoGlyph(Pen& pen);

// Controls, signs and tools.
void arrowLeftGlyph(Pen& pen);
// Also used by swapGlyph, and turned to four diagonals by expandGlyph, which relies on it pointing
// right when unturned.
void arrowRightGlyph(Pen& pen);
// Drawn from the same outline as the other three arrows, so their shapes change together.
void arrowUpGlyph(Pen& pen);
void arrowDownGlyph(Pen& pen);
void chevronLeftGlyph(Pen& pen);
void chevronRightGlyph(Pen& pen);
void checkGlyph(Pen& pen);
// Also the mark beside the loudspeaker in muteGlyph.
void crossGlyph(Pen& pen);
void plusGlyph(Pen& pen);
void minusGlyph(Pen& pen);
void menuGlyph(Pen& pen);
void playGlyph(Pen& pen);
void pauseGlyph(Pen& pen);
void stopGlyph(Pen& pen);
void infoGlyph(Pen& pen);
void questionGlyph(Pen& pen);
void alertGlyph(Pen& pen);
void lockGlyph(Pen& pen);
void unlockGlyph(Pen& pen);
void rotateGlyph(Pen& pen);
void refreshGlyph(Pen& pen);
void backGlyph(Pen& pen);
void fastForwardGlyph(Pen& pen);
void swapGlyph(Pen& pen);
void banGlyph(Pen& pen);
void powerGlyph(Pen& pen);
void keyGlyph(Pen& pen);
// Also the dial of stopwatchGlyph, which passes its own tint on to it.
void clockGlyph(Pen& pen);
void stopwatchGlyph(Pen& pen);
void hourglassGlyph(Pen& pen);
void calendarGlyph(Pen& pen);
void gearGlyph(Pen& pen);
void searchGlyph(Pen& pen);
void hammerGlyph(Pen& pen);
void pencilGlyph(Pen& pen);
void rollerGlyph(Pen& pen);
void trashGlyph(Pen& pen);
void crateGlyph(Pen& pen);
void saveGlyph(Pen& pen);
void questGlyph(Pen& pen);
// A tint colours the middle bar only.
void chartGlyph(Pen& pen);
void targetGlyph(Pen& pen);
void globeGlyph(Pen& pen);
void gamepadGlyph(Pen& pen);
void soundGlyph(Pen& pen);
void muteGlyph(Pen& pen);

}  // namespace content
