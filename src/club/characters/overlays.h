#pragma once

#include "club/characters/npc.h"

// What floats over a character's head.

// A line is said only by chance; several tries make it likelier.
void setSpeak(XSPEAK& speak, std::string_view text, int ticks);
void say(XSHOPNPC& npc, std::string_view text, int tries = 1);

// `at` is a point of the screen: a balloon is not zoomed with the map.
void drawSpeak(XSPEAK& speak, Point at);

void setEmoticon(XEMOTICON& emoticon, int type);
void drawEmoticon(XEMOTICON& emoticon, Point at);

// A bubble that pops up in steps 1 to 6, and rests from then on, as it does before step 1.
constexpr int kPopInSteps = 7;
struct PopInPose {
    Point offset;
    int degrees = 0;
    Point percent{100, 100};
};
const PopInPose& popInPose(int step);
void drawPoppingIn(int frame, Point at, int step);

// The icon of what a guest asks for. The seven are in the order of the states that show them.
constexpr int kFirstWishFrame = 4004;
void drawMoodEventBox(XSHOPNPC& guest, Point at);

// Twice a frame: the burst behind the character, and the rest in front of it.
void drawMoodEventResult(XSHOPNPC& guest, Point at, bool burst);
void makeStar(XSHOPNPC& guest);
void drawStar(XSHOPNPC& guest, Point at);

// Over a facility that has just been started; type 0 is a music box, 1 the DJ booth and 2 a bar.
void drawStartGage(Point at, int type, int position);
