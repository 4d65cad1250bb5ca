#pragma once

// The collection book: every character or dance of the game by star grade, with those ever owned uncovered.

#include "club/screen.h"
#include "runtime/motion.h"
#include "runtime/scroll.h"
#include "runtime/tables/kinds.h"

enum class CollectionKind { Dances = 0, Characters = 1 };

struct XCOLLECTION {
    Screen caller = Screen::Floor;
    CollectionKind kind = CollectionKind::Dances;
    std::array<List<int, 512>, kGradeCount> byGrade;  // rows of the character or the dance table
    int picked = 0;                                   // one of those, or kNone
    XDRAGSCROLL list;

    int frame = 0;  // of the preview
    Facing facing = Facing::DownLeft;
};

inline base::Record<XCOLLECTION> xCollection;

// Closing the book leads back to `caller`.
void openCollection(Screen caller, CollectionKind kind);

void initCollection();
void drawCollection();
void keyCollection(const ScreenTouch& touch);
void collectionPictures(bool load);
