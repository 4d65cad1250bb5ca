#pragma once

// What the reveal of one prize and the cards of a ten-pull share. Ticks count from the start of the prize's show.

#include "manage/prize.h"
#include "runtime/motion.h"
#include "runtime/tables/kinds.h"
#include "runtime/touch.h"

// A new character that shows off, or the club's host dancing a new dance.
struct Performer {
    Motion motion = Motion::None;  // until the entrance
    int frame = 0;
    int loopsLeft = 0;

    bool entered() const { return motion != Motion::None; }
};

// Does nothing to a performer who has entered.
void enterStage(Performer& performer, Motion entrance);
void prcPerformer(Performer& performer, Prize prize, int item);
void drawPerformer(const Performer& performer, Prize prize, int item, Point at, int percent);

void drawBurst(Point at, int tick);

// These come in one after the other.
void drawPrizeStars(Point center, int grade, int tick);
void drawPrizeName(Point at, std::string_view name, int size, int tick);
void drawPrizeBadge(Point at, Prize prize, int item, int tick);  // a character's job, a dance's icon

// The buttons in the two lower corners.
void drawRevealButton(XTOUCH& touch, std::string_view caption);
void drawAgainButton(XTOUCH& touch, Currency currency, std::string_view caption);
