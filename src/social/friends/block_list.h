#pragma once

// The players whom the player has blocked, over the friends screen.

#include "runtime/image.h"
#include "social/friends.h"

struct XBLOCKLIST {
    bool open = false;
    List<FriendEntry, 128> rows;
};

inline base::Record<XBLOCKLIST> xBlockList;

// The panel and a row.
inline base::Loaded<std::array<XIMG, 2>> imgBlockList = pictureSet<2>("blocklist%d.png");

// Opens it, and asks the server for its rows.
void initBlockList();
void drawBlockList();
void keyBlockList();
