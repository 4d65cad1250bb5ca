#pragma once

#include "club/characters/npc.h"

// What floats over a character's head.

void setSpeak(XSPEAK& speak, std::string_view text, int ticks);
void drawSpeak(XSPEAK& speak, Point at);

void setEmoticon(XEMOTICON& emoticon, int type);
void drawEmoticon(XEMOTICON& emoticon, Point at);

// The icon of what a guest asks for.
void drawMoodEventBox(XSHOPNPC& guest, Point at);
void drawMoodEventResult(XSHOPNPC& guest, Point at, bool burst);
void drawStar(XSHOPNPC& guest, Point at);
void drawStartGage(Point at, int type, int position);
