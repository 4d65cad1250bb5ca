#pragma once

#include "club/screen.h"

void keyPlay(const ScreenTouch& touch);

// Reloads the guest book, gifts, messages, invitations and help marks.
void setMyShopRefresh();
